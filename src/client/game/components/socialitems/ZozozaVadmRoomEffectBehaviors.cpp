/*
 * Lightens the gravity of the robot this client drives while an item's effect lasts, and logs the
 * start of a mass transformation. The gravity effect has no undo step of its own: each update
 * renews a short hold on the robot, and once the updates stop the hold runs out by itself. The
 * mass transformation does no work on robots here.
 */
#include "client/game/components/socialitems/ZozozaVadmRoomEffectBehaviors.h"

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarGravityMultiplierBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {

// Low gravity.

ZozozaVadmRoomGravityBehavior::ZozozaVadmRoomGravityBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                             double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_ROOM_GRAVITY, catalogItem, expiration) {}

// Null when no scene runs or when the controlled object is not a RobotAvatar; HoldOn accepts that
// null, so callers need no check.
Ref<RobotAvatar> ZozozaVadmRoomGravityBehavior::DrivenRobot() {
    const Ref<GameScene> scene = GameScene::current();
    return scene ? As<RobotAvatar>(scene->GetUserControlledGameObject()) : nullptr;
}

void ZozozaVadmRoomGravityBehavior::HoldOn(const Ref<RobotAvatar>& robot) {
    if (!robot || robot->disposed()) {
        return;
    }
    auto gravity = As<RobotAvatarGravityMultiplierBehavior>(
        robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER));
    // A multiplier already on the robot is reused, so the per-frame calls add at most one
    // behaviour and then only renew its delay.
    if (!gravity) {
        gravity = New<RobotAvatarGravityMultiplierBehavior>(HOLD_MS);
        robot->AddBehavior(gravity);
    }
    gravity->pDelay = HOLD_MS;
    gravity->Apply(ROOM_GRAVITY);
}

void ZozozaVadmRoomGravityBehavior::OnInnerInitialize() {
    LogInfo("social items: {} makes the room's gravity {}", catalogItemId(), ROOM_GRAVITY);
    HoldOn(DrivenRobot());
}

void ZozozaVadmRoomGravityBehavior::OnUpdate(double time, double deltaTime) {
    // The robot is looked up anew each frame, so if the player comes to drive another one, that
    // one turns light and the former one's hold lapses within HOLD_MS.
    HoldOn(DrivenRobot());
    ZozozaVadmTimedBehavior::OnUpdate(time, deltaTime);
}

// Mass transformation.

ZozozaVadmMassTransformToRobotBehavior::ZozozaVadmMassTransformToRobotBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_MASS_TRANSFORM_TO_ROBOT, catalogItem, expiration) {}

void ZozozaVadmMassTransformToRobotBehavior::OnInnerInitialize() {
    LogInfo("social items: {} transforms the room", catalogItemId());
}

}  // namespace tl
