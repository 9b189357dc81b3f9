/*
 * Runs one chest from its placing to its despawn. AddChestAt makes the model and starts the load;
 * after that the state calls, the miner count and Open choose the clips, while Update compares the
 * own robot's distance with two limits to switch the claim button and the hum. Clips play only
 * once the model has its animation nodes, so the state is kept apart from them and the open clip
 * is caught up after loading. An opened chest counts down in Update and then has the scene's
 * handler remove it, which disposes it.
 */
#include "client/game/scenes/mining/chests/MiningChest.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/chests/MiningChestBeacon.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/ui/MiningChestDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "engine3d/Pivot3D.h"

namespace tl {

MiningChest::MiningChest(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z)
    : mX(x), mY(y), mZ(z), mScene(MiningScene::current()), mParent(parent) {}

void MiningChest::AddChestAt(const Vec3& position, int32_t type, int32_t minAmount,
                             ClassOf<BaseInteractionTooltip> tooltipClass) {
    mWorldPosition = position;
    pType = type;
    pMinAmount = minAmount;
    pPreviewId = PREVIEW_PREFIX + std::to_string(type);
    mTooltipClass = tooltipClass;
    mModel = New<AnimatedMesh>(MODEL_NAME, MODEL_LAYER);
    mModel->setPosition(position.x, position.y, position.z);
    if (const Ref<Pivot3D> parent = mParent.lock()) {
        parent->addChild(mModel);
    }
    // The listener is added before the load starts, so a model that finishes at once is not
    // missed.
    mModel->loaded()->add(Bind(this, &MiningChest::onModelLoaded));
    LoadAnimations();
    LoadMesh(type);
}

void MiningChest::LoadAnimations() {
    mModel->LoadAnimationsForNormalObject(ANIMATION_GROUP);
}

const char* MiningChest::ModelOf(int32_t type) {
    constexpr int32_t kinds = static_cast<int32_t>(std::size(MODELS));
    // Kinds count from 1 and the table from 0: kind 3 gives index 2, kind 0 is raised to 1 and
    // gives index 0, and kind 9 is lowered to 4 and gives index 3.
    return MODELS[std::clamp(type, 1, kinds) - 1];
}

void MiningChest::LoadMesh(int32_t type) {
    mModel->Load(ModelOf(type));
}

void MiningChest::onModelLoaded() {
    if (mDisposed || !mModel || !mModel->pIsLoaded) {
        return;
    }
    // A chest may be opened before its model is ready, when play does nothing; the open clip is
    // started here instead.
    if (mState == MiningChestsHandler::CHEST_STATE_OPENED) {
        play(OPEN_CLIP, false);
    }
}

bool MiningChest::animated() const {
    return mModel && mModel->pAnimationController && mModel->pAnimationController->nodeCount() > 0;
}

void MiningChest::play(const char* clip, bool looped) {
    if (animated()) {
        mModel->pAnimationController->Play(clip, looped ? MeshAnimationController::MODE_LOOP
                                                        : MeshAnimationController::MODE_STOP);
    }
}

// Returns false and leaves `out` untouched when the scene or the own robot is gone. The limits it
// is compared with are squares: 10000 stands for 100 units and 25600 for 160, the same as the
// hum's radius.
bool MiningChest::squaredDistanceToOwnRobot(double& out) const {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pMainUserRobot) {
        return false;
    }
    Vec3 robot;
    scene->pMainUserRobot->getPosition(robot, false);
    out = Utils::DistanceBetweenVector3D(mWorldPosition, robot);
    return true;
}

void MiningChest::Update(double, double deltaTime) {
    double squared = 0;
    // Without a robot to measure from, the button and the hum stay as they were, but the despawn
    // countdown below still runs.
    if (squaredDistanceToOwnRobot(squared)) {
        updateTooltip(squared);
        updateHum(squared);
    }
    if (mState != MiningChestsHandler::CHEST_STATE_OPENED) {
        return;
    }
    mDespawnLeft = ToInt32(mDespawnLeft - deltaTime);
    if (mDespawnLeft > 0) {
        return;
    }
    // Leaving the opened state first lets the countdown end only once.
    mState = MiningChestsHandler::CHEST_STATE_UNKNOWN;
    // RemoveChestAt drops the handler's references and disposes this chest, so one is held here to
    // keep the members valid until the displayer has been told.
    Ref<MiningChest> self(this);
    if (const Ref<MiningScene> scene = mScene.lock()) {
        if (scene->pChestHandler) {
            scene->pChestHandler->RemoveChestAt(mX, mY, mZ);
        }
        if (scene->pHud && scene->pHud->pChestDisplayer) {
            scene->pHud->pChestDisplayer->ChestFinished(mY);
        }
    }
}

void MiningChest::updateTooltip(double squaredDistance) {
    if (!pTitleTooltip) {
        return;
    }
    // The flag remembers which side of the limit the robot was on, so Enable and HideNow run on a
    // crossing and not on each update.
    if (!mTooltipVisible && squaredDistance < CHEST_TOOLTIP_DISTANCE) {
        mTooltipVisible = true;
        pTitleTooltip->Enable();
    } else if (mTooltipVisible && squaredDistance >= CHEST_TOOLTIP_DISTANCE) {
        mTooltipVisible = false;
        pTitleTooltip->HideNow();
    }
}

void MiningChest::updateHum(double squaredDistance) {
    if (mHum && squaredDistance >= SOUND_HINT_DISTANCE) {
        // The hum is stopped and forgotten out of range, so coming back starts a new one, unless
        // the loot has been claimed by then.
        stopHum();
    } else if (!mHum && squaredDistance < SOUND_HINT_DISTANCE && !mLootClaimed) {
        mHum = Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_TREASURE_HUM(), true, mWorldPosition.x,
                                                   mWorldPosition.y, mWorldPosition.z, SOUND_HINT_RADIUS);
    }
}

// The timers are set before the clip is chosen, because they must hold even when the model cannot
// play yet. The opening clip goes before the mined one, and the idle clip is played only for a
// closed chest without miners.
void MiningChest::SetOpeningState(int32_t state, int32_t duration) {
    mState = state;
    if (state == MiningChestsHandler::CHEST_STATE_OPENING) {
        mOpeningEnd = DeltaTime::pLastTime + duration;
    } else if (state == MiningChestsHandler::CHEST_STATE_CLOSED) {
        mOpeningEnd = -1;
    } else if (state == MiningChestsHandler::CHEST_STATE_OPENED) {
        mDespawnLeft = duration;
        if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pHud) {
            // The message shows whole seconds: 45500 ms gives "45", as the integer division drops
            // the rest.
            scene->pHud->EnqueueMessage(localize(OPENED_TITLE),
                                        localizeWithParams(OPENED_TEXT, {std::to_string(duration / 1000)}),
                                        OPENED_MESSAGE_MS);
        }
    }
    pOpening = state == MiningChestsHandler::CHEST_STATE_OPENING;
    if (!animated()) {
        return;
    }
    if (pOpening) {
        play(OPENING_CLIP, true);
    } else if (mMiners > 0) {
        play(MINED_CLIP, true);
    } else if (state == MiningChestsHandler::CHEST_STATE_CLOSED) {
        play(IDLE_CLIP, false);
    }
}

int32_t MiningChest::GetTimeToOpen() const {
    // If the clock stood at 10000 when an opening of 3000 ms began, the end is 13000, and at 11000
    // this gives 2000.
    return ToInt32(mOpeningEnd - DeltaTime::pLastTime);
}

void MiningChest::AddMiningUser() {
    if (!animated()) {
        return;
    }
    ++mMiners;
    // Only the first miner starts the clip, so others joining do not restart it; a chest that is
    // already opening keeps its opening clip.
    if (mMiners == 1 && !pOpening) {
        play(MINED_CLIP, true);
    }
    showBeacon();
}

void MiningChest::RemoveMiningUser() {
    if (!animated()) {
        return;
    }
    // The count stops at nothing, so that the next miner is seen again.
    if (mMiners == 0) {
        return;
    }
    --mMiners;
    // While the chest is opening, the last miner's leaving changes neither the clip nor the
    // beacon.
    if (mMiners == 0 && !pOpening) {
        play(IDLE_CLIP, false);
        hideBeacon();
    }
}

void MiningChest::showBeacon() {
    // The beacon is made for the first miner and kept when hidden, so that later miners bring back
    // the same one.
    if (!mBeacon) {
        mBeacon = New<MiningChestBeacon>(mModel);
    }
    KorvaneRendererAlphaList::GetInstance()->Add(mBeacon);
    mBeaconShown = true;
}

void MiningChest::hideBeacon() {
    if (mBeacon) {
        KorvaneRendererAlphaList::GetInstance()->Remove(mBeacon);
    }
    mBeaconShown = false;
}

void MiningChest::Open() {
    if (pIsOpened) {
        return;
    }
    pIsOpened = true;
    if (animated()) {
        play(OPEN_CLIP, false);
        mLootParticles = ParticleManager::GetInstance()->SpawnParticleAt(mWorldPosition.x, mWorldPosition.y,
                                                                         mWorldPosition.z, LOOT_PARTICLE, false);
    }
    // Only a chest that has had a beacon shows it again on opening; one that was never mined gets
    // none.
    if (mBeacon) {
        showBeacon();
    }
    OnChestOpened();
}

void MiningChest::OnChestOpened() {
    const Ref<Pivot3D> parent = mParent.lock();
    // Without a tooltip class the chest opens with no claim button, and an existing button is not
    // made twice.
    if (!mTooltipClass || !parent || pTitleTooltip) {
        return;
    }
    mTooltipPivot = New<Pivot3D>(TOOLTIP_PIVOT);
    mTooltipPivot->setPosition(mWorldPosition.x, mWorldPosition.y + TOOLTIP_PIVOT_HEIGHT, mWorldPosition.z);
    parent->addChild(mTooltipPivot);
    pTitleTooltip = mTooltipClass.create();
    pTitleTooltip->SetupAt(mX, mY, mZ, mTooltipPivot, localize(CLAIM_TEXT));
    TooltipManager::GetInstance()->AddTooltip(pTitleTooltip);
    // The button starts hidden with its flag to match; updateTooltip enables it once the robot is
    // near enough.
    pTitleTooltip->HideNow();
    mTooltipVisible = false;
}

void MiningChest::OnLootClaimed() {
    removeLootParticles();
    removeTooltip();
    hideBeacon();
    stopHum();
    // updateHum reads this flag; without it the hum would start again on the next update near the
    // chest.
    mLootClaimed = true;
}

void MiningChest::OverwriteDespawnTime(int32_t time) {
    mDespawnLeft = time;
}

void MiningChest::CopyRotationFrom(const Ref<VoxelComposition>& composition) {
    if (!mModel || !composition) {
        return;
    }
    // The model is set back to no rotation first, so that the composition's turns start from a
    // known pose.
    mModel->setRotation(0, 0, 0);
    Utils::RotateMeshByOrder(mModel, composition->pRotationOrder, composition->pRotX, composition->pRotY,
                             composition->pRotZ);
}

bool MiningChest::IsAtPosition(int32_t x, int32_t y, int32_t z) const {
    return x == mX && y == mY && z == mZ;
}

void MiningChest::stopHum() {
    if (Ref<Sound3D> hum = std::move(mHum)) {
        hum->Dispose();
    }
}

void MiningChest::removeLootParticles() {
    if (Ref<IParticleRenderer> particles = std::move(mLootParticles)) {
        ParticleManager::GetInstance()->RemoveParticle(particles);
    }
}

void MiningChest::removeTooltip() {
    if (Ref<BaseInteractionTooltip> tooltip = std::move(pTitleTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    mTooltipVisible = false;
}

void MiningChest::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before anything is released, so that a call coming back in during the teardown returns
    // at once.
    mDisposed = true;
    if (Ref<AnimatedMesh> model = std::move(mModel)) {
        model->loaded()->remove(Bind(this, &MiningChest::onModelLoaded));
        // The controller holds its model, which holds the controller: the pair would outlive the chest.
        if (Ref<MeshAnimationController> animations = std::exchange(model->pAnimationController, nullptr)) {
            animations->Dispose();
        }
        model->Dispose();
    }
    if (Ref<MiningChestBeacon> beacon = std::move(mBeacon)) {
        KorvaneRendererAlphaList::GetInstance()->Remove(beacon);
        beacon->Dispose();
    }
    mBeaconShown = false;
    // The button goes before the pivot that it was set up on.
    removeTooltip();
    if (Ref<Pivot3D> pivot = std::move(mTooltipPivot)) {
        pivot->removeFromParent();
        pivot->dispose();
    }
    removeLootParticles();
    stopHum();
}

}  // namespace tl
