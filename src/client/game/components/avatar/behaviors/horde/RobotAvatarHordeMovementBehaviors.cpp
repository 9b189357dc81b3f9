/*
 * Moves horde enemies through the arena's physics: some follow the player, some back off when
 * looked at, some dodge between random points and some charge like a bull. The base behaviour
 * gives the robot a sphere body, and the others steer it by impulses and by setting its velocity.
 * Followers work in two steps: OnUpdate picks the target and measures the distance, then
 * OnLateUpdate turns the robot and pushes it along its facing. Subclasses steer that second step
 * through mFollowSpeedMultiplier, mLookAt and mTarget, so they must call the follower's OnUpdate
 * before their own logic. Distances to targets are kept squared, and so are the limits they are
 * compared with.
 */
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeMovementBehaviors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

constexpr double MOVEMENT_DEGREES = 57.29577951308232;
constexpr double BULL_SOUND_RADIUS = 300;
constexpr double BULL_HALF_TURN_MS = 500;
constexpr double SHAKE_BASE_MS = 200;
constexpr double SHAKE_REFERENCE = 17000;
constexpr double CHARGE_END = 204.8;

// Answers degrees from 0 up, with 0 along +z and 90 along +x. A direction along -x gives -90 and
// is brought to 270.
double Heading(const Vec3& dir) {
    double heading = std::atan2(dir.x, dir.z) * MOVEMENT_DEGREES;
    while (heading < 0) {
        heading += 360;
    }
    return heading;
}

double MovementDraw() {
    return RandomCustom::NumberBetween(0, 999999) / 1000000.0;
}

}  // namespace

// The base.

RobotAvatarBaseHordeBehavior::RobotAvatarBaseHordeBehavior(const Ref<HordeScene>& scene,
                                                           const Ref<HordeWaveEnemy>& enemy)
    : Behavior(BehaviorType::BEHAVIOR_HORDE_MOVEMENT), mScene(scene) {
    // Without a scene or its NPC handler there is no physics world. No body is then made, and the
    // methods that move it do nothing.
    if (scene) {
        mCentre = scene->pCenterPos;
        mRadius = scene->pCircleRadius;
        mPhysics = scene->pNpcHandler ? scene->pNpcHandler->pPhys : nullptr;
    }
    // NaN means that the kind sets no walk speed of its own, and the member keeps its default.
    if (enemy && !std::isnan(enemy->pWalkSpeedMultiplier)) {
        mWalkSpeedMultiplier = enemy->pWalkSpeedMultiplier;
    }
}

void RobotAvatarBaseHordeBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    mRobot = robot;
    if (robot && mPhysics) {
        makeBody(*robot);
    }
}

void RobotAvatarBaseHordeBehavior::OnReady(const Ref<GameObject>& gameObject) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject);
    if (robot && robot->pChassis && robot->pChassis->pAnimationController) {
        // The legs run at the same factor as the walk, so a faster kind also steps faster.
        robot->pChassis->pAnimationController->SetFrameSpeed(mWalkSpeedMultiplier,
                                                             MeshAnimationController::FRAME_SPEED_TYPE_DEFAULT);
    }
}

void RobotAvatarBaseHordeBehavior::makeBody(RobotAvatar& robot) {
    mBody = New<SphereCollider>(BODY_RADIUS);
    mBody->friction = BODY_FRICTION;
    mBody->rigidBody = true;
    mBody->collectContacts = true;
    mBody->sleeping = false;
    mBody->groups = NpcHandlerHorde::PHYS_COLLIDER_GROUP;
    // Lifts the sphere by its own radius, so that its lowest point is at the robot's origin, on
    // the ground.
    mBody->offset.init(0, BODY_RADIUS, 0);
    mBody->node = Ref<Pivot3D>(&robot);
    // Other behaviours, such as the hop and the rage, find the body through the robot. Robot and
    // body refer to each other from here until OnDispose.
    robot.collider = mBody;
    mPhysics->addCollider(mBody);
    mBody->update(0);
}

void RobotAvatarBaseHordeBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // Only a body that is not yet falling fast is pulled further down.
    if (mBody && mBody->linearVelocity.y >= -FALL_LIMIT) {
        mBody->linearVelocity.y -= DOWN_PULL;
    }
}

// The direction should have length 1, or the speed changes with it. A negative factor pushes
// backwards. The horizontal part grows with the frame time, while the downward part is the same
// for every call.
void RobotAvatarBaseHordeBehavior::push(double dirX, double dirZ, double factor, double deltaTime) {
    if (!mBody) {
        return;
    }
    const double along = WALK_SPEED * deltaTime * pMovementMultiplier * factor;
    mBody->applyImpulse(along * dirX, -DOWN_PULL, along * dirZ);
}

void RobotAvatarBaseHordeBehavior::setVerticalSpeed(double speed) {
    if (mBody) {
        mBody->linearVelocity.y = speed;
    }
}

void RobotAvatarBaseHordeBehavior::stopHorizontally() {
    if (mBody) {
        mBody->linearVelocity.x = 0;
        mBody->linearVelocity.z = 0;
    }
}

void RobotAvatarBaseHordeBehavior::faceHorizontally(const Vec3& point) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    Vec3 at;
    robot->getPosition(at, false);
    // Looking at its own spot would give no direction. The robot's own height is used for the
    // point, so it turns without tilting toward a higher or lower target.
    if (point.x != at.x || point.z != at.z) {
        robot->lookAt(point.x, at.y, point.z);
    }
}

void RobotAvatarBaseHordeBehavior::OnDispose() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    // The collider is cleared only if it is still this behaviour's body, so one set by someone
    // else stays.
    if (robot && robot->collider == mBody) {
        robot->collider = nullptr;
    }
    // The body leaves the physics world before it is disposed, and mPhysics is dropped only after
    // that. The exchange makes a second call harmless, as it finds no body.
    if (Ref<SphereCollider> body = std::exchange(mBody, nullptr)) {
        if (mPhysics) {
            mPhysics->removeCollider(body);
        }
        body->dispose();
    }
    mPhysics = nullptr;
    mRobot.reset();
}

// Following.

RobotAvatarHordeFollowBehavior::RobotAvatarHordeFollowBehavior(const Ref<HordeScene>& scene,
                                                               const Ref<HordeWaveEnemy>& enemy)
    : RobotAvatarBaseHordeBehavior(scene, enemy) {}

void RobotAvatarHordeFollowBehavior::OnInitialize() {
    // The base must run first: it sets mRobot, which the subclasses use in their own OnInitialize,
    // and makes the body.
    RobotAvatarBaseHordeBehavior::OnInitialize();
    if (const Ref<HordeScene> scene = mScene.lock()) {
        mPlayer = scene->pMainUserRobot;
    }
    mFollowSpeedMultiplier = mWalkSpeedMultiplier;
}

void RobotAvatarHordeFollowBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // Replaces the base's growing pull by a fixed downward speed, so a follower stays on the
    // ground and does not gather speed.
    setVerticalSpeed(-DOWN_PULL);
    const Ref<RobotAvatar> robot = mRobot.lock();
    // With mFollowsPlayer off, mTarget stays where a subclass put it. The bull uses this to charge
    // at a fixed spot.
    if (mFollowsPlayer) {
        if (const Ref<RobotAvatar> player = mPlayer.lock()) {
            mTarget = player->pPosition;
        }
    }
    if (robot) {
        const double dx = mTarget.x - robot->pPosition.x;
        const double dz = mTarget.z - robot->pPosition.z;
        // This is a squared distance: 30 and 40 units along the two axes give 2500. mMinDistance
        // has to be squared as well.
        mCurrentDistance = ToInt32(dx * dx + dz * dz);
    }
}

void RobotAvatarHordeFollowBehavior::OnLateUpdate(double /*time*/, double deltaTime) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    // Turning comes before the push, because the push follows the facing. With mLookAt off, the
    // robot keeps running in the direction it already has.
    if (mLookAt) {
        faceHorizontally(mTarget);
    }
    // A negative multiplier means backing away, which has to work even when the robot is closer
    // than the minimum distance.
    if (mCurrentDistance >= mMinDistance || mFollowSpeedMultiplier < 0) {
        robot->pMovementData.pForwardSpeed = mFollowSpeedMultiplier;
        Vec3 forward;
        robot->getDir(forward, false);
        const double length = std::hypot(forward.x, forward.z);
        push(length > 0 ? forward.x / length : 0, length > 0 ? forward.z / length : 0, mFollowSpeedMultiplier,
             deltaTime);
    } else {
        robot->pMovementData.pForwardSpeed = 0;
        stopHorizontally();
    }
}

// Lurking.

void RobotAvatarHordeLurkerBehavior::OnUpdate(double time, double deltaTime) {
    RobotAvatarHordeFollowBehavior::OnUpdate(time, deltaTime);
    const Ref<RobotAvatar> robot = mRobot.lock();
    const Ref<RobotAvatar> player = mPlayer.lock();
    if (!robot || !player) {
        return;
    }
    Vec3 own;
    Vec3 theirs;
    robot->getDir(own, false);
    player->getDir(theirs, false);
    // Facing each other gives 0 and facing the same way gives 180. Headings of 0 and 180 give
    // |-180 - 180| = 360, which the next step brings back to 0.
    double angle = std::abs((std::atan2(own.z, own.x) - std::atan2(theirs.z, theirs.x)) * MOVEMENT_DEGREES - 180);
    if (angle >= 360) {
        angle -= 360;
    }
    // The angle wraps, so a small deviation can show up near 0 or near 360. While the lurker faces
    // the player, a value near either end means that the player is looking its way.
    const bool seen = angle <= FOV_HALF || angle >= 360 - FOV_HALF;
    if (!seen) {
        mFollowSpeedMultiplier = mWalkSpeedMultiplier;
        pMovementMultiplier = 1;
        return;
    }
    const double cx = robot->pPosition.x - mCentre.x;
    const double cz = robot->pPosition.z - mCentre.z;
    const double squared = cx * cx + cz * cz;
    const double px = player->pPosition.x - mCentre.x;
    const double pz = player->pPosition.z - mCentre.z;
    // Once seen, the lurker backs off at half the push as long as it is inside the circle or
    // nearer to the centre than the player. When it is outside and at least as far out, it stands
    // still.
    if (squared <= static_cast<double>(mRadius) * mRadius || squared < px * px + pz * pz) {
        mFollowSpeedMultiplier = -mWalkSpeedMultiplier;
        pMovementMultiplier = 0.5;
    } else {
        mFollowSpeedMultiplier = 0;
        pMovementMultiplier = 1;
        // A multiplier of 0 only adds no further push, so the speed the body still has must be
        // taken away here.
        stopHorizontally();
    }
}

// Dodging.

void RobotAvatarHordeDodgerBehavior::drawDestination() {
    // The larger draw sets the distance from the centre and the ratio of the two sets the angle,
    // which spreads the points evenly over the disc. Draws of 0.5 and 0.25 give half the radius
    // and half a turn: x = centre - radius / 2, z = centre.
    double a = MovementDraw();
    double b = MovementDraw();
    if (a > b) {
        std::swap(a, b);
    }
    // A larger draw of 0 would divide by it: draw again, or keep the centre.
    if (b <= 0) {
        mDestX = mCentre.x;
        mDestZ = mCentre.z;
    } else {
        mDestX = b * mRadius * std::cos(2 * M_PI * a / b) + mCentre.x;
        mDestZ = b * mRadius * std::sin(2 * M_PI * a / b) + mCentre.z;
    }
    const Ref<RobotAvatar> robot = mRobot.lock();
    const double dx = robot ? mDestX - robot->pPosition.x : 0;
    const double dz = robot ? mDestZ - robot->pPosition.z : 0;
    const double length = std::hypot(dx, dz);
    // A destination where the robot stands is reached at once.
    mDirX = length > 0 ? dx / length : 0;
    mDirZ = length > 0 ? dz / length : 0;
    mOnPoint = length <= 0;
    // The largest 32-bit value, so the first step of the walk cannot look like one that leads away
    // from the destination.
    mLastDistance = 2147483647;
}

void RobotAvatarHordeDodgerBehavior::OnUpdate(double time, double deltaTime) {
    RobotAvatarBaseHordeBehavior::OnUpdate(time, deltaTime);
    walk(deltaTime);
    // This has to come last: it replaces the pull of the base and the downward part of the push by
    // one fixed speed.
    setVerticalSpeed(-DOWN_PULL);
}

void RobotAvatarHordeDodgerBehavior::walk(double deltaTime) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    // The wait counts only while the dodger stands. When it runs out, it is set again for the next
    // stop, and the walk to the new point starts with the next update.
    if (mOnPoint) {
        mTimer = ToInt32(mTimer - deltaTime);
        if (mTimer <= 0) {
            mTimer = WAIT_TIME;
            drawDestination();
        }
        robot->pMovementData.pForwardSpeed = 0;
        return;
    }
    // Uses the factor chosen at the end of the previous update, since the gait is worked out only
    // after the push.
    push(mDirX, mDirZ, mDirectionalMultiplier, deltaTime);
    const double dx = mDestX - robot->position().x;
    const double dz = mDestZ - robot->position().z;
    const int32_t distance = ToInt32(dx * dx + dz * dz);
    robot->pMovementData.pForwardSpeed = 0;
    robot->pMovementData.pStrafeSpeed = 0;
    // A growing distance means that the dodger has passed the point or was shoved off its way. It
    // then stops where it is: 400 followed by 441 ends the walk, though the point was never within
    // ARRIVED.
    if (mLastDistance < distance || distance <= ARRIVED) {
        mOnPoint = true;
        mLastDistance = distance;
        stopHorizontally();
        return;
    }
    // The walk shows by the angle between where the robot goes and where it looks: 180 ahead, 0 back.
    Vec3 facing;
    robot->getDir(facing, false);
    double angle = std::abs((std::atan2(mDirZ, mDirX) - std::atan2(facing.z, facing.x)) * MOVEMENT_DEGREES - 180);
    if (angle >= 360) {
        angle -= 360;
    }
    if (angle >= PIE_SLICE && angle < 3 * PIE_SLICE) {
        robot->pMovementData.pStrafeSpeed = -1;
        mDirectionalMultiplier = SIDEWAYS_FACTOR * mWalkSpeedMultiplier;
    } else if (angle >= 5 * PIE_SLICE && angle < 7 * PIE_SLICE) {
        robot->pMovementData.pStrafeSpeed = 1;
        mDirectionalMultiplier = SIDEWAYS_FACTOR * mWalkSpeedMultiplier;
    } else if (angle >= 3 * PIE_SLICE && angle < 5 * PIE_SLICE) {
        robot->pMovementData.pForwardSpeed = 1;
        mDirectionalMultiplier = mWalkSpeedMultiplier;
    } else {
        // Takes the angles at both ends of the range, next to 0 and next to 360, which is why it
        // is the remaining case and not a range of its own.
        robot->pMovementData.pForwardSpeed = -1;
        mDirectionalMultiplier = BACKWARDS_FACTOR * mWalkSpeedMultiplier;
    }
    mLastDistance = distance;
}

void RobotAvatarHordeDodgerBehavior::OnLateUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<HordeScene> scene = mScene.lock();
    if (scene && scene->pMainUserRobot) {
        // The dodger watches the player whichever way it walks, so its facing and its direction
        // differ and walk() has to pick the matching gait.
        faceHorizontally(scene->pMainUserRobot->pPosition);
    }
}

// The bull.

RobotAvatarHordeBullBehavior::RobotAvatarHordeBullBehavior(const Ref<HordeScene>& scene,
                                                           const Ref<HordeWaveEnemy>& enemy, int32_t lockOnTime,
                                                           int32_t restTime)
    : RobotAvatarHordeFollowBehavior(scene, enemy), mLockOnTime(lockOnTime), mRestTime(restTime) {
    // Compared with a squared distance, so the charge counts as arrived about 2.4 units from the
    // marked spot.
    mMinDistance = 6;
    mFollowsPlayer = false;
    const auto weapon = enemy && enemy->pRobotWeapon
                            ? As<VehicleWeaponCatalogItemValueObject>(enemy->pRobotWeapon->ParentSkinneableItem)
                            : nullptr;
    // The bull's weapon serves only as the source of the impact damage; OnInitialize takes the
    // weapons off the robot. Without a weapon the impact does no damage.
    mImpactDamage = weapon ? weapon->Damage : 0;
    mMarker = New<FloorCircleMesh>(MARKER_SIZE, MARKER_MODEL, MARKER_COLOR);
    mStars = New<DynamicMesh>(STARS_NAME, STARS_LAYER);
    mStars->Load(STARS_MODEL);
}

void RobotAvatarHordeBullBehavior::OnInitialize() {
    RobotAvatarHordeFollowBehavior::OnInitialize();
    if (const Ref<HordeScene> scene = mScene.lock(); scene && scene->pCameraController) {
        mShake =
            As<CameraShakeBehavior>(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    }
    if (const Ref<RobotAvatar> player = mPlayer.lock()) {
        if (const auto speeds =
                As<RobotAvatarWorldSpeedBundle>(player->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BUNDLE))) {
            // Taken from the player's speed bundle and locked again at each push, as the player's
            // robot may be gone by then. If it was not found, the player takes damage but is not
            // pushed.
            mPlayerForce = speeds->pForceBehavior;
        }
    }
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        robot->RemoveAllWeapons();
    }
}

void RobotAvatarHordeBullBehavior::findTarget(double time) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    const Ref<RobotAvatar> player = mPlayer.lock();
    if (!robot || !player) {
        return;
    }
    mLookAt = true;
    // The spot is fixed here and not updated during the charge, so a player who moves on can
    // escape it. It is set at the bull's own height.
    mTarget = Vec3(player->pPosition.x, robot->pPosition.y, player->pPosition.z);
    // Up to a second is added at random, so the moment of the charge cannot be read from the
    // marker alone. The timer runs only while locking on, not during the turn.
    mTimer = ToInt32(mLockOnTime + 1000 * MovementDraw());
    mFollowSpeedMultiplier = 0;
    mStateStart = time;
    mMarker->ShowAt(mTarget.x, robot->pPosition.y + MARKER_RISE, mTarget.z);
    mMarker->ChangeScale(MARKER_FIRST_SCALE);
    mStars->removeFromParent();
    Vec3 forward;
    robot->getDir(forward, false);
    mHeadingBefore = Heading(forward);
    const double after = Heading(Vec3(mTarget.x - robot->pPosition.x, 0, mTarget.z - robot->pPosition.z));
    // Takes the shorter way round. From 350 to 10 the difference is -340 and becomes 20, so the
    // turn runs from 350 to 370 instead of sweeping back through 180.
    double delta = after - mHeadingBefore;
    if (delta > 180) {
        delta -= 360;
    }
    if (delta < -180) {
        delta += 360;
    }
    mHeadingAfter = mHeadingBefore + delta;
    // A half turn takes 500 ms and smaller ones their share, so 90 degrees take 250. At least 1 ms
    // is kept, because the turn is later divided by this time.
    mTurnTime = std::max(1, ToInt32(std::abs(delta) / 180 * BULL_HALF_TURN_MS));
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::BULL_PRE_CHARGE(), false, player, BULL_SOUND_RADIUS);
    mState = STATE_ROATING_TO_TARGET;
}

void RobotAvatarHordeBullBehavior::OnUpdate(double time, double deltaTime) {
    // Runs first, as it measures mCurrentDistance to the marked spot, which the charge below
    // relies on.
    RobotAvatarHordeFollowBehavior::OnUpdate(time, deltaTime);
    const Ref<RobotAvatar> robot = mRobot.lock();
    const Ref<RobotAvatar> player = mPlayer.lock();
    if (!robot || !player) {
        return;
    }
    // Not joined to the next test by an else, so the turn already begins in the update that found
    // the target.
    if (mState == STATE_FINDING_TARGET) {
        findTarget(time);
    }
    if (mState == STATE_ROATING_TO_TARGET) {
        const double share = std::min(1.0, (time - mStateStart) / mTurnTime);
        robot->setRotation(0, mHeadingBefore + (mHeadingAfter - mHeadingBefore) * share, 0);
        if (time >= mStateStart + mTurnTime) {
            mStateStart = time;
            mState = STATE_LOCKING_ON;
        }
    } else if (mState == STATE_LOCKING_ON) {
        const double locked = mLockOnTime > 0 ? std::min(1.0, (time - mStateStart) / mLockOnTime) : 1.0;
        // The marker reaches full size after mLockOnTime and stays so through the random extra
        // time. A lock-on time of 0 shows it in full at once.
        mMarker->ChangeScale(MARKER_FIRST_SCALE + (1 - MARKER_FIRST_SCALE) * locked);
        mTimer = ToInt32(mTimer - deltaTime);
        if (mTimer <= 0) {
            // From here the bull no longer turns and runs straight along its facing. The
            // follower's OnLateUpdate does the pushing, now with the charge factor.
            mLookAt = false;
            mState = STATE_CHARGING;
            mFollowSpeedMultiplier = CHARGE_FACTOR * mWalkSpeedMultiplier;
            mLastDistance = 2147483647;
        }
    } else if (mState == STATE_CHARGING) {
        const double dx = player->pPosition.x - robot->pPosition.x;
        const double dy = player->pPosition.y - robot->pPosition.y;
        const double dz = player->pPosition.z - robot->pPosition.z;
        // The added 1 keeps the value above 0, as endCharge divides by it.
        const int32_t toPlayer = ToInt32(dx * dx + dy * dy + dz * dz + 1);
        const bool overshot = mLastDistance < mCurrentDistance;
        // The charge ends at the marked spot, within about 14 units of the player (204.8 is
        // squared), or once the distance to the spot grows. A fast bull can jump past the spot
        // between two updates, and only the last test notices that.
        if (mCurrentDistance <= mMinDistance || toPlayer <= CHARGE_END || overshot) {
            endCharge(toPlayer, overshot);
        }
        mLastDistance = mCurrentDistance;
    } else if (mState == STATE_RESTING) {
        restDazed(time, deltaTime);
        mTimer = ToInt32(mTimer - deltaTime);
        if (mTimer <= 0) {
            mState = STATE_FINDING_TARGET;
        }
    }
    mMarker->Update(time, deltaTime);
}

void RobotAvatarHordeBullBehavior::restDazed(double time, double deltaTime) {
    mStarsTurn += deltaTime * STARS_SPIN_PER_MS;
    mStars->setRotation(0, mStarsTurn, 0);
    // The stars bob by one unit above and below STARS_HEIGHT.
    mStars->setY(STARS_HEIGHT + std::sin(time * STARS_BOB_RATE));
}

void RobotAvatarHordeBullBehavior::endCharge(int32_t squaredToPlayer, bool overshot) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    mLookAt = false;
    mState = STATE_RESTING;
    mTimer = ToInt32(mRestTime + 1000 * MovementDraw());
    mFollowSpeedMultiplier = 0;
    mMarker->Hide();
    stopHorizontally();
    if (mShake) {
        // The shake has its full 200 up to a squared distance of 17000, about 130 units, and then
        // fades: at 34000 it is 100.
        mShake->Shake(SHAKE, SHAKE_BASE_MS * std::min(1.0, SHAKE_REFERENCE / squaredToPlayer));
    }
    if (squaredToPlayer <= SQUARED_RANGE) {
        // The strength falls with the squared distance. It is 1 at the bull, 0.75 at half the
        // reach and 0 at its edge.
        hitPlayer(static_cast<double>(SQUARED_RANGE - squaredToPlayer) / SQUARED_RANGE);
    }
    if (overshot && robot) {
        // A bull that ran past the spot is put back on it, at the height it has now.
        robot->setPosition(mTarget.x, robot->position().y, mTarget.z, false);
    }
    if (robot) {
        // The stars circle the chassis, which carries the bull's head; a bull without one carries them itself.
        const Ref<Pivot3D> head = robot->pChassis ? Ref<Pivot3D>(robot->pChassis) : Ref<Pivot3D>(robot);
        head->addChild(mStars);
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::BULL_CRASH(), false, robot, BULL_SOUND_RADIUS);
    }
}

void RobotAvatarHordeBullBehavior::hitPlayer(double ratio) {
    const Ref<RobotAvatar> player = mPlayer.lock();
    const Ref<HordeScene> scene = mScene.lock();
    // A bull that stops at the edge of its reach neither hurts nor pushes.
    if (!player || !player->pGameModeData || ratio <= 0) {
        return;
    }
    // A weapon damage of 40 at a ratio of 0.75 takes 30 health. The health is lowered even when
    // there is no displayer to show the number.
    const int32_t damage = ToInt32(mImpactDamage * ratio);
    if (scene && scene->pDamageNotificationDisplayer) {
        scene->pDamageNotificationDisplayer->ShowDamage(damage);
    }
    player->damaged()->dispatch();
    player->pGameModeData->Health -= damage;
    pushPlayer(*player, ratio);
}

void RobotAvatarHordeBullBehavior::pushPlayer(RobotAvatar& player, double ratio) const {
    const Ref<RobotAvatarApplyForceBehavior> force = mPlayerForce.lock();
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!force || !robot) {
        return;
    }
    const double dx = player.pPosition.x - robot->pPosition.x;
    const double dz = player.pPosition.z - robot->pPosition.z;
    const double length = std::sqrt(dx * dx + dz * dz);
    // With both at the same spot there is no direction to push in, and the player is only lifted.
    // The lift does not depend on the ratio, unlike the push.
    if (length > 0) {
        force->ApplyForce(Vec3(dx / length * PUSH * ratio, 0, dz / length * PUSH * ratio));
    }
    if (player.collider) {
        player.collider->applyImpulse(0, LIFT, 0);
    }
}

void RobotAvatarHordeBullBehavior::OnLateUpdate(double time, double deltaTime) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    // While locking on, the multiplier is 0, so the follower's step only keeps the bull facing the
    // spot. It is left out during the turn, where looking at the target would cut the gradual
    // rotation short.
    if (mState == STATE_LOCKING_ON || mState == STATE_CHARGING) {
        RobotAvatarHordeFollowBehavior::OnLateUpdate(time, deltaTime);
    } else if (robot) {
        robot->pMovementData.pForwardSpeed = 0;
    }
    mMarker->PostUpdate(time, deltaTime);
}

void RobotAvatarHordeBullBehavior::OnDispose() {
    if (Ref<FloorCircleMesh> marker = std::exchange(mMarker, nullptr)) {
        marker->Dispose();
    }
    if (Ref<DynamicMesh> stars = std::exchange(mStars, nullptr)) {
        // The stars may still hang on the robot's chassis from the last rest, so they are detached
        // before they are disposed.
        stars->removeFromParent();
        stars->Dispose();
    }
    // The base comes last, since it removes the body and lets go of the robot.
    RobotAvatarHordeFollowBehavior::OnDispose();
}

}  // namespace tl
