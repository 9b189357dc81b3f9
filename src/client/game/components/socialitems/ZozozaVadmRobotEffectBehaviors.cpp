/*
 * Gives a robot a flying disc, speed boots or a smoke bomb for a limited time. Each effect changes
 * the robot when it initialises and takes its change back in OnDispose, before the base class
 * disposes. What has to be undone is remembered in between: the flight behaviour that was added,
 * the trail particle, or the fact that the robot is hidden. On a body that is not a robot,
 * initialisation changes nothing.
 */
#include "client/game/components/socialitems/ZozozaVadmRobotEffectBehaviors.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingBaseBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* SMOKE_BANG_SOUND = "sound.social_items.social_item_generic_activated";
constexpr int32_t SMOKE_BANG_PRIORITY = 5;
constexpr int32_t SMOKE_BANG_INSTANCES = 3;
constexpr double SMOKE_BANG_RADIUS = 160;
/// The cloud hangs round the middle of a robot, about a cell up.
constexpr double SMOKE_CLOUD_HEIGHT = 14;

}  // namespace

// The flying disc.

ZozozaVadmFlyingDiscBehavior::ZozozaVadmFlyingDiscBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                           double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_FLYING_DISK, catalogItem, expiration) {}

void ZozozaVadmFlyingDiscBehavior::OnInnerInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    // A robot that already flies keeps its flight. mFlight is not set then, so the end of this
    // effect does not take away a flight that it did not add.
    if (!robot || robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING)) {
        return;
    }
    LogInfo("social items: {} puts a robot on a flying disc", catalogItemId());
    mFlight = New<RobotAvatarFlyingBaseBehavior>();
    robot->AddBehavior(mFlight);
}

void ZozozaVadmFlyingDiscBehavior::OnDispose() {
    // The flight is moved into a local before its removal, so the member no longer refers to it
    // while the robot drops it.
    if (Ref<RobotAvatarFlyingBaseBehavior> flight = std::move(mFlight)) {
        // The flight may have been disposed by other means during the effect; it is removed only
        // while it is still live.
        if (const Ref<GameObject> robot = gameObject(); robot && !flight->isDisposed()) {
            robot->RemoveBehavior(flight);
        }
    }
    ZozozaVadmTimedBehavior::OnDispose();
}

// The speed boots.

ZozozaVadmSpeedBehavior::ZozozaVadmSpeedBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                 double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_SPEED, catalogItem, expiration) {}

void ZozozaVadmSpeedBehavior::OnInnerInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    LogInfo("social items: {} speeds a robot up", catalogItemId());
    // The multiplier sits under a key for social items, and OnDispose removes it by the same key,
    // so multipliers under other keys are not touched by this code.
    robot->pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_SOCIAL_ITEM, SPEED_MULTIPLIER);
    // The handle is kept because the trail is taken off by hand when the effect ends.
    mTrail = ParticleManager::GetInstance()->SpawnParticleOn(robot, TRAIL_PARTICLE, false);
}

void ZozozaVadmSpeedBehavior::OnDispose() {
    if (const auto robot = As<RobotAvatar>(gameObject())) {
        robot->pMovementData.RemoveMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_SOCIAL_ITEM);
    }
    ParticleManager::GetInstance()->RemoveParticle(mTrail);
    mTrail = nullptr;
    ZozozaVadmTimedBehavior::OnDispose();
}

// The smoke bomb.

ZozozaVadmSmokeBombBehavior::ZozozaVadmSmokeBombBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                         double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_SMOKE_BOMB, catalogItem, expiration) {}

void ZozozaVadmSmokeBombBehavior::OnInnerInitialize() {
    if (!As<RobotAvatar>(gameObject())) {
        return;
    }
    LogInfo("social items: {} hides a robot in smoke", catalogItemId());
    // The bang comes before the change of visibility, here and in OnDispose, so that the smoke is
    // already there when the robot vanishes or returns.
    bang();
    showRobot(false);
}

void ZozozaVadmSmokeBombBehavior::OnUpdate(double time, double deltaTime) {
    // The countdown also runs while the robot is not hidden; wisps need both a hidden robot and an
    // elapsed interval.
    mUntilWisp = ToInt32(mUntilWisp - deltaTime);
    if (mHidden && mUntilWisp <= 0) {
        // Set to the full interval rather than added to it, so one long update gives a single wisp
        // and not a burst of overdue ones.
        mUntilWisp = CLOUD_INTERVAL_MS;
        if (const Ref<GameObject> robot = gameObject()) {
            Vec3 at;
            // The position is read afresh for each wisp, so the cloud follows a robot that walks
            // while hidden. With the robot at height 40, the wisp appears at 54.
            robot->getPosition(at, false);
            ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + SMOKE_CLOUD_HEIGHT, at.z, CLOUD_PARTICLE,
                                                            true);
        }
    }
    ZozozaVadmTimedBehavior::OnUpdate(time, deltaTime);
}

void ZozozaVadmSmokeBombBehavior::OnDispose() {
    // Only a robot that this effect hid is shown again, so an effect that never took hold ends
    // without a bang.
    if (mHidden) {
        bang();
        showRobot(true);
    }
    ZozozaVadmTimedBehavior::OnDispose();
}

void ZozozaVadmSmokeBombBehavior::bang() {
    const Ref<GameObject> robot = gameObject();
    // The effect can end because its robot goes away; there is no place left for smoke or sound
    // then.
    if (!robot || robot->disposed()) {
        return;
    }
    Vec3 at;
    robot->getPosition(at, false);
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + SMOKE_CLOUD_HEIGHT, at.z, BANG_PARTICLE, true);
    const Ref<SoundConfig> sound =
        SoundConfig::GetFrom(SMOKE_BANG_SOUND, SMOKE_BANG_PRIORITY, SMOKE_BANG_INSTANCES, SoundConfig::GROUP_SOUND);
    Sound3DHandler::GetInstance()->Play(sound, false, at.x, at.y, at.z, SMOKE_BANG_RADIUS);
}

void ZozozaVadmSmokeBombBehavior::showRobot(bool visible) {
    const auto robot = As<RobotAvatar>(gameObject());
    // Returning here leaves mHidden as it was, so the flag changes only together with the robot's
    // real state.
    if (!robot || robot->disposed()) {
        return;
    }
    // Held hidden: a camera change meanwhile must not bring the robot back out of its smoke.
    robot->unlockRenderState();
    // The order matters: unlock, set, then lock again only when hiding. A robot that is shown
    // stays unlocked, so its visibility can change as usual afterwards.
    robot->SetRenderingState(visible);
    if (!visible) {
        robot->lockRenderState();
    }
    mHidden = !visible;
}

}  // namespace tl
