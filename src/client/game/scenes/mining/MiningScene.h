#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of mining.
class MiningScene final : public BaseScene {
public:
    explicit MiningScene(Value params);

    /// The running scene as this class, or null.
    static Ref<MiningScene> current();

    std::string sceneName() const override { return "MiningScene"; }
    int32_t gameMode() const override { return 8; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
