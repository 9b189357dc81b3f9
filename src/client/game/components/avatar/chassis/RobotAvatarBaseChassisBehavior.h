#pragma once

#include "base/Ref.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class RobotAvatar;

/// The common base of the behaviours that animate a robot's chassis and of its trail, so that an owner can take
/// them all off at once after a chassis change.
class RobotAvatarBaseChassisBehavior : public Behavior {
public:
    explicit RobotAvatarBaseChassisBehavior(int32_t uniqueId) : Behavior(uniqueId) {}

protected:
    /// The owner as a robot; null once the behaviour has let it go.
    Ref<RobotAvatar> robot() const { return mRobotAvatar.lock(); }
    void OnInitialize() override;
    void OnDispose() override;

    Weak<RobotAvatar> mRobotAvatar;
};

}  // namespace tl
