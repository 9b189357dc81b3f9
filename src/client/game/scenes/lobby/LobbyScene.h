#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the lobby.
class LobbyScene final : public BaseScene {
public:
    explicit LobbyScene(Value params);

    /// The running scene as this class, or null.
    static Ref<LobbyScene> current();

    std::string sceneName() const override { return "LobbyScene"; }
    int32_t gameMode() const override { return 1; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
