#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of a player's home.
class HomeScene final : public BaseScene {
public:
    explicit HomeScene(Value params);

    /// The running scene as this class, or null.
    static Ref<HomeScene> current();

    std::string sceneName() const override { return "HomeScene"; }
    int32_t gameMode() const override { return 10; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
