#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the online battle.
class BattleScene final : public BaseScene {
public:
    explicit BattleScene(Value params);

    /// The running scene as this class, or null.
    static Ref<BattleScene> current();

    std::string sceneName() const override { return "BattleScene"; }
    int32_t gameMode() const override { return 0; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
