#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the mining training.
class MiningTutorialScene final : public BaseScene {
public:
    explicit MiningTutorialScene(Value params);

    /// The running scene as this class, or null.
    static Ref<MiningTutorialScene> current();

    std::string sceneName() const override { return "MiningTutorialScene"; }
    int32_t gameMode() const override { return 8; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
