/*
 * Stages the robots of the battle training: it wakes, moves, drops, spawns and blasts them. Some
 * steps make their change in onExecute and finish there; others start something and let Update
 * finish them when a timer, a fall or a scaling is over. The scene is looked up afresh when it is
 * needed instead of being kept, and what it lacks is checked before use. The robots and nodes a
 * step holds are released in dispose.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialRobotProcesses.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/math/Quat.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarJumpVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarTrainingMovementBehaviors.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

// Added to a robot's height, so that shots and the explosion sit above its origin and not at its
// base.
constexpr double STEP_HIT_CENTRE_RISE = 16;
constexpr const char* EXPLOSION_PARTICLE = "explosion_effect";

// Works only while the camera has its shake behaviour. The step that takes the controls away
// removes that behaviour, and until it is back a call here does nothing.
void ShakeCamera(double amount, double duration) {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    if (!scene || !scene->pCameraController) {
        return;
    }
    if (const auto shake =
            As<CameraShakeBehavior>(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))) {
        shake->Shake(amount, duration);
    }
}

/// The weapon of a weapon skin of the catalogue, or null.
Ref<VehicleWeaponCatalogItemValueObject> WeaponOfSkin(int32_t skinId) {
    if (!CatalogsModel::pWeaponSkinsCatalog) {
        return nullptr;
    }
    // The id names a skin and not a weapon; the weapon is the item the skin belongs to. An unknown
    // id ends in null, which the caller must check.
    const auto skin = As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(skinId));
    return skin ? As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem) : nullptr;
}

}  // namespace

// Duckie wakes.

BattleTutorialProcessActivateDuckie::BattleTutorialProcessActivateDuckie(bool moving, bool shooting)
    : mMoving(moving), mShooting(shooting) {}

void BattleTutorialProcessActivateDuckie::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    const Ref<RobotAvatar> duck = scene && scene->pNpcHandler
                                      ? scene->pNpcHandler->GetNpcByUniqueId(NpcHandlerTutorial::ATTACK_TARGET_ID)
                                      : nullptr;
    if (duck && scene->pMainUserRobot) {
        // The two flags are independent, so one step can start the chase and a later one the
        // shooting. The old following behaviour goes before the new one comes, so that two do not
        // steer the duck at once.
        if (mMoving) {
            duck->RemoveBehaviorByType(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING_FOLLOWING);
            duck->AddBehavior(New<RobotAvatarGiantDuckFollowBehavior>(scene->pMainUserRobot->pPosition));
        }
        if (mShooting) {
            duck->AddBehavior(New<RobotAvatarGiantDuckShootBehavior>());
        }
    }
    Finish();
}

// The guide runs and stops.

BattleTutorialProcessAnchorRun::BattleTutorialProcessAnchorRun(const Ref<RobotAvatar>& guide) : mGuide(guide) {}

void BattleTutorialProcessAnchorRun::onExecute() {
    if (mGuide) {
        // Looking at the player would turn the guide against her running direction, so it goes
        // first.
        mGuide->RemoveBehaviorByType(BehaviorType::BEHAVIOR_LOOK_AT);
        mGuide->AddBehavior(New<RobotAvatarAnchorMovingBehavior>());
    }
    Finish();
}

void BattleTutorialProcessAnchorRun::dispose() {
    mGuide = nullptr;
    BaseEnqueableProcess::dispose();
}

BattleTutorialProcessAnchorStop::BattleTutorialProcessAnchorStop(const Ref<RobotAvatar>& guide) : mGuide(guide) {}

void BattleTutorialProcessAnchorStop::onExecute() {
    if (mGuide) {
        // The moving behaviour is removed before the speed is cleared; in the other order it could
        // set the speed again. Without the zero she would keep the last speed it gave her.
        mGuide->RemoveBehaviorByType(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_MOVING);
        mGuide->pMovementData.pForwardSpeed = 0;
        if (mGuide->pGameModeData) {
            // Refills her health, so damage taken during the run does not carry over.
            mGuide->pGameModeData->Health = mGuide->pGameModeData->MaxHealth;
        }
    }
    Finish();
}

void BattleTutorialProcessAnchorStop::dispose() {
    mGuide = nullptr;
    BaseEnqueableProcess::dispose();
}

// A landing.

BattleTutorialProcressCrashLanding::BattleTutorialProcressCrashLanding(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

// Shows only the impact, at the place where the robot already is; nothing here moves it. A fall
// that ends in the same effect is in BattleTutorialProcessIntroduceDuckie.
void BattleTutorialProcressCrashLanding::onExecute() {
    if (mRobot) {
        mRobot->AddBehavior(New<RobotAvatarJumpVoxelEffectBehavior>(SIZE, Quat(1)));
        const Vec3 at = mRobot->position();
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, LANDING_PARTICLE, true);
    }
    Finish();
}

void BattleTutorialProcressCrashLanding::dispose() {
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

// Scaling.

BattleTutorialProcessScalePivot::BattleTutorialProcessScalePivot(const Ref<Pivot3D>& node, const Vec3& startScale,
                                                                 const Vec3& endScale, int32_t duration)
    : mNode(node), mStart(startScale), mEnd(endScale), mDuration(duration) {}

void BattleTutorialProcessScalePivot::Update(double time, double /*deltaTime*/) {
    if (mDone || mDisposed || !mNode) {
        return;
    }
    // A negative start time means not started. The clock is taken from the first update, so time
    // spent waiting in the queue does not count.
    if (mStartTime < 0) {
        mStartTime = time;
    }
    // A duration of 0 gives a share of 1 with no division, and the step ends in this same update.
    // Otherwise, scaling from 1 to 3 over 1000 ms stands at 1.5 after 250 ms, and the cap keeps a
    // late frame from overshooting.
    const double share = mDuration > 0 ? std::min(1.0, (time - mStartTime) / mDuration) : 1;
    mNode->setScale(mStart.x + (mEnd.x - mStart.x) * share, mStart.y + (mEnd.y - mStart.y) * share,
                    mStart.z + (mEnd.z - mStart.z) * share);
    if (time >= mStartTime + mDuration) {
        // Sets the end scale itself, so that no rounding from the blend remains.
        mNode->setScale(mEnd.x, mEnd.y, mEnd.z);
        Finish();
    }
}

void BattleTutorialProcessScalePivot::dispose() {
    mNode = nullptr;
    BaseEnqueableProcess::dispose();
}

// Targets.

BattleTutorialProcessSpawnTargets::BattleTutorialProcessSpawnTargets(int32_t spawnInterval, int32_t npcType,
                                                                     int32_t spotId, int32_t catalogId)
    : mSpawnInterval(spawnInterval), mNpcType(npcType), mSpotId(spotId), mCatalogId(catalogId) {}

// Collects the spots once. With no scene or arena the list stays empty, and spawnNext finishes the
// step straight away.
void BattleTutorialProcessSpawnTargets::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    if (scene && scene->pArena) {
        scene->pArena->GetBehaviorListByUniqueId(mSpotId, true, &mSpots);
    }
    spawnNext();
}

// With an interval each call handles one spot and returns; without one the loop handles them all
// and finishes in the same call. Three spots at 500 ms are filled at 0, 500 and 1000 ms, and the
// step finishes at 1500 ms, one interval after the last.
void BattleTutorialProcessSpawnTargets::spawnNext() {
    while (mNext < mSpots.size()) {
        const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
        // The index moves on even when the spot turns out to be unusable, so a bad spot is passed
        // over and not tried again.
        const auto spot = As<WorldItemBehavior>(mSpots[mNext++]);
        const Ref<RobotAvatar> target = scene && spot ? RobotAvatarFactory::GetNPC(mNpcType, 0) : nullptr;
        if (target && scene->pNpcHandler) {
            const Vec3 at = OfflineBattleSetup::SpotPosition(*spot);
            // The node and the pPosition field are set separately and must agree. The turn towards
            // the player comes next because it depends on where the target stands, and the handler
            // gets the robot only when it is in place.
            target->setPosition(at.x, at.y, at.z, false);
            target->pPosition = at;
            if (scene->pMainUserRobot) {
                OfflineBattleSetup::FaceRobot(*target, *scene->pMainUserRobot);
            }
            scene->pNpcHandler->AddNpc(target, Value(mCatalogId));
        }
        if (mSpawnInterval > 0) {
            mTimer = mSpawnInterval;
            return;
        }
    }
    Finish();
}

void BattleTutorialProcessSpawnTargets::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer <= 0) {
        // Tested here as well as in the loop, because after the last spawn the step still waits
        // one interval before it ends.
        if (mNext >= mSpots.size()) {
            Finish();
            return;
        }
        spawnNext();
    }
}

void BattleTutorialProcessSpawnTargets::dispose() {
    mSpots.clear();
    BaseEnqueableProcess::dispose();
}

// Duckie's entrance.

BattleTutorialProcessIntroduceDuckie::BattleTutorialProcessIntroduceDuckie(const Ref<WorldItemBehavior>& spot)
    : mSpot(spot) {}

void BattleTutorialProcessIntroduceDuckie::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    mDuck = scene && scene->pNpcHandler ? scene->pNpcHandler->GetNpcByUniqueId(NpcHandlerTutorial::ATTACK_TARGET_ID)
                                        : nullptr;
    // The duck must already have been added to the NPC handler under this id; this step moves it
    // and does not create it.
    if (!mDuck || !mSpot) {
        Finish();
        return;
    }
    mLanding = OfflineBattleSetup::SpotPosition(*mSpot);
    // Lifted at once, so that the duck is not seen standing on its spot before the first update.
    mDuck->setPosition(mLanding.x, mLanding.y + DROP_HEIGHT, mLanding.z, false);
}

void BattleTutorialProcessIntroduceDuckie::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed || !mDuck) {
        return;
    }
    // The height falls evenly with time: at half of DROP_TIME the share is 0.5 and the duck is
    // half of DROP_HEIGHT above its spot. The cap at 1 keeps a long frame from pushing it below
    // the ground.
    mElapsed += deltaTime;
    const double share = std::min(1.0, mElapsed / DROP_TIME);
    mDuck->setPosition(mLanding.x, mLanding.y + DROP_HEIGHT * (1 - share), mLanding.z, false);
    if (share >= 1) {
        land();
        Finish();
    }
}

// Called once, in the update that completes the fall. It borrows the size and particle of the
// crash-landing step, so the two landings look alike and a change there shows here too.
void BattleTutorialProcessIntroduceDuckie::land() {
    mDuck->AddBehavior(New<RobotAvatarJumpVoxelEffectBehavior>(BattleTutorialProcressCrashLanding::SIZE, Quat(1)));
    ParticleManager::GetInstance()->SpawnParticleAt(mLanding.x, mLanding.y, mLanding.z,
                                                    BattleTutorialProcressCrashLanding::LANDING_PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VUVE_IMPACT(), false, mDuck);
    ShakeCamera(LANDING_SHAKE, LANDING_SHAKE_TIME);
}

void BattleTutorialProcessIntroduceDuckie::dispose() {
    mSpot = nullptr;
    mDuck = nullptr;
    BaseEnqueableProcess::dispose();
}

// The guide's shot.

BattleTutorialProcessShootAt::BattleTutorialProcessShootAt(const Ref<RobotAvatar>& shooter,
                                                           const Ref<RobotAvatar>& target)
    : mShooter(shooter), mTarget(target) {}

void BattleTutorialProcessShootAt::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    const Ref<VehicleWeaponCatalogItemValueObject> weapon = WeaponOfSkin(WEAPON_SKIN);
    // The record supplies the shooter's id and the catalogue the weapon; if anything is missing
    // the step ends without a shot and without its wait.
    if (!scene || !scene->pFakeProjectiles || !mShooter || !mTarget || !mShooter->pGameModeData || !weapon) {
        Finish();
        return;
    }
    // Uses the shooter's own height for the point looked at, so that the robot turns level and
    // does not tilt towards a higher or lower target.
    mShooter->lookAt(mTarget->position().x, mShooter->position().y, mTarget->position().z);
    const Vec3 from = mShooter->position();
    const Vec3 to = mTarget->position();
    // A scripted shot: it shows, and hurts nobody.
    constexpr double HARMLESS = 0;
    // Both ends are raised by the same amount: robots at heights 10 and 30 give a shot from 26 to
    // 46, which keeps the slope between them.
    scene->pFakeProjectiles->Shoot(mShooter->pGameModeData->SmartfoxUserId, weapon, WEAPON_SKIN,
                                   Vec3(from.x, from.y + STEP_HIT_CENTRE_RISE, from.z),
                                   Vec3(to.x, to.y + STEP_HIT_CENTRE_RISE, to.z), mShooter, nullptr, -1, HARMLESS);
}

void BattleTutorialProcessShootAt::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    // The shot is already on its way; this only holds the script for a set time and does not ask
    // whether the projectile has arrived.
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer <= 0) {
        Finish();
    }
}

void BattleTutorialProcessShootAt::dispose() {
    mShooter = nullptr;
    mTarget = nullptr;
    BaseEnqueableProcess::dispose();
}

// The blast for show.

BattleTutorialProcessFakeDeath::BattleTutorialProcessFakeDeath(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

// Only particle, sound and shake: the robot stays in the scene with its health untouched, and no
// death is reported, so objectives that count deaths are not moved on.
void BattleTutorialProcessFakeDeath::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    const Vec3 at = mRobot->position();
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + STEP_HIT_CENTRE_RISE, at.z, EXPLOSION_PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VEHICLE_EXPLOSION(), false, mRobot);
    ShakeCamera(SHAKE_AMOUNT, SHAKE_TIME);
}

void BattleTutorialProcessFakeDeath::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    // Holds the script while the explosion plays, before the next step may change the scene.
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer <= 0) {
        Finish();
    }
}

void BattleTutorialProcessFakeDeath::dispose() {
    mRobot = nullptr;
    BaseEnqueableProcess::dispose();
}

// The guide becomes a target.

BattleTutorialProcessActivateVuve::BattleTutorialProcessActivateVuve(const Ref<RobotAvatar>& player,
                                                                     const Ref<RobotAvatar>& guide)
    : mPlayer(player), mGuide(guide) {}

void BattleTutorialProcessActivateVuve::onExecute() {
    if (mGuide) {
        // The shield is in two places, the behaviour and the value in the record, and both must go
        // for the guide to be open to hits.
        mGuide->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SHIELD);
        if (mGuide->pGameModeData) {
            mGuide->pGameModeData->Shield = 0;
            // Full health gives the blast objective a ratio of 1 to start from, so its taunts can
            // follow from the top band down.
            mGuide->pGameModeData->Health = mGuide->pGameModeData->MaxHealth;
        }
    }
    Finish();
}

void BattleTutorialProcessActivateVuve::dispose() {
    mPlayer = nullptr;
    mGuide = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
