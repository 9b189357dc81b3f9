/*
 * Turns fire input and fire reports into animation, particles, sound, comics and messages, for
 * four kinds of weapon. Ranged weapons and machine guns are driven by a fire rate controller,
 * whose signals send the own robot's shot and choose the clips. Flame throwers run a small state
 * machine with a delayed fade, while melee weapons play numbered swings or an attack that leads
 * into a loop. Clip changes often wait for the animation's completed signal, so each kind tracks
 * whether it still listens and stops listening before the weapon is dropped. The own robot alone
 * sends shots, shakes the camera and shows comic effects.
 */
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using Controller = WeaponFireRateController;

// Clip names of the animation groups; a prefix is completed with a number, as in fire_2.
constexpr const char* ANIM_IDLE = "idle";
constexpr const char* ANIM_RELOADING = "reloading";
constexpr const char* ANIM_RELOADED = "reloaded";
constexpr const char* ANIM_FIRE_PREFIX = "fire_";
constexpr const char* ANIM_ATTACK_PREFIX = "attack_";
constexpr const char* ANIM_ATTACK_LOOP_PREFIX = "attack_loop_";
/// The battle controls under which the shoot button is a toggle that the weapon releases after a burst.
constexpr int32_t TOGGLE_SHOOT_CONTROLS = 2;
/// How fast the machine gun's barrel turns, in degrees per ms of fire rate.
constexpr double BARREL_TURN_FACTOR = 5 * 0.001;
/// Hearing radius of the sounds that melee swings and flames play at the weapon.
constexpr double WEAPON_SOUND_RADIUS = 160;
/// The comic effects that follow an attacking weapon stand this far beside it, and this high above.
constexpr double COMIC_SIDE_OFFSET = 10;
constexpr double COMIC_RISE = 5;
// Each update of the fade multiplies the flame's scale by the factor until it is below the end
// scale. From 1 the 15th step gives about 0.206 and the 16th about 0.185, so the fade takes 16
// updates, however long they are.
constexpr double FLAME_FADE_FACTOR = 0.9;
constexpr double FLAME_OUT_SCALE = 0.2;

/// A number in [0, 1), from the process's one source of draws.
double Uniform() {
    // The highest draw is 999999, which gives 0.999999, so 1 is not reached.
    constexpr double STEPS = 1000000;
    return RandomCustom::NumberBetween(0, STEPS - 1) / STEPS;
}

/// The animation group of the skin that the weapon shows, empty without one.
std::string SkinAnimationGroup(const WeaponBase& weapon, const VehicleWeaponCatalogItemValueObject& item) {
    if (!CatalogsModel::pWeaponSkinsCatalog) {
        return {};
    }
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(item.Id, weapon.pSkinId));
    return skin ? skin->AnimationGroupId : std::string();
}

// Counts the group's clips by the given text; 0 without a catalogue or a group, and the swing
// counters then stay at clip 1.
int32_t AnimationsNamed(const std::string& group, std::string_view text) {
    return CatalogsModel::pMeshAnimationsCatalog && !group.empty()
               ? CatalogsModel::pMeshAnimationsCatalog->GetAnimationsAmountFor(group, text)
               : 0;
}

/// The clip's length in whole ms, 0 when the group lacks it.
int32_t AnimationDuration(const std::string& group, std::string_view name) {
    // A missing clip counts as 0 ms, so it takes nothing off the reload time and tells callers
    // that there is nothing to wait for.
    if (!CatalogsModel::pMeshAnimationsCatalog || group.empty()) {
        return 0;
    }
    const auto clip = CatalogsModel::pMeshAnimationsCatalog->GetAnimationFor(group, name);
    return clip ? clip->Duration : 0;
}

/// The name of the clip that the weapon's main animated node plays or last played.
std::string_view CurrentClip(const WeaponBase& weapon) {
    const Ref<MeshAnimationController>& animation = weapon.pAnimationController;
    if (!animation || !animation->pMainNode || !animation->pMainNode->pMesh) {
        return {};
    }
    return animation->pMainNode->pMesh->currentLabel();
}

/// The weapon's world position and right vector.
void WeaponFrame(const WeaponBase& weapon, Vec3& position, Vec3& right) {
    weapon.getPosition(position, false);
    weapon.getRight(right, false);
}

/// Plays one of the bullet's shot sounds at the weapon; null without shot sounds.
Ref<Sound3D> PlayShotSound(const Ref<BulletCatalogItemValueObject>& bullet, const WeaponBase& weapon, bool loop) {
    const Ref<SoundConfig> sound = bullet ? bullet->GetShotSoundConfig() : nullptr;
    if (!sound) {
        return nullptr;
    }
    Vec3 position;
    weapon.getPosition(position, false);
    return Sound3DHandler::GetInstance()->Play(sound, loop, position.x, position.y, position.z, WEAPON_SOUND_RADIUS);
}

/// Moves a comic effect beside the weapon, with a slight jitter of its own each frame.
void FollowWeapon(CustomComicMesh& comic, const WeaponBase& weapon) {
    Vec3 position;
    Vec3 right;
    WeaponFrame(weapon, position, right);
    // The two draws are separate, so the effect trembles along x and z on its own. At (100, 20,
    // 50) with a right vector of (1, 0, 0) it stands at x 110 to 111, y 25 and z 50.
    comic.SetPosition(position.x + right.x * (COMIC_SIDE_OFFSET + Uniform()), position.y + COMIC_RISE,
                      position.z + right.z * (COMIC_SIDE_OFFSET + Uniform()));
}

// A looping sound is started at a fixed point, so it has to be given the weapon's position again
// in each update to move with it.
void FollowWithSound(Sound3D& sound, const WeaponBase& weapon) {
    Vec3 position;
    weapon.getPosition(position, false);
    sound.pX = position.x;
    sound.pY = position.y;
    sound.pZ = position.z;
}

/// The comic effect of the bullet at the weapon, shown only in the online battle.
Ref<CustomComicMesh> ShowOnlineComic(const Ref<BulletCatalogItemValueObject>& bullet, const WeaponBase& weapon) {
    const Ref<BattleBaseScene> scene = BattleBaseScene::current();
    // The effect and its mesh must both be named, and besides the shared battle scene the online
    // one must be current.
    if (!bullet || bullet->ComicEffect.empty() || bullet->ComicMesh.empty() || !scene || !BattleScene::current()) {
        return nullptr;
    }
    Vec3 position;
    weapon.getPosition(position, false);
    return scene->ShowComicEffect(bullet->ComicEffect, bullet->ComicMesh, ToInt32(position.x), ToInt32(position.y),
                                  ToInt32(position.z));
}

}  // namespace

// Ranged weapons.

RangeWeaponBehavior::RangeWeaponBehavior(bool isUserControlled)
    : RangeWeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_RANGE, isUserControlled) {}

RangeWeaponBehavior::RangeWeaponBehavior(int32_t type, bool isUserControlled)
    : WeaponBehavior(type, isUserControlled) {}

// The base step must come first, since the controller is built from the robot, item and bullet
// that it finds.
void RangeWeaponBehavior::OnInitialize() {
    WeaponBehavior::OnInitialize();
    if (!pWeaponCatalogItem) {
        return;
    }
    pFireRateController = New<Controller>(pRobotAvatar.lock(), pWeaponCatalogItem, bulletItem());
    pFireRateController->pBulletFired->add(Bind(this, &RangeWeaponBehavior::onBulletFired));
    pFireRateController->pStateChanged->add(Bind(this, &RangeWeaponBehavior::OnControllerStateChanged));
    const std::string& group = pWeaponCatalogItem->AnimationGroupId;
    const int32_t reloaded = AnimationDuration(group, ANIM_RELOADED);
    mHasReloadedClip = reloaded > 0;
    // The time from a shot until the "reloaded" clip has to start, so that the clip ends with the
    // reload. A ReloadTime of 2000 with a "reloaded" clip of 500 and a fire clip of 300 leaves
    // 1200 ms. A negative result leaves the timer off.
    mReloadingAnimationDuration =
        pWeaponCatalogItem->ReloadTime - reloaded -
        AnimationDuration(group, ANIM_FIRE_PREFIX + std::to_string(pFireRateController->pClipSize));
    // Called only to fill the cached reference early; if the arena is not there yet, later calls
    // look again.
    worldChunks();
}

// Keeps a weak reference, so the weapon does not hold the world, and looks it up again through the
// current scene once the cached one is gone.
Ref<ChunkManager> RangeWeaponBehavior::worldChunks() {
    if (Ref<ChunkManager> chunks = mChunkManager.lock()) {
        return chunks;
    }
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return nullptr;
    }
    mChunkManager = scene->pArena->pChunkManager;
    return scene->pArena->pChunkManager;
}

// A newly arrived model has to catch up with the controller. It idles, or during a reload shows
// the reloading loop while the timer still runs and the "reloaded" clip once it has run out. In
// the other states no clip is chosen here.
void RangeWeaponBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    if (!pFireRateController || !pWeapon || !pWeapon->pAnimationController) {
        return;
    }
    if (pFireRateController->pState == Controller::STATE_IDLE) {
        pWeapon->pAnimationController->Idle(true, true);
    } else if (pFireRateController->pState == Controller::STATE_RELOADING) {
        if (mReloadTimer >= 0) {
            pWeapon->pAnimationController->Reloading(true);
        } else {
            pWeapon->pAnimationController->Reloaded();
        }
    }
}

void RangeWeaponBehavior::OnInnerUpdate(double time, double deltaTime) {
    if (!pFireRateController) {
        return;
    }
    // Held locally, since the controller's signals call back into this behaviour during the calls
    // below.
    Ref<Controller> controller = pFireRateController;
    if (isUserControlled() && pInputScheme) {
        // A pull fires the clip to its end: only an empty clip lets the trigger go.
        if (pInputScheme->pHit) {
            controller->Fire();
        } else if (controller->pUsedAmmo >= controller->pClipSize) {
            controller->Stop();
        }
    }
    // Updated after the input is read, so a pull is already known to the controller in the same
    // update. A shot may restart the reload timer here, which is then advanced just below.
    controller->Update(time);
    updateReloadTimer(deltaTime);
    // The controller went idle while the "reloaded" clip was still playing; idle follows once that
    // clip has cleared the override.
    if (mWaitingForIdle && !mReloadedOverride) {
        mWaitingForIdle = false;
        playIdle();
    }
}

// Counts down from the latest shot and then plays the "reloaded" clip; -1 means that no countdown
// runs.
void RangeWeaponBehavior::updateReloadTimer(double deltaTime) {
    if (mReloadTimer < 0) {
        return;
    }
    mReloadTimer -= deltaTime;
    if (mReloadTimer > 0) {
        return;
    }
    mReloadTimer = -1;
    if (!pWeapon || !pWeapon->pAnimationController) {
        return;
    }
    // Idle waits for the end of the "reloaded" clip, when the weapon has one to end.
    mReloadedOverride = mHasReloadedClip;
    mWaitingForReloadedEnd = mHasReloadedClip;
    // Listening starts before the clip does, so its end cannot be missed.
    listenToAnimationEnd();
    pWeapon->pAnimationController->Reloaded();
}

std::string RangeWeaponBehavior::fireAnimationId() const {
    // Counts down over the clip: with a clip size of 3, a used ammo of 1 gives fire_3 and a used
    // ammo of 3 gives fire_1. Without a controller it is fire_1.
    const int32_t left = pFireRateController ? pFireRateController->pClipSize - pFireRateController->pUsedAmmo + 1 : 1;
    return ANIM_FIRE_PREFIX + std::to_string(left);
}

Ref<Pivot3D> RangeWeaponBehavior::currentShotPoint() const {
    if (!pWeapon || pWeapon->pShotPoints().empty()) {
        return nullptr;
    }
    const std::vector<Ref<Pivot3D>>& points = pWeapon->pShotPoints();
    // Shots step through the points in order: a used ammo of 2 takes the second point. Once the
    // count is outside the list, the first point is used.
    const int32_t index = pFireRateController ? pFireRateController->pUsedAmmo - 1 : 0;
    return index >= 0 && index < static_cast<int32_t>(points.size()) ? points[static_cast<size_t>(index)]
                                                                     : points.front();
}

void RangeWeaponBehavior::onBulletFired() {
    // Keeps this behaviour alive until the end, whatever the handlers called from here release.
    Ref<RangeWeaponBehavior> self(this);
    // Only the own robot sends, and only with a world to aim in; the effect below is shown either
    // way.
    if (isUserControlled() && worldChunks()) {
        mReloadedOverride = false;
        mWaitingForIdle = false;
        sendShot();
    } else if (isUserControlled()) {
        LogDebug("battle: the own weapon fired with no world to aim in");
    }
    ShowFireEffect();
}

void RangeWeaponBehavior::sendShot() {
    const Ref<RobotAvatar> robot = pRobotAvatar.lock();
    if (!pInputScheme || !robot || !pWeaponCatalogItem) {
        return;
    }
    // Without a crosshair the direction is null, and the search falls back to the screen point of
    // the hit gesture.
    const Vec3* aim = pLaserCrosshair ? &pLaserCrosshair->dir() : nullptr;
    // Runs before the connection is checked, so a shot without a server also leaves its target and
    // point in the static fields.
    EnemyHitSearchResult::Resolve(pInputScheme->pHitScreenCoordsX, pInputScheme->pHitScreenCoordsY, robot,
                                  worldChunks(), pActiveUsers(), pWeapon, pWeaponCatalogItem, useWeaponToAim(), aim);
    const Ref<Pivot3D> shotPoint = currentShotPoint();
    if (!shotPoint) {
        LogDebug("battle: the own weapon has no shot point to fire from");
        return;
    }
    Vec3 origin;
    // The server gets the world position of the muzzle as the origin, though the search itself ran
    // from the camera.
    shotPoint->getPosition(origin, false);
    const Ref<SFSGameConnection> connection = activeGameConnection();
    // Without a room nothing is sent, so nothing is written either.
    if (!connection->IsConnectedToServer()) {
        return;
    }
    const Ref<RobotAvatar> target = EnemyHitSearchResult::pTargetEnemy.lock();
    // A homing shot names its target by user id instead of a point. With no enemy in the aim it
    // goes on below and is sent as a plain shot at the aimed point.
    if (target && target->pGameModeData &&
        pWeaponCatalogItem->TargetingMode == VehicleWeaponCatalogItemValueObject::TARGETING_MODE_HOMING) {
        connection->SendOnly(SFSCommand::PROJECTILE_FIRE_TARGETED,
                             Value::MakeList({Value(pWeaponCatalogItem->UniqueId), Value(origin.x), Value(origin.y),
                                              Value(origin.z), Value(target->pGameModeData->SmartfoxUserId)}));
        return;
    }
    const Vec3& point = EnemyHitSearchResult::pWorldPosition;
    LogDebug("battle: the own weapon fires at ({:.0f}, {:.0f}, {:.0f})", point.x, point.y, point.z);
    connection->SendOnly(SFSCommand::PROJECTILE_FIRE,
                         Value::MakeList({Value(pWeaponCatalogItem->UniqueId), Value(origin.x), Value(origin.y),
                                          Value(origin.z), Value(point.x), Value(point.y), Value(point.z)}));
}

void RangeWeaponBehavior::ShowFireEffect() {
    if (!pWeapon) {
        return;
    }
    // A new shot overrides what was left of the last reload, so no pending idle can cut off the
    // fire clip.
    mReloadedOverride = false;
    mWaitingForIdle = false;
    const Ref<BulletCatalogItemValueObject>& bullet = bulletItem();
    if (bullet) {
        if (const Ref<Pivot3D> point = currentShotPoint(); point && !bullet->ParticleViewId.empty()) {
            ParticleManager::GetInstance()->SpawnParticleOn(point, bullet->ParticleViewId, true);
        }
        if (isUserControlled()) {
            shakeCamera();
        }
    }
    if (pWeapon->pAnimationController) {
        // Set before the clip starts, so that the completed handler knows it is a fire clip that
        // ended.
        mWaitingForFireEnd = true;
        listenToAnimationEnd();
        pWeapon->pAnimationController->Play(fireAnimationId(), MeshAnimationController::MODE_STOP);
    }
    // Restarted by each shot, so only the last shot of a burst lets it run out.
    mReloadTimer = mReloadingAnimationDuration;
}

void RangeWeaponBehavior::listenToAnimationEnd() {
    if (pWeapon && pWeapon->pAnimationController && pWeapon->pAnimationController->pAnimationCompletedSignal) {
        pWeapon->pAnimationController->pAnimationCompletedSignal->add(
            Bind(this, &RangeWeaponBehavior::onAnimationCompleted));
    }
}

void RangeWeaponBehavior::stopListeningToAnimationEnd() {
    if (pWeapon && pWeapon->pAnimationController && pWeapon->pAnimationController->pAnimationCompletedSignal) {
        // Must name the same object and method as the add above, or the handler stays registered.
        pWeapon->pAnimationController->pAnimationCompletedSignal->remove(
            Bind(this, &RangeWeaponBehavior::onAnimationCompleted));
    }
}

// Serves the end of both the fire clip and the "reloaded" clip, told apart by the two waiting
// flags. A fire clip that ends during a reload leads into the reloading loop; the end of
// "reloaded" lifts the override, and the next update may then go idle.
void RangeWeaponBehavior::onAnimationCompleted() {
    Ref<RangeWeaponBehavior> self(this);
    const bool fireEnded = mWaitingForFireEnd;
    mWaitingForFireEnd = false;
    if (mWaitingForReloadedEnd && CurrentClip(*pWeapon) == ANIM_RELOADED) {
        mWaitingForReloadedEnd = false;
        mReloadedOverride = false;
    }
    // While the "reloaded" clip is still awaited the handler stays registered, even if a fire clip
    // has just ended.
    if (!mWaitingForReloadedEnd) {
        stopListeningToAnimationEnd();
    }
    if (fireEnded && pFireRateController && pFireRateController->pState == Controller::STATE_RELOADING &&
        pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Reloading(true);
    }
}

// Only the return to idle matters here; the reload clips are started by the timer and by the end
// of the fire clip.
void RangeWeaponBehavior::OnControllerStateChanged(int32_t state, int32_t /*previous*/) {
    if (state != Controller::STATE_IDLE) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (isUserControlled() && pInputScheme && user && user->Settings &&
        user->Settings->MobileControlsType == TOGGLE_SHOOT_CONTROLS) {
        // Under toggle controls nothing else here lets go of the button, and the next update would
        // fire again.
        pInputScheme->pHit = false;
    }
    // Idle now would cut off the "reloaded" clip, so it is put off until OnInnerUpdate sees the
    // override lifted.
    if (mReloadedOverride) {
        mWaitingForIdle = true;
    } else {
        playIdle();
    }
}

void RangeWeaponBehavior::playIdle() {
    if (pWeapon && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true);
    }
}

void RangeWeaponBehavior::OnDispose() {
    // Has to come before the base disposal, which drops the weapon that leads to the signal.
    stopListeningToAnimationEnd();
    if (Ref<Controller> controller = std::move(pFireRateController)) {
        controller->Dispose();
    }
    mChunkManager.reset();
    WeaponBehavior::OnDispose();
}

// Machine guns.

MachineGunWeaponBehavior::MachineGunWeaponBehavior(bool isUserControlled)
    : RangeWeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MACHINE_GUN, isUserControlled) {}

// The barrel belongs to the model, so it is looked up again whenever a model is ready; a model
// without that node simply has no turning barrel.
void MachineGunWeaponBehavior::OnReady(const Ref<GameObject>& gameObject) {
    RangeWeaponBehavior::OnReady(gameObject);
    const Ref<Pivot3D> model = pWeapon ? pWeapon->referenceMesh() : nullptr;
    mBarrel = model ? model->getChildByName(ROTATE_DUMMY_NAME) : nullptr;
}

// Replaces the ranged update entirely: the controller runs only for the own robot, and releasing
// the trigger stops it at once instead of at the end of the clip.
void MachineGunWeaponBehavior::OnInnerUpdate(double time, double deltaTime) {
    if (pFireRateController && isUserControlled()) {
        Ref<Controller> controller = pFireRateController;
        if (controller->pState == Controller::STATE_FIRING) {
            if (const Ref<Pivot3D> barrel = mBarrel.lock(); barrel && pWeaponCatalogItem) {
                // Scaled by the time passed, so the speed does not depend on the frame rate: a
                // FireRate of 100 over 16 ms turns it by 100 * 0.005 * 16 = 8 degrees.
                barrel->rotateZ(pWeaponCatalogItem->FireRate * BARREL_TURN_FACTOR * lastDelta());
            }
        }
        // During a reload the input is passed over, so neither Fire() nor Stop() reaches the
        // controller then.
        const bool triggerable =
            controller->pState == Controller::STATE_IDLE || controller->pState == Controller::STATE_FIRING;
        if (pInputScheme && triggerable) {
            if (pInputScheme->pHit) {
                controller->Fire();
            } else {
                controller->Stop();
            }
        }
        controller->Update(time);
    }
    // Runs for other robots too, as ShowFireEffect() sets the timer on any robot. When no further
    // shot restarts it, the gun goes back to idle without a "reloaded" clip.
    if (mReloadTimer >= 0) {
        mReloadTimer -= deltaTime;
        if (mReloadTimer <= 0) {
            mReloadTimer = -1;
            playIdle();
        }
    }
}

void MachineGunWeaponBehavior::OnControllerStateChanged(int32_t state, int32_t previous) {
    if (!pWeapon || !pWeapon->pAnimationController) {
        return;
    }
    const Ref<MeshAnimationController>& animation = pWeapon->pAnimationController;
    // Idle is played only when coming from firing or from the end of a reload; other ways into
    // that state leave the current clip alone.
    if (state == Controller::STATE_IDLE &&
        (previous == Controller::STATE_FIRING || previous == Controller::STATE_RELOADED)) {
        animation->Idle(true);
    } else if (state == Controller::STATE_RELOADING) {
        animation->Reloading(false);
    } else if (state == Controller::STATE_FIRING) {
        animation->Play("fire_1", MeshAnimationController::MODE_STOP);
    }
}

// Flame throwers.

FlameThrowerWeaponBehavior::FlameThrowerWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_FLAME_THROWER, isUserControlled) {}

void FlameThrowerWeaponBehavior::ShowFireEffect() {
    changeState(PARTICLE_STATE_FIRING);
}

void FlameThrowerWeaponBehavior::StopFireEffect(bool force) {
    // A forced stop skips both the wait and the fade and goes straight to idle.
    changeState(force ? PARTICLE_STATE_IDLE : PARTICLE_STATE_WAITING_TO_START_FADE_OUT);
}

// The one place where the state changes. It ignores a repeated state, and after disposal every
// request, so a late report cannot revive the flame. Entering the wait before the fade only
// records the time: flame, sound and clip go on unchanged.
void FlameThrowerWeaponBehavior::changeState(int32_t state) {
    if (state == mParticleState || mParticleState == PARTICLE_STATE_DISPOSED) {
        return;
    }
    Ref<FlameThrowerWeaponBehavior> self(this);
    const int32_t previous = mParticleState;
    // This is the time of the previous update, the same clock that OnInnerUpdate compares with.
    mStateChangeTime = lastUpdateTime();
    if (state == PARTICLE_STATE_IDLE) {
        goIdle();
    } else if (state == PARTICLE_STATE_FADE_OUT) {
        // The sound and the comic end as the fade begins; only the flame itself shrinks away.
        disposeSound();
        mScale = 1;
        removeComicEffect();
    } else if (state == PARTICLE_STATE_FIRING) {
        startFiring(previous);
    }
    // Set last, so the helpers above still run under the old state.
    mParticleState = state;
}

// Leaves the flame paused, detached, rewound and back at full scale, so the next start does not
// inherit the shrunken size of a fade.
void FlameThrowerWeaponBehavior::goIdle() {
    disposeSound();
    if (const Ref<IParticleHandler>& handler = mParticleHandler) {
        handler->pause();
        detachFlame();
        handler->setTime(0);
        handler->setScale(1);
    }
    playWeaponClip(ANIM_IDLE);
    removeComicEffect();
}

void FlameThrowerWeaponBehavior::startFiring(int32_t previous) {
    // Firing again during the wait finds the loop still playing and keeps it, so the sound does
    // not start over.
    if (!mSound3D && pWeapon) {
        mSound3D = PlayShotSound(bulletItem(), *pWeapon, true);
    }
    // Only a flame that was out or fading is restarted. One that was merely waiting to fade still
    // burns at full size and goes on without a visible break.
    if (previous == PARTICLE_STATE_IDLE || previous == PARTICLE_STATE_FADE_OUT) {
        mScale = 1;
        if (const Ref<IParticleHandler>& handler = mParticleHandler) {
            handler->setScale(1);
            attachFlame();
            handler->setTime(0);
            handler->setVisible(true);
            handler->start();
        }
        showComicEffect();
    }
    playWeaponClip(FIRE_ANIM);
}

void FlameThrowerWeaponBehavior::attachFlame() {
    const Ref<IParticleHandler>& handler = mParticleHandler;
    if (handler && pWeapon && !pWeapon->pShotPoints().empty()) {
        handler->particlePivot()->setParent(pWeapon->pShotPoints().front());
    }
}

// Only takes the flame out of the scene; the emitter is kept for the next burst.
void FlameThrowerWeaponBehavior::detachFlame() {
    if (const Ref<IParticleHandler>& handler = mParticleHandler) {
        handler->particlePivot()->removeFromParent();
    }
}

void FlameThrowerWeaponBehavior::showComicEffect() {
    if (isUserControlled() && pWeapon && !mComicEffect) {
        mComicEffect = ShowOnlineComic(bulletItem(), *pWeapon);
    }
}

void FlameThrowerWeaponBehavior::removeComicEffect() {
    if (Ref<CustomComicMesh> comic = std::move(mComicEffect)) {
        comic->RemoveMe();
    }
}

void FlameThrowerWeaponBehavior::disposeSound() {
    if (Ref<Sound3D> sound = std::move(mSound3D)) {
        sound->Dispose();
    }
}

void FlameThrowerWeaponBehavior::playWeaponClip(const char* clip) {
    if (pWeapon && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Play(clip, MeshAnimationController::MODE_LOOP);
    }
}

void FlameThrowerWeaponBehavior::OnInnerUpdate(double /*time*/, double /*deltaTime*/) {
    Ref<FlameThrowerWeaponBehavior> self(this);
    if (mParticleState == PARTICLE_STATE_WAITING_TO_START_FADE_OUT) {
        // The wait bridges short gaps between fire reports, since ShowFireEffect() within it
        // returns to firing before any fade.
        if (lastUpdateTime() - mStateChangeTime >= WAIT_TIME_TO_FADE) {
            changeState(PARTICLE_STATE_FADE_OUT);
        }
    } else if (mParticleState == PARTICLE_STATE_FADE_OUT) {
        // Shrinks once per update; FLAME_OUT_SCALE ends the fade before the flame gets too small
        // to matter.
        mScale *= FLAME_FADE_FACTOR;
        if (const Ref<IParticleHandler>& handler = mParticleHandler) {
            handler->setScale(mScale);
        }
        if (mScale < FLAME_OUT_SCALE) {
            changeState(PARTICLE_STATE_IDLE);
        }
    }
    if (!pWeapon) {
        return;
    }
    if (mComicEffect) {
        FollowWeapon(*mComicEffect, *pWeapon);
    }
    if (mSound3D) {
        FollowWithSound(*mSound3D, *pWeapon);
    }
    // The shake is renewed in each update of the burst, but not during the wait or the fade.
    if (mParticleState == PARTICLE_STATE_FIRING && isUserControlled()) {
        shakeCamera();
    }
}

// May run again when the weapon's model changes. The emitter is made only once, and a burning
// flame is hung on the new model's first shot point.
void FlameThrowerWeaponBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    if (!pWeapon || pWeapon->pShotPoints().empty()) {
        return;
    }
    if (!mParticleEmmiter) {
        mParticleEmmiter =
            ParticleManager::GetInstance()->SpawnParticleOn(pWeapon->pShotPoints().front(), FLAME_PARTICLE, false);
        mParticleHandler = mParticleEmmiter ? mParticleEmmiter->handler() : nullptr;
    }
    // Spawning puts the emitter on the shot point, so an idle weapon must take it off again.
    if (mParticleState == PARTICLE_STATE_IDLE) {
        if (const Ref<IParticleHandler>& handler = mParticleHandler) {
            handler->pause();
            handler->setTime(0);
            detachFlame();
        }
        playWeaponClip(ANIM_IDLE);
    } else {
        // Firing was asked for before this model was ready, so the flame and the clip are brought
        // in line with the state.
        attachFlame();
        playWeaponClip(FIRE_ANIM);
    }
}

void FlameThrowerWeaponBehavior::OnDispose() {
    // Set first, so that changeState() refuses whatever the clean-up below may trigger.
    mParticleState = PARTICLE_STATE_DISPOSED;
    mParticleHandler = nullptr;
    if (Ref<IParticleRenderer> emitter = std::move(mParticleEmmiter)) {
        ParticleManager::GetInstance()->RemoveParticle(emitter);
    }
    removeComicEffect();
    disposeSound();
    // Comes last, because it drops the weapon and clears its shot points of particles.
    WeaponBehavior::OnDispose();
}

// Melee weapons.

MeleeWeaponBehavior::MeleeWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MELEE, isUserControlled) {}

void MeleeWeaponBehavior::OnInitialize() {
    WeaponBehavior::OnInitialize();
    if (!pWeapon || !pWeaponCatalogItem) {
        return;
    }
    // Blocks other animations on the controller for as long as this weapon is used, so that they
    // do not interrupt a swing.
    if (pWeapon->pAnimationController) {
        pWeapon->pAnimationController->setBlockOtherAnimations(true);
    }
    // Counted in the skin's own group, as skins may differ in the number of their swings.
    mFireAnimationCount =
        AnimationsNamed(SkinAnimationGroup(*pWeapon, *pWeaponCatalogItem), MeshAnimationNode::LABEL_FIRE);
}

void MeleeWeaponBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    // The model came in, or changed, during an attack, so a swing is started on the new one.
    if (mFiring) {
        nextSwing();
    } else if (pWeapon && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true, true);
    }
}

void MeleeWeaponBehavior::ShowFireEffect() {
    // Reports during a running attack are ignored; a new swing needs a StopFireEffect() in
    // between.
    if (!mFiring) {
        mFiring = true;
        nextSwing();
    }
}

void MeleeWeaponBehavior::nextSwing() {
    if (!pWeapon) {
        return;
    }
    // Goes through the clips in turn: with three it plays 1, 2, 3 and 1 again. With a count of 0
    // the number stays at 1.
    ++mFireAnimationIndex;
    if (mFireAnimationIndex > mFireAnimationCount) {
        mFireAnimationIndex = 1;
    }
    if (pWeapon->pAnimationController) {
        // Drops the listener left by the last stop, or the end of this new swing would be taken
        // for the end of the old one.
        stopWaiting();
        pWeapon->pAnimationController->Play(ANIM_FIRE_PREFIX + std::to_string(mFireAnimationIndex),
                                            MeshAnimationController::MODE_STOP);
    }
    const Ref<BulletCatalogItemValueObject>& bullet = bulletItem();
    if (!bullet) {
        return;
    }
    PlayShotSound(bullet, *pWeapon, false);
    if (!bullet->ParticleViewId.empty() && !pWeapon->pShotPoints().empty()) {
        ParticleManager::GetInstance()->SpawnParticleOn(pWeapon->pShotPoints().front(), bullet->ParticleViewId, true);
    }
    if (!isUserControlled()) {
        return;
    }
    if (!bullet->ComicEffect.empty() && !bullet->ComicMesh.empty()) {
        Vec3 position;
        Vec3 side;
        WeaponFrame(*pWeapon, position, side);
        // The comic appears on either side of the weapon with about equal chance.
        if (Uniform() <= 0.5) {
            side = Vec3(-side.x, -side.y, -side.z);
        }
        // The offsets lie from 5 up to 8 to the side and from 5 up to 15 in height. A draw of 0.5
        // for each gives 6.5 and 10.
        const double a = 5 + 3 * Uniform();
        const double b = 5 + 3 * Uniform();
        const double c = 5 + 10 * Uniform();
        ShowComicEffect(bullet->ComicEffect, bullet->ComicMesh, position.x + side.x * a, position.y + c,
                        position.z + side.z * b);
    }
    shakeCamera();
}

// Ends the attack but not the swing: a fire clip still in hand goes on, and onAnimationCompleted()
// then turns to idle. `force` makes no difference here.
void MeleeWeaponBehavior::StopFireEffect(bool /*force*/) {
    if (!mFiring) {
        return;
    }
    mFiring = false;
    if (!pWeapon || !pWeapon->pAnimationController) {
        return;
    }
    if (CurrentClip(*pWeapon).find(MeshAnimationNode::LABEL_FIRE) != std::string_view::npos) {
        // The swing in hand finishes first.
        mWaiting = true;
        pWeapon->pAnimationController->pAnimationCompletedSignal->add(
            Bind(this, &MeleeWeaponBehavior::onAnimationCompleted));
    } else {
        pWeapon->pAnimationController->Idle(true);
    }
}

void MeleeWeaponBehavior::onAnimationCompleted() {
    // The signal may also report other clips; only the end of a fire clip counts, and until then
    // the listener stays.
    if (!pWeapon || CurrentClip(*pWeapon).find(MeshAnimationNode::LABEL_FIRE) == std::string_view::npos) {
        return;
    }
    Ref<MeleeWeaponBehavior> self(this);
    stopWaiting();
    // If an attack has begun again in the meantime, its own clip must not be replaced by idle.
    if (!mFiring && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true);
    }
}

void MeleeWeaponBehavior::stopWaiting() {
    if (!mWaiting) {
        return;
    }
    mWaiting = false;
    if (pWeapon && pWeapon->pAnimationController && pWeapon->pAnimationController->pAnimationCompletedSignal) {
        pWeapon->pAnimationController->pAnimationCompletedSignal->remove(
            Bind(this, &MeleeWeaponBehavior::onAnimationCompleted));
    }
}

void MeleeWeaponBehavior::OnDispose() {
    // Needs the weapon to reach its signal, so it precedes the base disposal.
    stopWaiting();
    WeaponBehavior::OnDispose();
}

// Continuous melee weapons.

ContinuousMeleeWeaponBehavior::ContinuousMeleeWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MELEE_CONTINUOS, isUserControlled) {}

void ContinuousMeleeWeaponBehavior::OnInitialize() {
    WeaponBehavior::OnInitialize();
    if (!pWeapon || !pWeaponCatalogItem) {
        return;
    }
    if (pWeapon->pAnimationController) {
        pWeapon->pAnimationController->setBlockOtherAnimations(true);
    }
    // Counts the looping clips, and the same number then picks both the opening attack clip and
    // its loop.
    mAttackAnimationCount =
        AnimationsNamed(SkinAnimationGroup(*pWeapon, *pWeaponCatalogItem), MeshAnimationNode::LABEL_ATTACK_LOOP);
}

void ContinuousMeleeWeaponBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    if (mFiring) {
        nextAttack();
    } else if (pWeapon && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true, true);
    }
}

void ContinuousMeleeWeaponBehavior::ShowFireEffect() {
    if (!mFiring) {
        mFiring = true;
        nextAttack();
    }
}

// Plays the opening clip once and waits for its end, at which onAnimationCompleted() goes over to
// the loop of the same number. The sound and the comic start with the first attack and are kept if
// this runs again for a new model.
void ContinuousMeleeWeaponBehavior::nextAttack() {
    if (!pWeapon) {
        return;
    }
    ++mAttackAnimationIndex;
    // Wraps around as for single swings, so each new attack takes the next pair of clips.
    if (mAttackAnimationIndex > mAttackAnimationCount) {
        mAttackAnimationIndex = 1;
    }
    if (pWeapon->pAnimationController) {
        // The flag keeps the handler from being added twice when a new model restarts the attack.
        if (!mWaiting) {
            mWaiting = true;
            pWeapon->pAnimationController->pAnimationCompletedSignal->add(
                Bind(this, &ContinuousMeleeWeaponBehavior::onAnimationCompleted));
        }
        pWeapon->pAnimationController->Play(ANIM_ATTACK_PREFIX + std::to_string(mAttackAnimationIndex),
                                            MeshAnimationController::MODE_STOP);
    }
    if (!mLoopingSound) {
        mLoopingSound = PlayShotSound(bulletItem(), *pWeapon, true);
    }
    // Kept in a field, as the effect lasts for the whole attack and has to follow the weapon.
    if (isUserControlled() && !mComicEffect) {
        mComicEffect = ShowOnlineComic(bulletItem(), *pWeapon);
    }
}

void ContinuousMeleeWeaponBehavior::onAnimationCompleted() {
    if (!pWeapon || !pWeapon->pAnimationController) {
        return;
    }
    Ref<ContinuousMeleeWeaponBehavior> self(this);
    // Stops listening before the loop is started, so the loop's own ends do not come back here and
    // start it again.
    stopWaiting();
    // Something other than an attack clip ended: go idle if the attack is over, else leave the
    // clip as it is.
    if (CurrentClip(*pWeapon).find(MeshAnimationNode::LABEL_ATTACK) == std::string_view::npos) {
        if (!mFiring) {
            pWeapon->pAnimationController->Idle(true);
        }
        return;
    }
    pWeapon->pAnimationController->Play(ANIM_ATTACK_LOOP_PREFIX + std::to_string(mAttackAnimationIndex),
                                        MeshAnimationController::MODE_LOOP);
}

void ContinuousMeleeWeaponBehavior::stopWaiting() {
    if (!mWaiting) {
        return;
    }
    mWaiting = false;
    if (pWeapon && pWeapon->pAnimationController && pWeapon->pAnimationController->pAnimationCompletedSignal) {
        pWeapon->pAnimationController->pAnimationCompletedSignal->remove(
            Bind(this, &ContinuousMeleeWeaponBehavior::onAnimationCompleted));
    }
}

// Unlike a single swing, the attack breaks off at once, with `force` or without.
void ContinuousMeleeWeaponBehavior::StopFireEffect(bool /*force*/) {
    if (!mFiring) {
        return;
    }
    mFiring = false;
    // Removed before idle is played, so the end of the opening clip can no longer start the loop.
    stopWaiting();
    if (pWeapon && pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true);
    }
    removeComicEffect();
    if (Ref<Sound3D> sound = std::move(mLoopingSound)) {
        sound->Dispose();
    }
}

void ContinuousMeleeWeaponBehavior::removeComicEffect() {
    if (Ref<CustomComicMesh> comic = std::move(mComicEffect)) {
        comic->RemoveMe();
    }
}

void ContinuousMeleeWeaponBehavior::OnInnerUpdate(double /*time*/, double /*deltaTime*/) {
    if (!pWeapon) {
        return;
    }
    // Both the comic and the sound are moved here in each update, as neither is attached to the
    // weapon.
    if (mComicEffect) {
        FollowWeapon(*mComicEffect, *pWeapon);
    }
    if (mLoopingSound) {
        FollowWithSound(*mLoopingSound, *pWeapon);
    }
    if (mFiring && isUserControlled()) {
        shakeCamera();
    }
}

// Takes down by itself what StopFireEffect() would, but plays no idle clip, as the weapon is about
// to be dropped.
void ContinuousMeleeWeaponBehavior::OnDispose() {
    removeComicEffect();
    if (Ref<Sound3D> sound = std::move(mLoopingSound)) {
        sound->Dispose();
    }
    stopWaiting();
    WeaponBehavior::OnDispose();
}

}  // namespace tl
