/*
 * Adds the horde's two special cases to the base hit simulation: a target's frontal shield may
 * refuse a hit, and a shooter with the leecher behaviour is given the damage it dealt.
 */
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

bool FakeProjectileHandlerHorde::CanRobotBeHurtBy(const Ref<RobotAvatar>& robot, double x, double /*y*/, double z) {
    const auto front =
        As<RobotAvatarHordeFrontalShieldBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_SHIELDED));
    // A robot without the shield behaviour can be hurt from every side; height plays no part in
    // the test.
    return !front || front->CanBeHitFrom(x, z);
}

void FakeProjectileHandlerHorde::OnRobotHurt(const Ref<RobotAvatar>& shooter, const Ref<RobotAvatar>& /*target*/,
                                             int32_t damage) {
    if (!shooter) {
        return;
    }
    if (const auto leecher =
            As<RobotAvatarHordeLeecherBehavior>(shooter->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_LEECHER))) {
        leecher->LeechHealth(damage);
    }
}

}  // namespace tl
