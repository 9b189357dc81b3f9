/*
 * Turns a held press into requests to start and stop the laser, sent through the mining scene's
 * context. A press is only noted at first; OnUpdate starts it after a short delay, and StartAt
 * casts a ray from the camera, checks the block it meets and sends the request. When a block is
 * reported broken, a press still held schedules another start at the latest pointer position. The
 * mouse version feeds this from gesture callbacks, the touch version by polling the hit button
 * each update. Three states are kept apart: a start that is pending, a block being mined and a
 * press still down.
 */
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

namespace tl {
namespace {

/// One cast shared by every bot: only the own bot casts, and never twice in a frame.
Ref<VoxelRayCastResult>& SharedHit() {
    // Each cast overwrites this one object, so StartAt copies what it needs into fields and no
    // reference to the hit may be kept for later.
    static Ref<VoxelRayCastResult> hit = New<VoxelRayCastResult>();
    return hit;
}

// Stays squared to save the root, so it must be compared with a squared limit. Offsets of 147, 196
// and 0 give 21609 + 38416 = 60025, exactly MINING_CANCEL_DISTANCE.
double SquaredDistance(const Vec3& from, double x, double y, double z) {
    const double dx = x - from.x;
    const double dy = y - from.y;
    const double dz = z - from.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

MiningBotVoxelClickBehaviorBase::MiningBotVoxelClickBehaviorBase() : Behavior(BehaviorType::MINING_BOT_VOXEL_CLICK) {}

void MiningBotVoxelClickBehaviorBase::OnInitialize() {
    const auto& parameters = CatalogsModel::pGameParameters;
    // Read once. Without the parameters the reach is 0, and countsAsTarget then turns down any hit
    // farther away than that.
    mMaxDistance = parameters ? parameters->pEasyCreatorValidDistance : 0;
}

void MiningBotVoxelClickBehaviorBase::ReInitialize() {
    // Set before the lookups, so OnUpdate does not repeat them every frame when something is not
    // found. A missing shake or refusal behaviour stays null until the next call, and the code
    // that uses them checks for that.
    mInitialized = true;
    const Ref<MiningScene> scene = MiningScene::current();
    mShake =
        scene && scene->pCameraController
            ? As<CameraShakeBehavior>(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))
            : nullptr;
    const Ref<GameObject> bot = gameObject();
    mRefusals =
        bot ? As<MiningBotLootFullBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_LOOT_FULL)) : nullptr;
}

// Starts nothing by itself. mRequested marks the one pending start, while mMouseDown lasts until
// Release and decides whether another block follows.
void MiningBotVoxelClickBehaviorBase::PressAt(double x, double y, double time) {
    mPointerX = x;
    mPointerY = y;
    mRequested = true;
    mMouseDown = true;
    mPressTime = time;
}

void MiningBotVoxelClickBehaviorBase::MoveTo(double x, double y) {
    mPointerX = x;
    mPointerY = y;
    // Moving before the laser starts makes the press a drag, so the pending start is dropped.
    // While mining, the move only changes where the next block will be looked for.
    if (!pMining) {
        mRequested = false;
    }
}

void MiningBotVoxelClickBehaviorBase::OnUpdate(double time, double /*deltaTime*/) {
    if (!mInitialized) {
        ReInitialize();
    }
    // The delay leaves time for a drag or a quick release to cancel: a press at 1000 is still
    // waiting at 1075 and starts with the first update after that.
    if (mRequested && time - mPressTime > SWIPE_TIMER) {
        // Cleared before the attempt, so a press that meets no valid block is not tried again
        // every frame.
        mRequested = false;
        StartAt(mPointerX, mPointerY);
        PrepareMining();
    }
    // Leaves a pause between blocks: one broken at 2000 is followed by a new attempt in the first
    // update after 2350. This too is a single attempt; if it finds nothing, a new press is needed.
    if (mContinueTime != OFF && time - mContinueTime > CONTINUOS_TIMER) {
        mContinueTime = OFF;
        StartAt(mPointerX, mPointerY);
    }
    if (!pMining) {
        return;
    }
    const Ref<MiningScene> scene = MiningScene::current();
    if (scene && scene->pMainUserRobot) {
        Vec3 at;
        scene->pMainUserRobot->getPosition(at, false);
        // Measured from the player's robot, not from the bot, to the corner of the cell. Mining
        // ends at the limit itself as well as beyond it.
        if (SquaredDistance(at, mCellX, mCellY, mCellZ) >= MINING_CANCEL_DISTANCE) {
            EndTouch();
        }
    }
}

bool MiningBotVoxelClickBehaviorBase::countsAsTarget(const VoxelRayCastResult& hit) const {
    if (!hit.hit || hit.tileY < 0 || hit.distance > mMaxDistance) {
        return false;
    }
    if (hit.type >= ChunkConstants::VOXEL_TYPE_NORMAL) {
        return true;
    }
    // A cell taken by a placed item counts only when the item is a chest.
    const Ref<MiningScene> scene = MiningScene::current();
    return hit.type == ChunkConstants::VOXEL_TYPE_MESH && scene && scene->IsChestAt(hit.tileX, hit.tileY, hit.tileZ);
}

void MiningBotVoxelClickBehaviorBase::StartAt(double x, double y) {
    const Ref<MiningScene> scene = MiningScene::current();
    // A block already being mined is never replaced; it must end through EndTouch or Reset first.
    if (pMining || !scene || !scene->pCamera || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    ChunkManager& mine = *scene->pArena->pChunkManager;
    Vec3 origin;
    Vec3 direction;
    scene->pCamera->getPosition(origin, false);
    scene->pCamera->getPointDir(x, y, direction);
    const Ref<VoxelRayCastResult>& hit = SharedHit();
    mine.HitTest(origin, direction, RAY_LENGTH, 0, false, false, hit);
    if (!countsAsTarget(*hit)) {
        return;
    }
    // Written before the refusals below, so after a refused attempt these name the refused block.
    // Only pMining tells whether it is really being mined.
    pMiningTileX = hit->tileX;
    pMiningTileY = hit->tileY;
    pMiningTileZ = hit->tileZ;
    pFace = hit->face;
    mTileId = hit->type;
    // The colour is taken now because the crumbs are spawned after the block has been broken.
    mTileColor = mine.GetVoxelColorCaseInTile(hit->tileX, hit->tileY, hit->tileZ);
    Vec3 corner;
    mine.ToWorldPosition(hit->tileX, hit->tileY, hit->tileZ, &corner);
    mCellX = corner.x;
    mCellY = corner.y;
    mCellZ = corner.z;
    // Only crystals are refused for a full load; other blocks can still be mined. pMining is false
    // in all three refusals, so EndTouch sends no stop to the room but still clears the timers and
    // runs OnStopped.
    if (scene->IsMiningCrystal(hit->tileX, hit->tileY, hit->tileZ) && scene->IsLootFull()) {
        if (mRefusals) {
            mRefusals->OnAttemptToMineWhileFull();
        }
        EndTouch();
        return;
    }
    // Unlike the other two refusals, this one gives the player no sound or message.
    if (!scene->IsValidBlockHeight(hit->tileY, hit->face)) {
        EndTouch();
        return;
    }
    if (!scene->IsBlockTypeAllowed(hit->type)) {
        EndTouch();
        if (mRefusals) {
            mRefusals->OnAttemptToMineInvalidBlock();
        }
        return;
    }
    startShake();
    if (const Ref<MiningSceneContext> context = scene->miningContext()) {
        context->StartMining(pMiningTileX, pMiningTileY, pMiningTileZ, pFace);
    }
    // Set last, so every early return above leaves it false. From here on OnUpdate watches the
    // distance, and EndTouch has a laser to stop.
    pMining = true;
}

void MiningBotVoxelClickBehaviorBase::startShake() {
    if (!mShake) {
        return;
    }
    // Only one id is remembered, so an earlier shake must end before its id is overwritten, or it
    // could no longer be stopped by id.
    stopShake();
    mShakeId = mShake->Shake(SHAKE_AMOUNT, SHAKE_DURATION);
}

void MiningBotVoxelClickBehaviorBase::stopShake() {
    if (mShake && mShakeId != OFF) {
        mShake->ResetById(mShakeId);
    }
    // Forgetting the id makes a repeated call harmless, as when Reset is followed by OnDispose.
    mShakeId = OFF;
}

// Can be called at any time: the room hears of it only if a block was being mined, while OnStopped
// runs in every case. mMouseDown is left alone, so input code that sees the press end must also
// call Release; otherwise pressed() stays true.
void MiningBotVoxelClickBehaviorBase::EndTouch() {
    mRequested = false;
    mPressTime = 0;
    mContinueTime = OFF;
    if (pMining) {
        stopShake();
        if (const Ref<MiningScene> scene = MiningScene::current()) {
            if (const Ref<MiningSceneContext> context = scene->miningContext()) {
                context->StopMining();
            }
        }
        pMining = false;
    }
    OnStopped();
}

// Leaves the pending start, the continue timer and the held press as they are, which lets
// OnBlockMined carry on to another block. OnStopped is not run either.
void MiningBotVoxelClickBehaviorBase::Reset() {
    stopShake();
    pMining = false;
}

void MiningBotVoxelClickBehaviorBase::OnBlockMined(bool playSound) {
    Reset();
    if (playSound) {
        spawnCrumbs();
    }
    if (mMouseDown) {
        // OnUpdate compares this with its own time, so both must come from the same clock.
        mContinueTime = DeltaTime::GetTime();
    }
}

void MiningBotVoxelClickBehaviorBase::spawnCrumbs() const {
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog ? CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(mTileId)
                                          : nullptr;
    // Played before the scene is checked, so the break is heard even when there is no emitter for
    // crumbs. A block without a sound of its own gets the general one.
    Soma::GetInstance()->PlaySound(block && block->pRemoveSound ? block->pRemoveSound : SoundConfig::REMOVE_BLOCK());
    const Ref<MiningScene> scene = MiningScene::current();
    if (!scene || !scene->pEmitter || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    // A block that takes the player's colour crumbles in it, any other in its own crumbs' colour.
    uint32_t color = block ? block->GibColor : BaseMeshParticleSpawner::WHITE;
    // The sign is tested before the cast, since a colour of -1, meaning none, would turn into
    // 0xFFFFFFFF.
    if (block && block->GibColor == 0 && mTileColor >= 0) {
        color = static_cast<uint32_t>(mTileColor);
    }
    const int32_t grid = ToInt32(scene->pArena->pChunkManager->pVoxelsConfig->pGridSize);
    scene->pEmitter->SpawnIndividualParticlesAt(ToInt32(mCellX), ToInt32(mCellY), ToInt32(mCellZ), grid, color,
                                                GIB_AMOUNT, true);
}

void MiningBotVoxelClickBehaviorBase::OnDeactivated() {
    mContinueTime = OFF;
    // Without this, a block reported broken while the behaviour is switched off would schedule
    // another start.
    mMouseDown = false;
    EndTouch();
}

void MiningBotVoxelClickBehaviorBase::OnDispose() {
    // Must come before mShake is dropped, as the shake can only be ended through it.
    stopShake();
    mShake = nullptr;
    mRefusals = nullptr;
}

// The mouse.

void MiningBotVoxelClickThirdPersonBehavior::OnInitialize() {
    MiningBotVoxelClickBehaviorBase::OnInitialize();
    listen(true);
}

void MiningBotVoxelClickThirdPersonBehavior::listen(bool on) {
    // Keeps the callbacks from being added twice or removed twice, so OnDispose can call this
    // whatever happened before.
    if (on == mListening) {
        return;
    }
    mListening = on;
    const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
    // Bound anew on each call, so removal depends on two bindings of the same object and method
    // comparing equal.
    const auto tap = Bind(this, &MiningBotVoxelClickThirdPersonBehavior::onTap);
    const auto drag = Bind(this, &MiningBotVoxelClickThirdPersonBehavior::onDrag);
    const auto started = Bind(this, &MiningBotVoxelClickThirdPersonBehavior::onTapStarted);
    if (on) {
        controller->pTapGestureByState->Add(tap);
        controller->pTransformGestureThreeFingersByState->Add(drag);
        controller->pTapGestureByState->pGesture->tapStarted()->add(started);
    } else {
        controller->pTapGestureByState->Remove(tap);
        controller->pTransformGestureThreeFingersByState->Remove(drag);
        controller->pTapGestureByState->pGesture->tapStarted()->remove(started);
    }
}

void MiningBotVoxelClickThirdPersonBehavior::onTapStarted() {
    // The callbacks stay registered while the behaviour is inactive, so each of them has to check
    // this for itself.
    if (!pActive) {
        return;
    }
    const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
    const Ref<Gesture> tap = controller->pTapGestureByState->pGesture;
    // The tap hears of the touch before the drag does: a drag of more than one finger is no press.
    if (controller->pTransformGestureThreeFingersByState->pGesture->touchesCount() <= 1 && tap->touchesCount() == 1) {
        PressAt(tap->locationX, tap->locationY, DeltaTime::GetTime());
    }
}

void MiningBotVoxelClickThirdPersonBehavior::onTap(const Ref<Gesture>& /*gesture*/, const GestureState& state,
                                                   const GestureState& /*oldState*/) {
    if (!pActive) {
        return;
    }
    // States are shared constant objects, hence the comparison by address. A click released before
    // the delay has passed lands here with its start still pending, and EndTouch drops it, so no
    // laser begins.
    if (&state == &GestureState::RECOGNIZED) {
        EndTouch();
        Release();
    } else if (&state == &GestureState::CHANGED) {
        DropPendingStart();
    }
}

void MiningBotVoxelClickThirdPersonBehavior::onDrag(const Ref<Gesture>& gesture, const GestureState& state,
                                                    const GestureState& /*oldState*/) {
    if (!pActive || !gesture) {
        return;
    }
    if (&state == &GestureState::CHANGED) {
        MoveTo(gesture->locationX, gesture->locationY);
    } else if (&state == &GestureState::ENDED || &state == &GestureState::FAILED) {
        // EndTouch stops the current block, and Release then keeps a late report of a broken block
        // from scheduling another.
        EndTouch();
        Release();
    }
}

void MiningBotVoxelClickThirdPersonBehavior::PrepareMining() {
    // Runs after refused starts too, hence the check. The setting then lasts from block to block,
    // because Reset does not run OnStopped; EndTouch reverses it.
    if (pMining) {
        hideMouse(false);
    }
}

void MiningBotVoxelClickThirdPersonBehavior::OnStopped() {
    hideMouse(true);
}

void MiningBotVoxelClickThirdPersonBehavior::hideMouse(bool hide) const {
    const Ref<MiningScene> scene = MiningScene::current();
    if (const auto desktop = scene ? As<InputSchemeBaseDesktop>(scene->pInputScheme) : nullptr) {
        desktop->SetHideMouse(hide);
    }
}

void MiningBotVoxelClickThirdPersonBehavior::OnDispose() {
    // The callbacks point at this object, so they are taken off before the rest is torn down.
    listen(false);
    MiningBotVoxelClickBehaviorBase::OnDispose();
}

// The touch screen.

void MiningBotVoxelClickFirstPersonBehavior::OnUpdate(double time, double deltaTime) {
    const Ref<MiningScene> scene = MiningScene::current();
    const bool held = scene && scene->pInputScheme && scene->pInputScheme->pHit;
    // Acts only when the button changes, by comparing it with pressed(). After a refusal pressed()
    // stays true, so the button must be let go and pushed again before another try.
    if (held && !pressed()) {
        const ScreenState* screen = ApplicationStateHandler::screen.get();
        // On a stage of 1280 by 720 this aims at 640, 360. The point is stored once per press, but
        // the ray is cast anew for each block, so turning the camera changes what is mined next.
        PressAt(screen ? screen->stageWidth / 2 : 0, screen ? screen->stageHeight / 2 : 0, time);
    } else if (!held && pressed()) {
        EndTouch();
        Release();
    }
    // Runs after the button is read, so a release in this frame cancels a pending start before it
    // can fire.
    MiningBotVoxelClickBehaviorBase::OnUpdate(time, deltaTime);
}

}  // namespace tl
