#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the battle training.
class BattleTutorialScene final : public BaseScene {
public:
    explicit BattleTutorialScene(Value params);

    /// The running scene as this class, or null.
    static Ref<BattleTutorialScene> current();

    std::string sceneName() const override { return "BattleTutorialScene"; }
    int32_t gameMode() const override { return 0; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
