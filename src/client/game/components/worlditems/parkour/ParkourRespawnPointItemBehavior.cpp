/*
 * Runs a parkour checkpoint that is lit or dark, with at most one lit when ToggleOnly makes the
 * choice. A change of mToggled starts an activation or deactivation state, whose diamond tween
 * leads on to the resting state held in mNextState. Entering a state sets halo, base colour and
 * diamond together, but only once OnReady has found the model; before that the state is merely
 * recorded. In client test mode the checkpoint also watches for the own robot and lights itself
 * when it comes within range.
 */
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

/// The checkpoints of a world, copied out of the shared list that every search refills.
std::vector<Ref<ParkourRespawnPointItemBehavior>> CheckpointsOf(const Ref<GameObject>& world) {
    std::vector<Ref<ParkourRespawnPointItemBehavior>> checkpoints;
    // No world gives an empty list, so the toggling functions then do nothing.
    if (!world) {
        return checkpoints;
    }
    for (const Ref<Behavior>& behavior : world->GetBehaviorList<ParkourRespawnPointItemBehavior>(true)) {
        if (auto checkpoint = As<ParkourRespawnPointItemBehavior>(behavior)) {
            checkpoints.push_back(std::move(checkpoint));
        }
    }
    return checkpoints;
}

}  // namespace

ParkourRespawnPointItemBehavior::ParkourRespawnPointItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_PARKOUR_RESPAWN_POINT) {}

void ParkourRespawnPointItemBehavior::ToggleOnly(const Ref<GameObject>& world,
                                                 const ParkourRespawnPointItemBehavior* lit) {
    // A null lit turns all of the world's checkpoints off. One that already has the wanted value
    // is left alone by setToggled, so lighting the same checkpoint twice does not replay its
    // sound.
    for (const Ref<ParkourRespawnPointItemBehavior>& checkpoint : CheckpointsOf(world)) {
        checkpoint->setToggled(checkpoint.get() == lit);
    }
}

void ParkourRespawnPointItemBehavior::ToggleAtCell(const Ref<GameObject>& world, int32_t x, int32_t y, int32_t z) {
    // If no checkpoint stands at the cell, all of them go dark.
    for (const Ref<ParkourRespawnPointItemBehavior>& checkpoint : CheckpointsOf(world)) {
        checkpoint->setToggled(checkpoint->IsAtCell(x, y, z));
    }
}

bool ParkourRespawnPointItemBehavior::IsAtCell(int32_t x, int32_t y, int32_t z) const {
    const Ref<VoxelMeshObject> placed = mesh();
    // Compares the grid cell of the placed item, not its world position; an item without a mesh or
    // value object matches no cell.
    return placed && placed->pVO && placed->pVO->GridX == x && placed->pVO->GridY == y && placed->pVO->GridZ == z;
}

void ParkourRespawnPointItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    const double range = mCatalogItem ? mCatalogItem->GetPropertyAsNumber(RANGE_PROPERTY) : 0;
    // Kept squared so that the distance check needs no square root: a range of 5 is stored as 25.
    mRangeSquared = range * range;
}

void ParkourRespawnPointItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    // Without a model mModelReady stays false, so toggling still works but changes nothing to be
    // seen.
    if (!model) {
        return;
    }
    mDiamond = As<Mesh3D>(model->getChildByName(DIAMOND_NODE));
    if (const Ref<Mesh3D> base = As<Mesh3D>(model->getChildByName(BASE_NODE));
        base && !base->surfaces.empty() && base->surfaces[0]->material) {
        // A copy of its own, on a surface of its own (the checkpoints share their model's surfaces), so that one lit
        // checkpoint colours no other.
        const Ref<Material3D> own = base->surfaces[0]->material->clone();
        // The surface is replaced before the material is assigned; the other way round, the new
        // material would land on the surface that the other checkpoints use.
        base->surfaces[0] = base->surfaces[0]->clone();
        base->surfaces[0]->material = own;
        if (const Ref<Shader3D> layered = As<Shader3D>(own)) {
            mBaseFilter = layered->filter<ColorFilter>();
            if (!mBaseFilter) {
                mBaseFilter = New<ColorFilter>();
                layered->addFilter(mBaseFilter);
            }
        }
    }
    if (mDiamond) {
        // A random start angle keeps neighbouring diamonds from turning in step.
        mDiamondYaw = RandomCustom::NumberBetween(0, MAX_START_YAW);
        mDiamond->setRotation(0, mDiamondYaw, 0);
    }
    mModelReady = true;
    // Goes straight to a resting state, so a checkpoint toggled before its model came appears lit
    // without the animation. Forced, because mState may already hold this state from a time when
    // nothing could be drawn.
    enterState(mToggled ? STATE_ACTIVE : STATE_IDLE, true);
}

void ParkourRespawnPointItemBehavior::setToggled(bool value) {
    // Only a real change may start the sound and the tween.
    if (value == mToggled) {
        return;
    }
    mToggled = value;
    if (value) {
        Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_CRYSTAL_ACTIVATE());
        enterState(STATE_ACTIVATION);
    } else {
        enterState(STATE_DEACTIVATION);
    }
}

void ParkourRespawnPointItemBehavior::enterState(int32_t state, bool force) {
    if (state == mState && !force) {
        return;
    }
    // The tween of the state being left goes first, so that two tweens do not scale the diamond at
    // once. A toggle during an animation therefore starts the opposite one from its own fixed
    // size.
    disposeTween();
    mState = state;
    mNextState = STATE_NONE;
    // mState is already recorded here; OnReady draws the matching resting state later.
    if (!mModelReady) {
        return;
    }
    switch (state) {
    case STATE_IDLE:
        showHalo();
        setBaseColor(DEFAULT_COLOR);
        scaleDiamond(1, 1);
        break;
    case STATE_ACTIVATION:
        // Must be set before scaleDiamond, which without a diamond moves on to mNextState at once.
        mNextState = STATE_ACTIVE;
        removeHalo();
        setBaseColor(ACTIVE_COLOR);
        scaleDiamond(1, DIAMOND_SMALL);
        break;
    case STATE_ACTIVE:
        removeHalo();
        setBaseColor(ACTIVE_COLOR);
        scaleDiamond(DIAMOND_SMALL, DIAMOND_SMALL);
        if (mDiamond) {
            // Has to come after scaleDiamond, which shows the diamond again.
            mDiamond->hide();
        }
        break;
    case STATE_DEACTIVATION:
        mNextState = STATE_IDLE;
        showHalo();
        setBaseColor(DEFAULT_COLOR);
        scaleDiamond(DIAMOND_SMALL, 1);
        break;
    default:
        break;
    }
}

void ParkourRespawnPointItemBehavior::scaleDiamond(double from, double to) {
    if (!mDiamond) {
        // Without a diamond there is nothing to wait for.
        if (mNextState != STATE_NONE) {
            // The recursion is one step deep: activation goes to active and deactivation to idle,
            // and both of these leave mNextState at STATE_NONE.
            enterState(mNextState);
        }
        return;
    }
    // The active state leaves the diamond hidden, so a deactivation has to bring it back before it
    // grows.
    mDiamond->show();
    // Resting states pass equal sizes: the scale is set at once and no tween runs.
    if (from == to) {
        mDiamond->setScale(to, to, to);
        return;
    }
    mDiamond->setScale(from, from, from);
    Ref<TweenBase> tween =
        TweenScale3D::Create()->Tween(mDiamond, from, to, DIAMOND_TWEEN_MS, &EasingFunctionLinear::Lerp);
    // The callback holds the checkpoint weakly, so a running tween neither keeps it alive nor
    // calls into one that is gone.
    Weak<ParkourRespawnPointItemBehavior> weak(Ref<ParkourRespawnPointItemBehavior>(this));
    tween->OnComplete(ITweenable::CompleteCallback([weak](const Value&) {
        if (const Ref<ParkourRespawnPointItemBehavior> checkpoint = weak.lock()) {
            checkpoint->onTweenEnded();
        }
    }));
    // Stored before the start, so that if the tween ended inside Start, onTweenEnded would clear
    // the member and no finished tween would be left in it.
    mTween = tween;
    tween->Start();
}

void ParkourRespawnPointItemBehavior::onTweenEnded() {
    // Cleared first: enterState below disposes mTween, and would otherwise dispose this tween from
    // within its own completion callback.
    mTween = nullptr;
    if (mState == STATE_ACTIVE && mDiamond) {
        mDiamond->hide();
    }
    if (mNextState != STATE_NONE) {
        enterState(mNextState);
    }
}

void ParkourRespawnPointItemBehavior::setBaseColor(uint32_t color) {
    if (mBaseFilter) {
        mBaseFilter->setColor(color);
    }
}

void ParkourRespawnPointItemBehavior::showHalo() {
    // Deactivation and the idle state after it both come here, so an existing halo is kept and not
    // built twice.
    if (!mHalo) {
        mHalo = New<HaloMesh>(true);
        mHalo->Load(HALO_MODEL);
        KorvaneRendererAlphaList::GetInstance()->Add(mHalo);
        if (const Ref<VoxelMeshObject> placed = mesh()) {
            Vec3 at;
            placed->getPosition(at, false);
            mHalo->setPosition(at.x, at.y, at.z);
        }
    }
    // The halo of a dark checkpoint has the active colour, while its base has the default one.
    mHalo->SetColor(ACTIVE_COLOR);
}

void ParkourRespawnPointItemBehavior::removeHalo() {
    if (Ref<HaloMesh> halo = std::exchange(mHalo, nullptr)) {
        // Taken off the renderer's list before disposal, so the list holds no dead mesh.
        KorvaneRendererAlphaList::GetInstance()->Remove(halo);
        halo->Dispose();
    }
}

void ParkourRespawnPointItemBehavior::OnUpdate(double time, double deltaTime) {
    if (mHalo) {
        mHalo->Update(time, deltaTime);
    }
    if (mDiamond) {
        Vec3 at;
        // x and z are read back and kept; only the height follows the sine, swinging by
        // DIAMOND_BOB above and below DIAMOND_HEIGHT.
        mDiamond->getPosition(at);
        mDiamond->setPosition(at.x, DIAMOND_HEIGHT + DIAMOND_BOB * std::sin(time * DIAMOND_BOB_SPEED), at.z);
        mDiamondYaw += DIAMOND_SPIN;
        mDiamond->setRotation(0, mDiamondYaw, 0);
    }
    // A lit checkpoint stops looking, and starts again once another one has turned it off.
    if (mClientTestMode && !mToggled) {
        checkOwnRobotNearby(deltaTime);
    }
}

void ParkourRespawnPointItemBehavior::checkOwnRobotNearby(double deltaTime) {
    mCheckCountdown -= deltaTime;
    if (mCheckCountdown > 0) {
        return;
    }
    // Restarted before the scene is checked, so a scene without a robot is also asked only once
    // per interval.
    mCheckCountdown = CHECK_INTERVAL_MS;
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pRemoteRobotController || !scene->pMainUserRobot) {
        return;
    }
    const Vec3 robot = scene->pMainUserRobot->position();
    const double dx = robot.x - pWorldX;
    const double dy = robot.y - pWorldY;
    const double dz = robot.z - pWorldZ;
    // The distance counts height too, and the edge belongs to the range: an offset of (1, 2, 2)
    // gives 9 and is reached with a range of 3.
    if (dx * dx + dy * dy + dz * dz <= mRangeSquared) {
        // Goes through the whole arena and not just setToggled, so that the checkpoint lit before
        // turns dark.
        ToggleOnly(mArena.lock(), this);
    }
}

void ParkourRespawnPointItemBehavior::disposeTween() {
    // The member is emptied before the disposal, so nothing called from there finds the old tween.
    if (Ref<TweenBase> tween = std::exchange(mTween, nullptr)) {
        tween->Dispose();
    }
}

void ParkourRespawnPointItemBehavior::OnDispose() {
    removeHalo();
    disposeTween();
    mDiamond = nullptr;
    mBaseFilter = nullptr;
    // With the flag down, a toggle that still arrives only records its state and builds no new
    // halo or tween.
    mModelReady = false;
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
