/*
 * Drives how horde enemies shoot, strike, rage, shield themselves, heal and hop, and how the
 * player's robot heals from a drop. The behaviours reach their robot through gameObject(), and the
 * timed ones count down or up by the update's deltaTime. Healing and shields write straight into
 * the robot's GameModeUserData, while shots and blows go through the scene's pFakeProjectiles. The
 * rage reaches its neighbours by behaviour type: it raises the shooter's damage factor and passes
 * its size on to the shields. Shooters share one static sample of the target's direction, so a
 * shot by one can refresh the aim of the others.
 */
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/BasePowerUp.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/ProjectileCollider.h"
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "engine3d/Collider.h"

namespace tl {
namespace {

constexpr double COMBAT_MS_PER_SECOND = 1000;
constexpr double COMBAT_DEGREES = 57.29577951308232;
constexpr double RAGE_SOUND_RADIUS = 300;
constexpr double COMBAT_PERCENT = 100;
constexpr int32_t HALF_HEALTH = 50;
constexpr const char* DURATION_PROPERTY = "duration";
constexpr const char* RATE_PROPERTY = "healthPerSecond";

// Draws in steps of a millionth from 0 and stays below 1, so a product with it stays below the
// other factor.
double CombatDraw() {
    return RandomCustom::NumberBetween(0, 999999) / 1000000.0;
}

// The enemy names a skin, and the weapon is that skin's parent item. The answer is null without an
// enemy or a skin, or when the parent is not a weapon, so callers must check it.
Ref<VehicleWeaponCatalogItemValueObject> WeaponOf(const Ref<HordeWaveEnemy>& enemy) {
    return enemy && enemy->pRobotWeapon
               ? As<VehicleWeaponCatalogItemValueObject>(enemy->pRobotWeapon->ParentSkinneableItem)
               : nullptr;
}

// The pointer does not own the record, which lives as long as the robot holds it. Callers fetch it
// again at each use instead of storing it.
GameModeUserData* RecordOf(const Ref<GameObject>& object) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(object);
    return robot && robot->pGameModeData ? robot->pGameModeData.get() : nullptr;
}

}  // namespace

// Shooting.

RobotAvatarHordeShootBehavior::RobotAvatarHordeShootBehavior(const Ref<RobotAvatar>& target,
                                                             const Ref<HordeWaveEnemy>& enemyType)
    : Behavior(BehaviorType::BEHAVIOR_HORDE_SHOOT), mTarget(target), mEnemy(enemyType) {}

void RobotAvatarHordeShootBehavior::OnInitialize() {
    mWeapon = WeaponOf(mEnemy);
    if (!mWeapon) {
        return;
    }
    mSkinId = mEnemy->pRobotWeapon->UniqueId;
    // A multiplier of NaN means that none was set for this kind and counts as 1. A larger one
    // slows both the shots and the reload.
    const double reload = std::isnan(mEnemy->pReloadMultiplier) ? 1 : mEnemy->pReloadMultiplier;
    // The first wait is a random part of one interval, so enemies that appear together do not fire
    // in step. With a fire rate of 800, a factor of 1 and a draw of 0.25, the first shot comes
    // after 200 ms.
    mShotTimer = ToInt32(CombatDraw() * reload * mWeapon->FireRate);
    mFireInterval = ToInt32(mWeapon->FireRate * reload);
    mReloadTime = ToInt32(mWeapon->ReloadTime * reload);
}

void RobotAvatarHordeShootBehavior::OnUpdate(double time, double deltaTime) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot || !mWeapon) {
        return;
    }
    // The weapon is changed once, at the first update. An enemy whose weapon is not to be seen
    // still shoots with it: only the robot's weapons are removed, while mWeapon stays set.
    if (!mStarted) {
        mStarted = true;
        if (mEnemy->pWeaponVisible) {
            robot->ChangeWeapon(mEnemy->pRobotWeapon);
        } else {
            robot->RemoveAllWeapons();
        }
    }
    mShotTimer = ToInt32(mShotTimer - deltaTime);
    if (mShotTimer <= 0) {
        fire(time);
    }
}

// Takes at most one sample per SAMPLE_INTERVAL for all shooters together, since the time and the
// direction are static. It runs only as part of a shot and reads mTarget unchecked, so fire() has
// to test that first.
void RobotAvatarHordeShootBehavior::sampleTarget(double time) {
    if (time - SAMPLE_INTERVAL < sLastSampleTime) {
        return;
    }
    sLastSampleTime = time;
    const RobotAvatarMovementData& motion = mTarget->pMovementData;
    if (motion.pForwardSpeed != 0 || motion.pStrafeSpeed != 0) {
        // A player driving into a wall has no velocity to follow: the way they face stands in for it.
        const Ref<Collider>& body = mTarget->collider;
        if (body && body->linearVelocity.length() > 0) {
            sTargetDirection.normalize(body->linearVelocity);
        } else {
            Vec3 facing;
            mTarget->getDir(facing, false);
            sTargetDirection.normalize(facing);
        }
    } else {
        // A standing target keeps its last direction, shortened by a tenth per sample, so the aim
        // drifts back onto it instead of jumping. After ten samples about 0.35 of the length is
        // left, an offset of some 11 units instead of 32.
        sTargetDirection.scaleEqual(DECAY);
    }
}

void RobotAvatarHordeShootBehavior::fire(double time) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    const Ref<HordeScene> scene = HordeScene::current();
    if (!mTarget || !robot->pGameModeData || !scene || !scene->pFakeProjectiles) {
        // With no target, record or scene to shoot in, the enemy waits one normal interval and
        // tries again. The clip is not touched, as no shot was fired.
        mShotTimer = mFireInterval;
        return;
    }
    sampleTarget(time);
    ++mShotsFired;
    // The count includes the shot about to leave. With a clip of 3, the first two shots are
    // followed by the fire interval and the third by the reload, which also starts the count anew.
    if (mShotsFired >= mWeapon->ClipSize) {
        mShotTimer = mReloadTime;
        mShotsFired = 0;
    } else {
        mShotTimer = mFireInterval;
    }
    Vec3 forward;
    robot->getDir(forward, false);
    const Vec3& at = robot->pPosition;
    // The shot starts a little ahead of the robot and above its origin. The aim point is raised by
    // the same AIM_RISE, so on level ground the line of fire is level apart from the scatter.
    const Vec3 muzzle(at.x + MUZZLE_FORWARD * forward.x, at.y + AIM_RISE, at.z + MUZZLE_FORWARD * forward.z);
    const double range = mEnemy->pAccuracyRange;
    const auto scatter = [range] {
        // Spreads evenly from -range to just under +range. With a range of 5, a draw of 0.25 gives
        // 0.25 × 10 - 5 = -2.5. It is called once for each axis, so the three errors are
        // independent.
        return CombatDraw() * 2 * range - range;
    };
    const Vec3& target = mTarget->pPosition;
    // Subtracting the direction puts the aim behind the target. A target at x = 100 driving along
    // +x is aimed at around x = 68, which lets a moving player outrun the shots.
    const Vec3 aim(target.x - LEAD * sTargetDirection.x + scatter(),
                   target.y - LEAD * sTargetDirection.y + scatter() + AIM_RISE,
                   target.z - LEAD * sTargetDirection.z + scatter());
    const double damage = std::isnan(mEnemy->pDamageMultiplier) ? 1 : mEnemy->pDamageMultiplier;
    scene->pFakeProjectiles->Shoot(robot->pGameModeData->SmartfoxUserId, mWeapon, mSkinId, muzzle, aim, robot, nullptr,
                                   -1, damage * pDamageMultiplier);
}

void RobotAvatarHordeShootBehavior::OnDispose() {
    mTarget = nullptr;
    mEnemy = nullptr;
    mWeapon = nullptr;
}

// Blows.

RobotAvatarHordeMeleeNpcBehavior::RobotAvatarHordeMeleeNpcBehavior(const Ref<HordeWaveEnemy>& enemy)
    : Behavior(BehaviorType::BEHAVIOR_HORDE_SHOOT), mEnemy(enemy) {}

void RobotAvatarHordeMeleeNpcBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    const Ref<HordeScene> scene = HordeScene::current();
    const Ref<VehicleWeaponCatalogItemValueObject> weapon = WeaponOf(mEnemy);
    // The timer runs on below zero while the player is out of reach, so the first blow lands in
    // the same update in which they come close enough.
    mTimer = ToInt32(mTimer - deltaTime);
    if (!robot || !scene || !scene->pFakeProjectiles || !scene->pMainUserRobot || !weapon || mTimer > 0) {
        return;
    }
    const Vec3& player = scene->pMainUserRobot->pPosition;
    const double dx = player.x - robot->pPosition.x;
    const double dz = player.z - robot->pPosition.z;
    // Reach is a flat circle plus a separate height limit. A player 24 and 32 units away along the
    // two axes is just within it, as 576 + 1024 = 1600, but not if they are also more than 24
    // units higher or lower.
    if (dx * dx + dz * dz > REACH * REACH || std::abs(player.y - robot->pPosition.y) > REACH_UP) {
        return;
    }
    const double reload = std::isnan(mEnemy->pReloadMultiplier) ? 1 : mEnemy->pReloadMultiplier;
    // The wait restarts only when a blow lands. A fire rate of 400 with a factor of 0.5 would give
    // 200 ms and is raised to 250.
    mTimer = std::max(MIN_INTERVAL, ToInt32(weapon->FireRate * reload));
    const double damage = std::isnan(mEnemy->pDamageMultiplier) ? 1 : mEnemy->pDamageMultiplier;
    const int32_t id = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : 0;
    scene->pFakeProjectiles->MeleeHit(id, weapon, player, robot, scene->pMainUserRobot, damage);
}

void RobotAvatarHordeMeleeNpcBehavior::OnDispose() {
    mEnemy = nullptr;
}

// Rage.

RobotAvatarHordeEnragedBehavior::RobotAvatarHordeEnragedBehavior(double startScale, double endScale)
    : Behavior(BehaviorType::BEHAVIOR_HORDE_ENRAGED), mStartScale(startScale), mEndScale(endScale) {}

void RobotAvatarHordeEnragedBehavior::applyScale(double scale) {
    mScale = scale;
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    robot->setScale(scale, scale, scale);
    // The robot may carry a shield under either type, and the class behind the type decides which
    // ScaleShield is called. A missing behaviour fails both casts and is passed over.
    for (const int32_t type : {BehaviorType::BEHAVIOR_SHIELD, BehaviorType::BEHAVIOR_HORDE_SHIELDED}) {
        if (const auto bubble = As<RobotAvatarShieldBehavior>(robot->GetBehaviorByType(type))) {
            bubble->ScaleShield(scale);
        } else if (const auto front = As<RobotAvatarHordeFrontalShieldBehavior>(robot->GetBehaviorByType(type))) {
            front->ScaleShield(scale);
        }
    }
}

void RobotAvatarHordeEnragedBehavior::growBody(double scale) {
    if (const Ref<SphereCollider> body = mBody.lock()) {
        // Works from the measures remembered at the first update, not from the current ones.
        // Multiplying the current radius at every step of the growth would compound the sizes.
        body->radius = mBodyRadius * scale;
        body->offset.y = mBodyOffset * scale;
    }
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (robot && robot->pChassis && robot->pChassis->pAnimationController && scale > 0) {
        // Larger legs take slower steps: at twice the size the animation runs at half its speed.
        // The test for a scale above 0 keeps the division valid.
        robot->pChassis->pAnimationController->SetFrameSpeed(1 / scale,
                                                             MeshAnimationController::FRAME_SPEED_TYPE_DEFAULT);
    }
}

void RobotAvatarHordeEnragedBehavior::registerLargeTarget(double scale) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    const Ref<HordeScene> scene = HordeScene::current();
    if (!robot || !robot->pGameModeData || !scene || !scene->pFakeProjectiles) {
        return;
    }
    const int32_t id = robot->pGameModeData->SmartfoxUserId;
    // The old entry is removed first, so the id is left with one entry, of the new size. At scale
    // 2 that is a radius of 300 and a height of 50.
    scene->pFakeProjectiles->pCollider->RemoveLargeTarget(id);
    scene->pFakeProjectiles->pCollider->AddLargeTarget(id, ToInt32(LARGE_RADIUS * scale),
                                                       ToInt32(LARGE_HEIGHT * scale));
}

void RobotAvatarHordeEnragedBehavior::OnUpdate(double time, double deltaTime) {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (!robot || !robot->pGameModeData) {
        return;
    }
    if (!mStarted) {
        mStarted = true;
        if (mStartScale != 1) {
            robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SCALE_BASED_ON_SPEED);
        }
        // The measures are taken before any growth, as growBody multiplies them later. The body is
        // held weakly because the movement behaviour owns it and may drop it first.
        if (const auto body = As<SphereCollider>(robot->collider)) {
            mBody = body;
            mBodyRadius = body->radius;
            mBodyOffset = body->offset.y;
        }
        applyScale(mStartScale);
        registerLargeTarget(mStartScale);
    }
    if (!mEnraged) {
        mTimer = ToInt32(mTimer - deltaTime);
        const GameModeUserData& data = *robot->pGameModeData;
        // A record without a maximum counts as 0 percent, so such a robot rages at its first
        // update. With a maximum of 400, the rage begins at 200 health, even if the minute is not
        // over.
        const int32_t percent = data.MaxHealth > 0 ? ToInt32(data.Health / data.MaxHealth * COMBAT_PERCENT) : 0;
        if (mTimer <= 0 || percent <= HALF_HEALTH) {
            mEnraged = true;
            mGrowing = true;
            mStartTime = time;
            // The melee behaviour is registered under the same type, but it fails this cast. The
            // raised factor therefore applies to shots and not to blows.
            if (const auto shoot =
                    As<RobotAvatarHordeShootBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_SHOOT))) {
                shoot->pDamageMultiplier = ENRAGED_DAMAGE;
            }
            robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SCALE_BASED_ON_SPEED);
            Sound3DHandler::GetInstance()->PlayOn(SoundConfig::ENRAGE(), false, robot, RAGE_SOUND_RADIUS);
            // The collider gets the final size at once, while the visible growth only begins with
            // the next update and takes TWEEN_DURATION.
            registerLargeTarget(mEndScale);
        }
        return;
    }
    if (mGrowing) {
        // From scale 1 to 2, 200 ms give a share of 0.25 and a scale of 1.25. The cap at 1 makes
        // the last step land on the end scale however long that update was, and the growth then
        // stops.
        const double share = std::min(1.0, (time - mStartTime) / TWEEN_DURATION);
        const double scale = mStartScale + (mEndScale - mStartScale) * share;
        applyScale(scale);
        growBody(scale);
        mGrowing = share < 1;
    }
}

void RobotAvatarHordeEnragedBehavior::OnDispose() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    const Ref<HordeScene> scene = HordeScene::current();
    // The entry is kept in the scene's collider under the robot's id and would outlive this
    // behaviour if it were not removed here.
    if (robot && robot->pGameModeData && scene && scene->pFakeProjectiles) {
        scene->pFakeProjectiles->pCollider->RemoveLargeTarget(robot->pGameModeData->SmartfoxUserId);
    }
}

// Shields.

void RobotAvatarHordeShieldedBehavior::OnUpdate(double /*time*/, double deltaTime) {
    GameModeUserData* data = RecordOf(gameObject());
    if (!data) {
        return;
    }
    // A negative maximum marks a shield that has not been set up. This waits for the first update
    // with a record, since the size comes from its MaxHealth: 400 health give a shield of 100.
    if (mMaxShield < 0) {
        mMaxShield = data->MaxHealth * SHARE;
        data->Shield = mMaxShield;
        mLastShield = mMaxShield;
        return;
    }
    if (data->Shield < mLastShield) {
        mSinceLoss = 0;
    } else {
        mSinceLoss = ToInt32(mSinceLoss + deltaTime);
    }
    // A robot with no health left gets no refill. A shield of 100 regains 10 a second, or 0.16 in
    // an update of 16 ms, and is capped at its maximum.
    if (mSinceLoss >= REFILL_DELAY && data->Shield < mMaxShield && data->Health > 0) {
        data->Shield =
            std::min(mMaxShield, data->Shield + mMaxShield * REFILL_PER_SECOND * deltaTime / COMBAT_MS_PER_SECOND);
    }
    // Stored after the refill, so the next update compares against the refilled value and sees
    // even a loss smaller than that refill.
    mLastShield = data->Shield;
}

RobotAvatarHordeFrontalShieldBehavior::RobotAvatarHordeFrontalShieldBehavior()
    : Behavior(BehaviorType::BEHAVIOR_HORDE_SHIELDED) {}

void RobotAvatarHordeFrontalShieldBehavior::OnInitialize() {
    const Ref<GameObject> robot = gameObject();
    // A second call finds the wall in place and adds no other.
    if (!robot || mWall) {
        return;
    }
    mWall = New<TransparentMesh>(WALL_NAME);
    mWall->setTransparent(true);
    mWall->Load(WALL_MODEL);
    robot->addChild(mWall);
    // The wall is now held by the robot's node and by the renderer's list, and OnDispose has to
    // take it out of both.
    KorvaneRendererAlphaList::GetInstance()->Add(mWall);
}

void RobotAvatarHordeFrontalShieldBehavior::OnDispose() {
    // The field is emptied before the wall is released, so a repeated call does nothing.
    if (Ref<TransparentMesh> wall = std::exchange(mWall, nullptr)) {
        KorvaneRendererAlphaList::GetInstance()->Remove(wall);
        wall->removeFromParent();
        wall->Dispose();
    }
}

bool RobotAvatarHordeFrontalShieldBehavior::CanBeHitFrom(double x, double z) const {
    const Ref<GameObject> robot = gameObject();
    if (!robot) {
        return true;
    }
    Vec3 facing;
    robot->getDir(facing, false);
    const double toX = x - robot->pPosition.x;
    const double toZ = z - robot->pPosition.z;
    // A hit from the robot's own spot has no direction to compare with the facing, so it counts as
    // one that gets through.
    if (toX == 0 && toZ == 0) {
        return true;
    }
    // Both angles are measured from the z axis toward x, and their difference can reach 360.
    // Headings of 170 and -170 differ by 340, which folds to the true 20 and is blocked. A hit
    // from exactly 60 degrees is blocked too.
    double angle = std::abs(std::atan2(toX, toZ) - std::atan2(facing.x, facing.z)) * COMBAT_DEGREES;
    if (angle > 180) {
        angle = 360 - angle;
    }
    return angle > BLOCKED_DEGREES;
}

void RobotAvatarHordeFrontalShieldBehavior::ScaleShield(double /*scale*/) {}

// Leech and healing.

RobotAvatarHordeLeecherBehavior::RobotAvatarHordeLeecherBehavior(double factor)
    : Behavior(BehaviorType::BEHAVIOR_HORDE_LEECHER), mFactor(factor) {}

void RobotAvatarHordeLeecherBehavior::LeechHealth(int32_t damage) {
    GameModeUserData* data = RecordOf(gameObject());
    // The test of the health keeps a shot that lands after its shooter's death from bringing the
    // shooter back.
    if (!data || damage <= 0 || data->Health <= 0) {
        return;
    }
    // With a factor of 3, a hit of 20 takes the shooter from 100 to 160, or to its maximum if that
    // is less.
    data->Health = std::min(data->MaxHealth, data->Health + mFactor * damage);
    if (const Ref<GameObject> robot = gameObject()) {
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::LEECH(), false, robot);
    }
}

RobotAvatarHordeBossBehavior::RobotAvatarHordeBossBehavior() : Behavior(BehaviorType::BEHAVIOR_HORDE_BOSS) {}

void RobotAvatarHordeBossBehavior::OnUpdate(double /*time*/, double deltaTime) {
    GameModeUserData* data = RecordOf(gameObject());
    if (!data) {
        return;
    }
    // At the first update mLastHealth is still -1, so there is nothing to compare with and no loss
    // is seen. Later any drop, however small, starts the delay anew.
    if (mLastHealth >= 0 && data->Health < mLastHealth) {
        mSinceLoss = 0;
    } else {
        mSinceLoss = ToInt32(mSinceLoss + deltaTime);
    }
    if (mSinceLoss >= HEAL_DELAY && data->Health > 0 && data->Health < data->MaxHealth) {
        // A boss with a maximum of 1000 regains 10 health a second, or 0.16 in an update of 16 ms.
        data->Health = std::min(data->MaxHealth,
                                data->Health + data->MaxHealth * HEAL_PER_SECOND * deltaTime / COMBAT_MS_PER_SECOND);
    }
    mLastHealth = data->Health;
}

// Hopping.

RobotAvatarHordeJumperBehavior::RobotAvatarHordeJumperBehavior() : Behavior(BehaviorType::BEHAVIOR_HORDE_JUMPER) {}

void RobotAvatarHordeJumperBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<GameObject> robot = gameObject();
    if (!robot) {
        return;
    }
    if (!mJumping) {
        mCoolDown = ToInt32(mCoolDown + deltaTime);
        if (mCoolDown >= JUMP_TIME) {
            mJumping = true;
            mJumpTimer = 0;
            mCoolDown = 0;
            // The hop is measured from the height at take-off, which is also the height it comes
            // back to.
            mStartHeight = robot->pPosition.y;
        }
        return;
    }
    // Half a sine wave makes the arc: at about 314 ms the phase is a quarter turn and the robot is
    // 32 units up. The cap at pi makes an update past the end put it back at the starting height
    // instead of below it.
    const double phase = std::min(M_PI, mJumpTimer / JUMP_TIME * M_PI);
    Vec3 at;
    robot->getPosition(at, false);
    robot->setPosition(at.x, mStartHeight + JUMP_HEIGHT * std::sin(phase), at.z, false);
    // The cached position is written along with the node, since the shooting and melee code here
    // reads pPosition.
    robot->pPosition.y = mStartHeight + JUMP_HEIGHT * std::sin(phase);
    // Tested before the timer advances, so the hop ends only after an update has used the capped
    // phase and landed the robot.
    mJumping = mJumpTimer <= JUMP_TIME;
    mJumpTimer = ToInt32(mJumpTimer + deltaTime);
    // In the air the body keeps only part of its run.
    if (const Ref<RobotAvatar> avatar = As<RobotAvatar>(robot); avatar && avatar->collider) {
        // The factor applies once per update and adds up: without a new push, three updates leave
        // 0.512 of the speed.
        avatar->collider->linearVelocity.x *= AIR_DAMPING;
        avatar->collider->linearVelocity.z *= AIR_DAMPING;
    }
}

// The player's healing.

RobotAvatarHordePowerUpBehavior::RobotAvatarHordePowerUpBehavior() : Behavior(BehaviorType::BEHAVIOR_HORDE_POWERUPS) {}

void RobotAvatarHordePowerUpBehavior::UsePowerUp(const Ref<BasePowerUp>& powerUp) {
    if (!powerUp || !powerUp->pPowerupCatalog || powerUp->pPowerupCatalog->Type != TYPE_HEALTH_REGENERATION) {
        return;
    }
    mStart = DeltaTime::pLastTime;
    // A new drop replaces what was left of the former one; the durations are not added.
    mRemaining = powerUp->pPowerupCatalog->GetPropertyAsInt(DURATION_PROPERTY);
    mPerMs = powerUp->pPowerupCatalog->GetPropertyAsNumber(RATE_PROPERTY) / COMBAT_MS_PER_SECOND;
}

void RobotAvatarHordePowerUpBehavior::OnUpdate(double /*time*/, double deltaTime) {
    GameModeUserData* data = RecordOf(gameObject());
    if (mStart < 0 || !data) {
        return;
    }
    const int32_t previous = mRemaining;
    mRemaining = std::max(0, ToInt32(mRemaining - deltaTime));
    // Pays for the time actually used up. With 10 ms left and an update of 16 ms, it heals for 10
    // ms, so the total does not depend on the frame length.
    data->Health += (previous - mRemaining) * mPerMs;
    if (mRemaining == 0 || data->Health >= data->MaxHealth) {
        // A negative start means that no healing is running. Reaching full health ends it early
        // and gives up the remaining time.
        mStart = -1;
    }
}

}  // namespace tl
