#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

class RobotAvatar;

/// The scene of the first-session introduction.
class IntroScene final : public BaseScene {
public:
    explicit IntroScene(Value params);

    /// The running scene as this class, or null.
    static Ref<IntroScene> current();

    std::string sceneName() const override { return "IntroScene"; }

    /// The guide character who leads the player through the introduction; null while it is not there.
    Ref<RobotAvatar> pAnchorCharacter;

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
