#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of automatic login.
class AutoLoginScene final : public BaseScene {
public:
    explicit AutoLoginScene(Value params);

    /// The running scene as this class, or null.
    static Ref<AutoLoginScene> current();

    std::string sceneName() const override { return "AutoLoginScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
