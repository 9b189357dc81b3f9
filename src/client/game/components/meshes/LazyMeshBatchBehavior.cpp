/*
 * Replaces a voxel item's own model with one pooled EntityMesh in the scene's shared batches.
 * OnInitialize checks the item and, if need be, waits for its model to load. The batch method then
 * copies the model's position, rotation and culling radius to the instance, adds it under the
 * item's view id and cleans the model. In the editor a loaded model is batched after a delay, and
 * composition changes rewrite the rotation. OnDispose unhooks the listeners and gives the instance
 * back.
 */
#include "client/game/components/meshes/LazyMeshBatchBehavior.h"

#include "base/Numbers.h"
#include "base/math/Quat.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/Mesh3D.h"

namespace tl {

LazyMeshBatchBehavior::LazyMeshBatchBehavior() : Behavior(BehaviorType::BEHAVIOR_LAZY_MESH_BATCH) {}

void LazyMeshBatchBehavior::OnInitialize() {
    const Ref<GameScene> scene = GameScene::current();
    const auto item = As<VoxelMeshObject>(gameObject());
    const Ref<ChunkManager> world = item ? item->chunkManager() : nullptr;
    // Returning here leaves mModel and mItem unset, which batch and OnDispose take as nothing to
    // do.
    if (!scene || !item || !item->pVO || !world || !world->pVoxelsConfig) {
        return;
    }
    // An item on the world's top row keeps its own model.
    if (item->pVO->GridY == world->pVoxelsConfig->pVoxelsPerHeight) {
        return;
    }
    mBatches = scene->meshAlphaRenderBatch();
    mItem = item;
    mInEditor = BehaviorFactory::IsEditorRunning();
    if (mInEditor) {
        item->compositionChanged()->add(Bind(this, &LazyMeshBatchBehavior::OnCompositionChanged));
    }
    mModel = As<DynamicMesh>(item->GetDynamicMesh());
    // A ready item is batched at once, without the editor's delay.
    if (item->pIsReady) {
        batch();
    } else if (mModel && mModel->pIsLoaded) {
        OnModelLoaded();
    } else if (mModel) {
        // Added after the item's own listener, so heard first: outside the editors the batch takes the model
        // before the item handles it.
        mModel->loaded()->add(Bind(this, &LazyMeshBatchBehavior::OnModelLoaded));
    }
}

void LazyMeshBatchBehavior::OnModelLoaded() {
    // OnInitialize also calls this directly for a model that is already loaded, in which case no
    // listener was added.
    if (mModel && mModel->hasLoadedSignal()) {
        mModel->loaded()->remove(Bind(this, &LazyMeshBatchBehavior::OnModelLoaded));
    }
    if (mInEditor) {
        mDelay = EDITOR_DELAY;
        return;
    }
    batch();
}

void LazyMeshBatchBehavior::OnUpdate(double, double deltaTime) {
    // A negative delay means that no countdown is running. A delay of 30 with steps of 16 would go
    // to 14, then to -2, and batch on the second update; the reset to -1 makes it fire once.
    if (mDelay < 0) {
        return;
    }
    mDelay -= deltaTime;
    if (mDelay <= 0) {
        mDelay = -1;
        batch();
    }
}

void LazyMeshBatchBehavior::batch() {
    const Ref<MeshBatchesCollection> batches = mBatches.lock();
    // The item's view of now: an item may have changed its model since the behaviour was added.
    if (const Ref<VoxelMeshObject> item = mItem.lock()) {
        mViewId = item->viewId();
    }
    // An existing pEntityMesh ends the call, so a repeated call takes no second instance from the
    // pool.
    if (!mModel || mViewId.empty() || !batches || pEntityMesh) {
        return;
    }
    pEntityMesh = As<EntityMesh>(GlobalPool::EntityMesh().instantiate(ClassOf<Object>::Of<EntityMesh>()));
    // With sub-meshes, the first one gives the position and culling radius, while the rotation
    // comes from the whole model's world matrix.
    const Ref<Pivot3D> reference =
        mModel->pSubMeshes.empty() ? Ref<Pivot3D>(mModel) : Ref<Pivot3D>(mModel->pSubMeshes.front());
    Vec3 at;
    reference->getPosition(at, false);
    pEntityMeshX = at.x;
    pEntityMeshY = at.y;
    pEntityMeshZ = at.z;
    pEntityMesh->SetPosition(at.x, at.y, at.z);
    pEntityMesh->pPosW = 1;
    writeRotation();
    if (const auto mesh = As<Mesh3D>(reference)) {
        // Twice the bounds radius: 1.5 gives 3. A reference that is no Mesh3D leaves the
        // instance's culling radius as it was.
        pEntityMesh->pCullingRadius = ToInt32(mesh->bounds().radius * 2);
    }
    batches->AddWithViewId(pEntityMesh, mViewId, MeshBatchConfiguration::DEFAULT());
    // Cleaned last, since the position, rotation and bounds above are read from the model.
    mModel->Clean();
}

void LazyMeshBatchBehavior::writeRotation() {
    if (!pEntityMesh || !mModel) {
        return;
    }
    Quat rotation;
    Utils::QuaternionFromMatrix(mModel->world(), rotation);
    pEntityMesh->pRotX = rotation.x;
    pEntityMesh->pRotY = rotation.y;
    pEntityMesh->pRotZ = rotation.z;
    pEntityMesh->pRotW = rotation.s;
}

void LazyMeshBatchBehavior::OnCompositionChanged() {
    writeRotation();
}

void LazyMeshBatchBehavior::OnDispose() {
    if (mModel && mModel->hasLoadedSignal()) {
        mModel->loaded()->remove(Bind(this, &LazyMeshBatchBehavior::OnModelLoaded));
    }
    if (const Ref<VoxelMeshObject> item = mItem.lock(); item && item->hasCompositionChangedSignal()) {
        item->compositionChanged()->remove(Bind(this, &LazyMeshBatchBehavior::OnCompositionChanged));
    }
    // Taken out of the batches before its release, or the pool could hand out an instance that is
    // still being drawn. If the collection is already gone, only the release remains.
    if (Ref<EntityMesh> instance = std::move(pEntityMesh)) {
        if (const Ref<MeshBatchesCollection> batches = mBatches.lock()) {
            batches->RemoveEntityMesh(instance, mViewId);
        }
        GlobalPool::EntityMesh().release(instance);
    }
    mModel = nullptr;
    mItem = nullptr;
    mBatches = nullptr;
}

}  // namespace tl
