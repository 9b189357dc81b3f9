#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the parkour training.
class ParkourTutorialScene final : public BaseScene {
public:
    explicit ParkourTutorialScene(Value params);

    /// The running scene as this class, or null.
    static Ref<ParkourTutorialScene> current();

    std::string sceneName() const override { return "ParkourTutorialScene"; }
    int32_t gameMode() const override { return 7; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
