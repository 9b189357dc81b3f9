#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of first-robot creation.
class LoginRobotCreatorScene final : public BaseScene {
public:
    explicit LoginRobotCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<LoginRobotCreatorScene> current();

    std::string sceneName() const override { return "LoginRobotCreatorScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
