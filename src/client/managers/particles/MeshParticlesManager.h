#pragma once

#include <string>

#include "base/ClassOf.h"
#include "base/Ref.h"

namespace tl {

class EntityMesh;
class MeshBatchConfiguration;
class MeshBatchesCollection;
class Scene3D;

/// The batches of mesh particles of the 3D scene: debris, dust, smoke and wind puffs, drawn 20 to a draw call by
/// the scene's normal pass.
class MeshParticlesManager final : public virtual Object {
public:
    static const Ref<MeshParticlesManager>& GetInstance();

    MeshParticlesManager();

    /// An instance of the kind from the shared pool, added under the view id; the configuration counts only when
    /// the view id's batch is made.
    Ref<EntityMesh> AddInstance(const ClassOf<Object>& kind, const std::string& viewId,
                                const Ref<MeshBatchConfiguration>& configuration);
    /// Takes the instance out of the view id's batch and gives it back to the pool of its kind.
    void ReleaseInstance(const Ref<EntityMesh>& instance, const std::string& viewId);
    void ReleaseInstances(const std::string& viewId);
    void Update(double time, double deltaTime);
    /// Gives the instances of every batch back to the pool.
    void Clean();
    /// Disposes the batch collection and leaves a fresh, empty one.
    void Dispose();
    const Ref<MeshBatchesCollection>& collection() const { return mCollection; }

private:
    void createCollection();
    /// The collection hangs under the 3D scene of the moment; made again when that scene is another.
    const Ref<MeshBatchesCollection>& collectionInScene();

    Ref<MeshBatchesCollection> mCollection;
    Weak<Object> mScene;
};

}  // namespace tl
