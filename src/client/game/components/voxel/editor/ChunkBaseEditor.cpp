/*
 * Turns taps and drags on a voxel world into picks of cells and meshes and sends them out through
 * signals. Start binds world and camera and subscribes to the shared gesture controller; gesture
 * states then reach OnGestureStateChange, which casts rays for the touched point and runs the
 * plane, continuous and single picks. The ray casts reuse one voxel result and one mesh result, so
 * a listener that keeps a pick must copy it. Whether the press began on the grid is remembered
 * between calls and decides if later states count or are cancelled. Stop unsubscribes, and Dispose
 * also gives the signals back.
 */
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"

#include <algorithm>

#include <cmath>
#include <iterator>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/utils/Utils.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/picking/MouseCollision3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

namespace tl {
namespace {

// Left squared, since the callers just compare distances with each other or with a squared ray
// distance.
double SquaredDistance(const Vec3& from, double x, double y, double z) {
    const double dx = x - from.x;
    const double dy = y - from.y;
    const double dz = z - from.z;
    return dx * dx + dy * dy + dz * dz;
}

/// Whether a node is the other or lies below it.
bool IsUnder(const Pivot3D& node, const Pivot3D& ancestor) {
    if (&node == &ancestor) {
        return true;
    }
    for (Ref<Pivot3D> at = node.parent(); at; at = at->parent()) {
        if (at.get() == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

ChunkBaseEditor::ChunkBaseEditor(const Ref<EditorBaseItemSelector>& itemSelector, bool onlyFloorGrid)
    : pSingleVoxelSignal(VoxelSignal::getSignal()), pSingleMeshSignal(MeshSignal::getSignal()),
      pContinuousVoxelSignal(VoxelSignal::getSignal()), pContinuousMeshSignal(MeshSignal::getSignal()),
      pContinuousPlaneVoxelSignal(VoxelSignal::getSignal()), pGestureBegan(CustomSignal<>::getSignal()),
      pGestureChanged(CustomSignal<>::getSignal()), pGestureEnded(CustomSignal<>::getSignal()),
      pGestureCanceled(CustomSignal<>::getSignal()), mItemSelector(itemSelector), mOnlyFloorGrid(onlyFloorGrid),
      mMeshResult(New<MeshRayCastResult>()), mVoxelResult(New<VoxelRayCastResult>()) {}

void ChunkBaseEditor::Start(const Ref<ChunkManager>& chunkManager, const Ref<Camera3D>& camera,
                            const Ref<Pivot3D>& view) {
    mChunkManager = chunkManager;
    mDimensions = chunkManager ? chunkManager->pVoxelsConfig : nullptr;
    mCamera = camera;
    mView = view;
    // A second Start keeps the collider, and with it the registered nodes, and just changes its
    // camera.
    if (!mMeshCollider) {
        mMeshCollider = New<MouseCollision3D>(camera);
    } else {
        mMeshCollider->setCamera(camera);
    }
    AddSharedSignals();
}

void ChunkBaseEditor::Stop() {
    RemoveSharedSignals();
    UnregisterAllMeshCollision();
}

void ChunkBaseEditor::AddSharedSignals() {
    // Keeps a repeated Start from adding the handlers twice, which would run the picks twice for
    // one gesture.
    if (mSubscribed) {
        return;
    }
    mSubscribed = true;
    const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
    controller->pTransformGestureThreeFingersByState->Add(Bind(this, &ChunkBaseEditor::OnGestureStateChange));
    controller->pTapGestureByState->Add(Bind(this, &ChunkBaseEditor::OnGestureStateChange));
    controller->pTapGestureByState->pGesture->tapStarted()->add(Bind(this, &ChunkBaseEditor::OnTapStarted));
}

void ChunkBaseEditor::RemoveSharedSignals() {
    if (!mSubscribed) {
        return;
    }
    mSubscribed = false;
    const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
    // The handlers are named by a newly made Bind of the same object and method, so this list must
    // mirror the one in AddSharedSignals.
    controller->pTransformGestureThreeFingersByState->Remove(Bind(this, &ChunkBaseEditor::OnGestureStateChange));
    controller->pTapGestureByState->Remove(Bind(this, &ChunkBaseEditor::OnGestureStateChange));
    controller->pTapGestureByState->pGesture->tapStarted()->remove(Bind(this, &ChunkBaseEditor::OnTapStarted));
}

void ChunkBaseEditor::RegisterMeshCollision(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    if (mMeshCollider) {
        // Removed first, so that registering a node again does not put it into the collider twice.
        mMeshCollider->removeCollisionWith(node);
        mMeshCollider->addCollisionWith(node);
    }
    if (std::find(mRegistered.begin(), mRegistered.end(), node) == mRegistered.end()) {
        mRegistered.push_back(node);
    }
}

void ChunkBaseEditor::UnregisterMeshCollection(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    if (mMeshCollider) {
        mMeshCollider->removeCollisionWith(node);
    }
    mRegistered.erase(std::remove(mRegistered.begin(), mRegistered.end(), node), mRegistered.end());
}

void ChunkBaseEditor::UnregisterAllMeshCollision() {
    if (mMeshCollider) {
        for (const Ref<Pivot3D>& node : mRegistered) {
            mMeshCollider->removeCollisionWith(node);
        }
    }
    mRegistered.clear();
}

const Ref<MeshRayCastResult>& ChunkBaseEditor::HitTestMesh(double x, double y) {
    mMeshResult->Reset();
    if (!mMeshCollider || mRegistered.empty() || !mMeshCollider->test(x, y)) {
        return mMeshResult;
    }
    const PolygonHit& hit = mMeshCollider->data();
    for (const Ref<Pivot3D>& node : mRegistered) {
        // The ray may meet a part deep inside a model, so the hit is traced up to the registered
        // node that holds it. With nested registered nodes, the one registered first is reported.
        if (hit.mesh && IsUnder(*hit.mesh, *node)) {
            mMeshResult->pMesh = node;
            mMeshResult->pHitX = hit.point.x;
            mMeshResult->pHitY = hit.point.y;
            mMeshResult->pHitZ = hit.point.z;
            break;
        }
    }
    return mMeshResult;
}

const Ref<VoxelRayCastResult>& ChunkBaseEditor::HitTestVoxel(double x, double y) {
    mVoxelResult->Reset();
    // testWalls sets this flag, so without the line a voxel hit that follows a wall hit would
    // still count as the grid in runContinuousPick.
    mVoxelResult->hitGrid = false;
    if (!mChunkManager || !mCamera || !mDimensions) {
        return mVoxelResult;
    }
    Vec3 origin;
    Vec3 direction;
    mCamera->getPosition(origin, false);
    mCamera->getPointDir(x, y, direction);
    mChunkManager->HitTest(origin, direction, ChunkManager::DEFAULT_RAY_DISTANCE, 0, false, false, mVoxelResult);
    mVoxelResult->from = origin;
    mVoxelResult->dir = direction;
    const Vec3 corner = gridCorner();
    if (mVoxelResult->hit) {
        // The world position is the corner of the free cell in front of the face, not the point
        // hit: with a grid size of 32 and the grid's corner at 0, the top face of cell (2, 0, 1)
        // gives (64, 32, 32).
        mVoxelResult->worldX = corner.x + mVoxelResult->toAddTileX() * mDimensions->pGridSize;
        mVoxelResult->worldY = corner.y + mVoxelResult->toAddTileY() * mDimensions->pGridSize;
        mVoxelResult->worldZ = corner.z + mVoxelResult->toAddTileZ() * mDimensions->pGridSize;
        return mVoxelResult;
    }
    // The walls are tried after the voxels have been missed, so a block wins over the boundary
    // behind it. The visible faces must be brought up to date first, because testWalls skips the
    // others.
    UpdateVisibleFaces();
    testWalls(origin, direction);
    return mVoxelResult;
}

Vec3 ChunkBaseEditor::gridCorner() const {
    Vec3 corner;
    if (mChunkManager && mChunkManager->sceneRef()) {
        mChunkManager->sceneRef()->getPosition(corner, false);
    }
    return corner;
}

void ChunkBaseEditor::UpdateVisibleFaces() {
    if (!mCamera || !mDimensions) {
        return;
    }
    Vec3 camera;
    mCamera->getPosition(camera, false);
    const Vec3 corner = gridCorner();
    // A wall is visible when the camera is on its inner side. For a grid from 0 to 512 in x, a
    // camera at 700 sees the left wall but not the right one, so its ray passes the near wall and
    // meets the far one. From inside the grid all six are visible.
    mVisibleFloor = camera.y > corner.y;
    mVisibleTop = camera.y < corner.y + mDimensions->pHeightInUnits;
    mVisibleLeft = camera.x > corner.x;
    mVisibleRight = camera.x < corner.x + mDimensions->pWidthInUnits;
    mVisibleBack = camera.z > corner.z;
    mVisibleFront = camera.z < corner.z + mDimensions->pDepthInUnits;
}

bool ChunkBaseEditor::testWalls(const Vec3& origin, const Vec3& direction) {
    const Vec3 p = gridCorner();
    const double w = mDimensions->pWidthInUnits;
    const double h = mDimensions->pHeightInUnits;
    const double d = mDimensions->pDepthInUnits;
    /// One wall of the grid: its flat box, face code, the cell offset across it and the axis rounded on it.
    struct Wall {
        bool visible;
        double minX, minY, minZ, maxX, maxY, maxZ;
        int32_t face;
        int32_t offsetX, offsetY, offsetZ;
        int32_t axis;
    };
    // The offsets put the hit cell just outside the grid, so that the free cell in front of its
    // face is the border cell inside. On the floor tileY is 0 - 1 = -1 and the free row is 0; on
    // the front wall of a grid 16 cells deep tileZ is 16 and the free cell is 15.
    const Wall walls[] = {
        {mVisibleFloor, p.x, p.y, p.z, p.x + w, p.y, p.z + d, ChunkConstants::FACE_TOP, 0, -1, 0, 1},
        {mVisibleBack, p.x, p.y, p.z, p.x + w, p.y + h, p.z, ChunkConstants::FACE_FRONT, 0, 0, -1, 2},
        {mVisibleFront, p.x, p.y, p.z + d, p.x + w, p.y + h, p.z + d, ChunkConstants::FACE_BACK, 0, 0, 0, 2},
        {mVisibleLeft, p.x, p.y, p.z, p.x, p.y + h, p.z + d, ChunkConstants::FACE_RIGHT, -1, 0, 0, 0},
        {mVisibleRight, p.x + w, p.y, p.z, p.x + w, p.y + h, p.z + d, ChunkConstants::FACE_LEFT, 0, 0, 0, 0},
        {mVisibleTop, p.x, p.y + h, p.z, p.x + w, p.y + h, p.z + d, ChunkConstants::FACE_BOTTOM, 0, 0, 0, 1},
    };
    // The floor has to stay the first entry, as the count of 1 relies on it.
    const size_t count = mOnlyFloorGrid ? 1 : std::size(walls);
    for (size_t index = 0; index < count; ++index) {
        const Wall& wall = walls[index];
        Vec3 entry;
        if (!wall.visible || Utils::RayVSAABB(origin, direction, wall.minX, wall.minY, wall.minZ, wall.maxX, wall.maxY,
                                              wall.maxZ, &entry) < 0) {
            continue;
        }
        double local[3] = {entry.x - p.x, entry.y - p.y, entry.z - p.z};
        // The entry point lies on the wall up to a small error, and the casts below cut towards
        // zero: with a grid size of 32, a depth of 511.9999 would give cell 15 instead of 16
        // without the rounding.
        local[wall.axis] = std::round(local[wall.axis]);
        VoxelRayCastResult& result = *mVoxelResult;
        result.tileX = static_cast<int32_t>(local[0] * mDimensions->pGridSizeInv) + wall.offsetX;
        result.tileY = static_cast<int32_t>(local[1] * mDimensions->pGridSizeInv) + wall.offsetY;
        result.tileZ = static_cast<int32_t>(local[2] * mDimensions->pGridSizeInv) + wall.offsetZ;
        result.face = wall.face;
        result.hit = true;
        result.hitGrid = true;
        result.type = ChunkConstants::VOXEL_TYPE_NOT_VISIBLE;
        // Reset keeps these three, so the values of an earlier voxel would otherwise show up on a
        // wall hit.
        result.shapeType = -1;
        result.rotationCase = -1;
        result.color = -1;
        // The position is that of the wall's own cell outside the grid, whereas a voxel hit in
        // HitTestVoxel gives the free cell.
        result.worldX = p.x + result.tileX * mDimensions->pGridSize;
        result.worldY = p.y + result.tileY * mDimensions->pGridSize;
        result.worldZ = p.z + result.tileZ * mDimensions->pGridSize;
        return true;
    }
    return false;
}

// Gestures.

bool ChunkBaseEditor::isTapGesture(const Gesture& gesture) const {
    return &gesture == KorvaneHolderGestureController::GetInstance()->pTapGestureByState->pGesture.get();
}

void ChunkBaseEditor::OnTapStarted() {
    const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
    const Ref<Gesture> tap = controller->pTapGestureByState->pGesture;
    // The tap hears of a touch before the drag does, so one finger down reads as none yet on the drag.
    if (controller->pTransformGestureThreeFingersByState->pGesture->touchesCount() <= 1 && tap->touchesCount() == 1) {
        // Passes the first touch on as a BEGAN of the tap, so that the press is picked at once and
        // a drag that follows knows whether it started inside.
        OnGestureStateChange(tap, GestureState::BEGAN, GestureState::POSSIBLE);
    }
}

void ChunkBaseEditor::pickAt(double x, double y) {
    HitTestVoxel(x, y);
    HitTestMesh(x, y);
}

void ChunkBaseEditor::OnGestureStateChange(const Ref<Gesture>& gesture, const GestureState& state,
                                           const GestureState& /*oldState*/) {
    if (pDisposed || !gesture) {
        return;
    }
    // Keeps the editor alive through the call if a listener lets go of the last reference.
    Ref<ChunkBaseEditor> self(this);
    mState = nullptr;
    mLocationX = -1;
    mLocationY = -1;
    // A second finger or a cancelled gesture ends the pick. With mStartedInside cleared, further
    // changes of the same touch are reported as cancelled until a new press.
    if (gesture->touchesCount() > 1 || &state == &GestureState::CANCELLED) {
        mStartedInside = false;
        pGestureCanceled->dispatch();
        return;
    }
    const bool picking = &state == &GestureState::BEGAN || &state == &GestureState::CHANGED ||
                         &state == &GestureState::ENDED || &state == &GestureState::RECOGNIZED;
    if (!picking) {
        return;
    }
    mState = &state;
    mLocationX = gesture->locationX;
    mLocationY = gesture->locationY;
    pickAt(mLocationX, mLocationY);
    if (&state == &GestureState::BEGAN) {
        // The drag's own BEGAN is passed over, since the tap has already reported the press
        // through OnTapStarted.
        if (!isTapGesture(*gesture)) {
            return;
        }
        // A press on a wall of the grid counts as inside too; one that meets nothing but a mesh
        // does not.
        mStartedInside = mVoxelResult->hit;
        if (mStartedInside) {
            runPlaneStart();
            runContinuousPick(state);
        }
        pGestureBegan->dispatch();
        return;
    }
    if (&state == &GestureState::CHANGED) {
        if (!mStartedInside) {
            pGestureCanceled->dispatch();
            return;
        }
        // The plane goes first: it may write new tiles into the voxel result, which the continuous
        // pick then sends.
        runPlaneMove();
        runContinuousPick(state);
        pGestureChanged->dispatch();
        return;
    }
    if (&state == &GestureState::ENDED) {
        if (!mStartedInside) {
            pGestureCanceled->dispatch();
            return;
        }
    } else {
        // A recognised tap comes here. It may have begun off the grid as long as it ends on a
        // mesh, but a finger still down on one of the gestures below cancels it.
        if (!mStartedInside && !mMeshResult->pMesh) {
            pGestureCanceled->dispatch();
            return;
        }
        const Ref<KorvaneHolderGestureController>& controller = KorvaneHolderGestureController::GetInstance();
        if (controller->pTransformGestureThreeFingersByState->pGesture->touchesCount() > 0 ||
            controller->pTapGesture->pGesture->touchesCount() > 0) {
            mStartedInside = false;
            pGestureCanceled->dispatch();
            return;
        }
    }
    runPlaneEnd(state);
    runContinuousPick(state);
    runSinglePick(state);
    pGestureEnded->dispatch();
}

void ChunkBaseEditor::runPlaneStart() {
    if (pContinuousPlaneVoxelSignal->count() == 0) {
        return;
    }
    const double half = mDimensions ? mDimensions->pGridSize * 0.5 : 0;
    mPlaneNormal.init(mVoxelResult->normalX(), mVoxelResult->normalY(), mVoxelResult->normalZ());
    // The drag plane passes through the middle of the cell at the result's world position and
    // faces as the touched face does.
    mPlaneCenter.init(mVoxelResult->worldX + half, mVoxelResult->worldY + half, mVoxelResult->worldZ + half);
    pContinuousPlaneVoxelSignal->dispatch(mVoxelResult, GestureState::BEGAN);
}

void ChunkBaseEditor::runPlaneMove() {
    if (pContinuousPlaneVoxelSignal->count() == 0 || !mCamera || !mDimensions) {
        return;
    }
    Vec3 origin;
    Vec3 direction;
    mCamera->getPosition(origin, false);
    mCamera->getPointDir(mLocationX, mLocationY, direction);
    // The ray meets the plane at along = (centre - origin) . normal / facing. With the origin at y
    // 200, the plane at y 25, a normal of (0, 1, 0) and a direction y of -0.5, along is -175 /
    // -0.5 = 350. At 0 the ray runs parallel to the plane, and the tiles of the pick stay. A
    // negative along means that the plane lies behind the camera.
    const double facing = direction.x * mPlaneNormal.x + direction.y * mPlaneNormal.y + direction.z * mPlaneNormal.z;
    if (facing != 0) {
        const double along =
            ((mPlaneCenter.x - origin.x) * mPlaneNormal.x + (mPlaneCenter.y - origin.y) * mPlaneNormal.y +
             (mPlaneCenter.z - origin.z) * mPlaneNormal.z) /
            facing;
        const Vec3 hit(origin.x + direction.x * along, origin.y + direction.y * along, origin.z + direction.z * along);
        const double reach = DRAG_PLANE_SIZE * 0.5;
        const bool onSquare = along >= 0 && std::abs(hit.x - mPlaneCenter.x) <= reach &&
                              std::abs(hit.y - mPlaneCenter.y) <= reach && std::abs(hit.z - mPlaneCenter.z) <= reach;
        if (onSquare) {
            // The square moves with the finger, so its half size limits one step and not the whole
            // drag.
            mPlaneCenter = hit;
            const Vec3 corner = gridCorner();
            // Just the tiles are replaced; the face, type and world position stay those of the
            // pick under the finger. The tiles are not clamped to the grid.
            mVoxelResult->tileX = static_cast<int32_t>((hit.x - corner.x) * mDimensions->pGridSizeInv);
            mVoxelResult->tileY = static_cast<int32_t>((hit.y - corner.y) * mDimensions->pGridSizeInv);
            mVoxelResult->tileZ = static_cast<int32_t>((hit.z - corner.z) * mDimensions->pGridSizeInv);
        }
    }
    pContinuousPlaneVoxelSignal->dispatch(mVoxelResult, GestureState::CHANGED);
}

void ChunkBaseEditor::runPlaneEnd(const GestureState& state) {
    if (pContinuousPlaneVoxelSignal->count() > 0) {
        pContinuousPlaneVoxelSignal->dispatch(mVoxelResult, state);
    }
}

void ChunkBaseEditor::runContinuousPick(const GestureState& state) {
    if (pContinuousVoxelSignal->count() == 0 && pContinuousMeshSignal->count() == 0) {
        return;
    }
    // A real voxel and a mesh compete by their distance from the camera, with a tie going to the
    // voxel. A wall of the grid gives way to a mesh and is sent when there is neither.
    const bool voxel = mVoxelResult->hit && !mVoxelResult->hitGrid;
    const bool mesh = mMeshResult->pMesh != nullptr;
    if (voxel) {
        if (mesh && mCamera) {
            Vec3 camera;
            mCamera->getPosition(camera, false);
            const double toVoxel =
                SquaredDistance(camera, mVoxelResult->worldX, mVoxelResult->worldY, mVoxelResult->worldZ);
            const double toMesh = SquaredDistance(camera, mMeshResult->pHitX, mMeshResult->pHitY, mMeshResult->pHitZ);
            if (toMesh < toVoxel) {
                pContinuousMeshSignal->dispatch(mMeshResult, state);
                return;
            }
        }
        pContinuousVoxelSignal->dispatch(mVoxelResult, state);
    } else if (mesh) {
        pContinuousMeshSignal->dispatch(mMeshResult, state);
    } else if (mVoxelResult->hit) {
        pContinuousVoxelSignal->dispatch(mVoxelResult, state);
    }
}

void ChunkBaseEditor::runSinglePick(const GestureState& state) {
    if (pSingleVoxelSignal->count() == 0 && pSingleMeshSignal->count() == 0) {
        return;
    }
    // Picks afresh, because the listeners called before were handed the same result objects and
    // may have changed them.
    pickAt(mLocationX, mLocationY);
    const bool voxel = mVoxelResult->hit;
    const bool mesh = mMeshResult->pMesh != nullptr;
    bool voxelWins = false;
    if (voxel && mesh) {
        const double distance = mVoxelResult->distance;
        const double toMesh =
            SquaredDistance(mVoxelResult->from, mMeshResult->pHitX, mMeshResult->pHitY, mMeshResult->pHitZ);
        // testWalls writes no distance, so -1 stands for a hit without one and the mesh wins over
        // it. Otherwise the distance is squared to match: a voxel at 10 gives 100 and beats a mesh
        // at a squared distance of 101.
        voxelWins = distance != -1 && distance * distance < toMesh;
    } else if (voxel) {
        voxelWins = true;
        // Cells of these types belong to an item. When the scene finds the item at the cell, the
        // pick becomes a mesh pick; otherwise it goes out as a voxel.
        if (mVoxelResult->type == ChunkConstants::VOXEL_TYPE_MESH ||
            mVoxelResult->type == ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH) {
            const Ref<BaseScene> scene = BaseScene::current();
            const auto item = scene ? As<Pivot3D>(scene->sceneContext()->GetMeshAtGrid(
                                          mVoxelResult->tileX, mVoxelResult->tileY, mVoxelResult->tileZ))
                                    : nullptr;
            if (item) {
                mMeshResult->pMesh = item;
                // These are tile indices, not the world units that HitTestMesh writes.
                mMeshResult->pHitX = mVoxelResult->tileX;
                mMeshResult->pHitY = mVoxelResult->tileY;
                mMeshResult->pHitZ = mVoxelResult->tileZ;
                voxelWins = false;
            }
        }
    } else if (!mesh) {
        return;
    }
    if (voxelWins) {
        pSingleVoxelSignal->dispatch(mVoxelResult, state);
    } else {
        pSingleMeshSignal->dispatch(mMeshResult, state);
    }
}

void ChunkBaseEditor::Dispose() {
    if (pDisposed) {
        return;
    }
    // Set first, so that a gesture arriving from here on is ignored and a second Dispose does
    // nothing.
    pDisposed = true;
    RemoveSharedSignals();
    UnregisterAllMeshCollision();
    for (Ref<VoxelSignal>* signal : {&pSingleVoxelSignal, &pContinuousVoxelSignal, &pContinuousPlaneVoxelSignal}) {
        VoxelSignal::releaseSignal(*signal);
        *signal = nullptr;
    }
    for (Ref<MeshSignal>* signal : {&pSingleMeshSignal, &pContinuousMeshSignal}) {
        MeshSignal::releaseSignal(*signal);
        *signal = nullptr;
    }
    for (Ref<CustomSignal<>>* signal : {&pGestureBegan, &pGestureChanged, &pGestureEnded, &pGestureCanceled}) {
        CustomSignal<>::releaseSignal(*signal);
        *signal = nullptr;
    }
    if (Ref<MouseCollision3D> collider = std::move(mMeshCollider)) {
        collider->dispose();
    }
    mChunkManager = nullptr;
    mDimensions = nullptr;
    mCamera = nullptr;
    mView = nullptr;
}

}  // namespace tl
