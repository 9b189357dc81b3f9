/*
 * Holds a weak reference to the owning robot from OnInitialize until OnDispose, which derived
 * behaviours lock through robot().
 */
#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"

namespace tl {

void RobotAvatarBaseChassisBehavior::OnInitialize() {
    mRobotAvatar = Weak<RobotAvatar>(As<RobotAvatar>(gameObject()));
}

void RobotAvatarBaseChassisBehavior::OnDispose() {
    mRobotAvatar = Weak<RobotAvatar>();
}

}  // namespace tl
