#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

RobotAvatarShieldBehavior::RobotAvatarShieldBehavior() : Behavior(BehaviorType::BEHAVIOR_SHIELD) {}

void RobotAvatarShieldBehavior::DoHit() {
    NotBuiltYet("the shield of passive skills");
}

void RobotAvatarShieldBehavior::Hide() {
    NotBuiltYet("the shield of passive skills");
}

}  // namespace tl
