/*
 * Keeps one instanced batch per key and routes instances to it, creating the batch when its key is
 * first used. The map finds a batch by key, while the ordered list holds the same batches in
 * creation order for updating and drawing, so both must change together. Cleaning empties the
 * batches but keeps them; only Dispose removes them.
 */
#include "client/game/components/meshes/MeshBatchesCollection.h"

#include "client/app/GlobalData.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "engine3d/Scene3D.h"

namespace tl {

MeshBatchesCollection::MeshBatchesCollection(const Ref<Pivot3D>& parent, int32_t layer)
    : mParent(parent), mHasParent(static_cast<bool>(parent)), mLayer(layer) {}

Ref<EntityMeshBatch3D> MeshBatchesCollection::createBatch(const std::string& key, const Ref<Mesh3D>& baseMesh,
                                                          const Ref<MeshBatchConfiguration>& configuration) {
    // The options are copied into the batch below, so the shared configuration can be reset for
    // another request afterwards.
    const Ref<MeshBatchConfiguration>& options = configuration ? configuration : MeshBatchConfiguration::DEFAULT();
    Ref<EntityMeshBatch3D> batch = New<EntityMeshBatch3D>();
    batch->rotationEnabled = options->pEnableRotation;
    batch->colorEnabled = options->pEnableColor;
    batch->rimEnabled = options->pEnableRim;
    batch->depthWriteEnabled = options->pEnableDepthWrite;
    batch->blendMode = options->pBlendMode;
    batch->cullFace = options->pCullFace;
    batch->customMaterial = options->pMaterial;
    // A given mesh wins; without one the key doubles as the resource id to load from.
    if (baseMesh) {
        batch->InitFromMesh(baseMesh);
    } else {
        batch->InitFromResource(key);
    }
    batch->setLayer(mLayer);
    mBatches[key] = batch;
    mOrder.push_back(batch);
    // Without a living parent the batch stays detached and relies on draw().
    if (Ref<Pivot3D> parent = mParent.lock()) {
        batch->setParent(parent);
    }
    return batch;
}

void MeshBatchesCollection::AddWithViewId(const Ref<EntityMesh>& instance, const std::string& viewId,
                                          const Ref<MeshBatchConfiguration>& configuration) {
    AddViewMesh(instance, viewId, nullptr, configuration);
}

void MeshBatchesCollection::AddViewMesh(const Ref<EntityMesh>& instance, const std::string& key,
                                        const Ref<Mesh3D>& baseMesh, const Ref<MeshBatchConfiguration>& configuration) {
    auto found = mBatches.find(key);
    // For a key that already has a batch, the mesh and configuration passed here are ignored.
    Ref<EntityMeshBatch3D> batch = found != mBatches.end() ? found->second : createBatch(key, baseMesh, configuration);
    batch->AddInstance(instance);
}

void MeshBatchesCollection::CreateBatch(const std::string& viewId, const Ref<MeshBatchConfiguration>& configuration) {
    // Without the second check, a new batch would replace the old one in the map while the old one
    // stayed in the ordered list, still updated and drawn but out of reach by key.
    if (viewId.empty() || mBatches.count(viewId) > 0) {
        return;
    }
    createBatch(viewId, nullptr, configuration);
}

bool MeshBatchesCollection::HasBatch(const std::string& key) const {
    return mBatches.count(key) > 0;
}

Ref<EntityMeshBatch3D> MeshBatchesCollection::GetBatch(const std::string& key) const {
    auto found = mBatches.find(key);
    return found == mBatches.end() ? nullptr : found->second;
}

void MeshBatchesCollection::Update(double time, double deltaTime) {
    // The size is read again on each pass, so a batch created during an update is updated in the
    // same round.
    for (size_t index = 0; index < mOrder.size(); ++index) {
        Ref<EntityMeshBatch3D> batch = mOrder[index];
        batch->Update(time, deltaTime);
    }
}

void MeshBatchesCollection::draw() {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!scene) {
        return;
    }
    for (const Ref<EntityMeshBatch3D>& batch : mOrder) {
        // The batches of a collection drawn by the far-to-near pass have no parent; the pass draws them here.
        scene->drawNode(batch);
    }
}

void MeshBatchesCollection::RemoveEntityMesh(const Ref<EntityMesh>& instance, const std::string& viewId) {
    if (Ref<EntityMeshBatch3D> batch = GetBatch(viewId)) {
        batch->RemoveInstance(instance);
    }
}

Ref<EntityMesh> MeshBatchesCollection::RemoveEntityByIndex(int32_t index, const std::string& viewId) {
    // An unknown view id gives null, as no batch is made for a removal.
    Ref<EntityMeshBatch3D> batch = GetBatch(viewId);
    return batch ? batch->RemoveInstanceByIndex(index) : nullptr;
}

void MeshBatchesCollection::RemoveEntitiesByViewId(const std::string& viewId) {
    if (Ref<EntityMeshBatch3D> batch = GetBatch(viewId)) {
        // The batch itself stays registered, so HasBatch remains true and later instances reuse it
        // with its first options.
        batch->Clean(true);
    }
}

void MeshBatchesCollection::Clean() {
    for (const Ref<EntityMeshBatch3D>& batch : mOrder) {
        batch->Clean(true);
    }
}

void MeshBatchesCollection::Dispose() {
    std::vector<Ref<EntityMeshBatch3D>> batches;
    // Takes the list over first, so that an update or draw reached during the teardown finds no
    // half-disposed batches.
    batches.swap(mOrder);
    for (const Ref<EntityMeshBatch3D>& batch : batches) {
        batch->removeFromParent();
        batch->dispose();
    }
    mBatches.clear();
    mParent.reset();
}

// The collection reports the origin as its position, wherever its instances stand, and returns the
// caller's own vector.
Vec3& MeshBatchesCollection::getPosition(Vec3& out) {
    out = Vec3(0, 0, 0);
    return out;
}

// A fixed radius stands in for a measured one, since a single position and size represent all the
// batches in the sort.
double MeshBatchesCollection::alphaSortRadius() {
    return KorvaneRendererAlphaList::COLLECTION_SORT_RADIUS;
}

}  // namespace tl
