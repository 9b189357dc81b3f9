#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the horde mode.
class HordeScene final : public BaseScene {
public:
    explicit HordeScene(Value params);

    /// The running scene as this class, or null.
    static Ref<HordeScene> current();

    std::string sceneName() const override { return "HordeScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
