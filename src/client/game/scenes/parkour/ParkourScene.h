#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of parkour.
class ParkourScene final : public BaseScene {
public:
    explicit ParkourScene(Value params);

    /// The running scene as this class, or null.
    static Ref<ParkourScene> current();

    std::string sceneName() const override { return "ParkourScene"; }
    int32_t gameMode() const override { return 4; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
