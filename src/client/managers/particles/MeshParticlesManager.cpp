/*
 * Keeps one collection of mesh particle batches tied to the 3D scene of the moment and passes
 * entity meshes between it and the shared pool. Adding an instance is the step that checks for a
 * changed scene; releasing, updating and cleaning work on the collection already held. The scene
 * is remembered weakly, so the manager does not keep it alive.
 */
#include "client/managers/particles/MeshParticlesManager.h"

#include "client/app/GlobalData.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/utils/pools/GlobalPool.h"
#include "engine3d/Scene3D.h"

namespace tl {

const Ref<MeshParticlesManager>& MeshParticlesManager::GetInstance() {
    static auto* instance = new Ref<MeshParticlesManager>(New<MeshParticlesManager>());
    return *instance;
}

MeshParticlesManager::MeshParticlesManager() {
    createCollection();
}

void MeshParticlesManager::createCollection() {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    mScene = Weak<Object>(Ref<Object>(scene));
    mCollection = New<MeshBatchesCollection>(scene, RendererConstants::KORVANE_LAYER_MESH_PARTICLES_BATCH);
}

const Ref<MeshBatchesCollection>& MeshParticlesManager::collectionInScene() {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    // Scenes are compared by identity. The old collection is disposed first, because
    // createCollection overwrites the member that refers to it.
    if (static_cast<const Object*>(scene.get()) != mScene.get()) {
        mCollection->Dispose();
        createCollection();
    }
    return mCollection;
}

Ref<EntityMesh> MeshParticlesManager::AddInstance(const ClassOf<Object>& kind, const std::string& viewId,
                                                  const Ref<MeshBatchConfiguration>& configuration) {
    // The cast gives null for an object that is no EntityMesh; nothing is then added, and the
    // caller gets null.
    auto instance = As<EntityMesh>(GlobalPool::EntityMesh().instantiate(kind));
    if (instance) {
        collectionInScene()->AddWithViewId(instance, viewId, configuration);
    }
    return instance;
}

void MeshParticlesManager::ReleaseInstance(const Ref<EntityMesh>& instance, const std::string& viewId) {
    if (!instance) {
        return;
    }
    // Held across both calls: the pool still needs the mesh and its class after the batch has let
    // go of it.
    Ref<EntityMesh> held = instance;
    mCollection->RemoveEntityMesh(held, viewId);
    GlobalPool::EntityMesh().release(held, held->getClass());
}

void MeshParticlesManager::ReleaseInstances(const std::string& viewId) {
    mCollection->RemoveEntitiesByViewId(viewId);
}

void MeshParticlesManager::Update(double time, double deltaTime) {
    // The local reference keeps the collection alive through its own step, even if something in
    // that step replaces the member.
    Ref<MeshBatchesCollection> collection = mCollection;
    collection->Update(time, deltaTime);
}

void MeshParticlesManager::Clean() {
    mCollection->Clean();
}

void MeshParticlesManager::Dispose() {
    mCollection->Dispose();
    createCollection();
}

}  // namespace tl
