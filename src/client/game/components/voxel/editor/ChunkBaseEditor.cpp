#include "client/game/components/voxel/editor/ChunkBaseEditor.h"

#include <algorithm>

#include "base/NotBuiltYet.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "engine3d/Camera3D.h"
#include "engine3d/picking/MouseCollision3D.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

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
    if (mSubscribed) {
        return;
    }
    mSubscribed = true;
    NotBuiltYet("the editors' picking from the 3D view's gestures");
}

void ChunkBaseEditor::RemoveSharedSignals() {
    mSubscribed = false;
}

void ChunkBaseEditor::RegisterMeshCollision(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    if (mMeshCollider) {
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

const Ref<MeshRayCastResult>& ChunkBaseEditor::HitTestMesh(double /*x*/, double /*y*/) {
    mMeshResult->Reset();
    return mMeshResult;
}

const Ref<VoxelRayCastResult>& ChunkBaseEditor::HitTestVoxel(double /*x*/, double /*y*/) {
    mVoxelResult->Reset();
    return mVoxelResult;
}

void ChunkBaseEditor::UpdateVisibleFaces() {}

void ChunkBaseEditor::OnTapStarted() {}

void ChunkBaseEditor::OnGestureStateChange(Gesture& /*gesture*/, const GestureState& /*state*/) {}

void ChunkBaseEditor::runPlaneStart() {}

void ChunkBaseEditor::runPlaneMove() {}

void ChunkBaseEditor::runPlaneEnd(const GestureState& /*state*/) {}

void ChunkBaseEditor::runContinuousPick(const GestureState& /*state*/) {}

void ChunkBaseEditor::runSinglePick(const GestureState& /*state*/) {}

bool ChunkBaseEditor::testWalls(const Vec3& /*origin*/, const Vec3& /*direction*/) {
    return false;
}

void ChunkBaseEditor::Dispose() {
    if (pDisposed) {
        return;
    }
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
