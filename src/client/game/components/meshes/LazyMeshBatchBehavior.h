#pragma once

#include <string>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;
class EntityMesh;
class MeshBatchesCollection;
class VoxelMeshObject;

/// Once a placed item's model has loaded, draws the item as an instance of the scene's batch of that model and
/// gives the item's own copy back, so that many copies of one model are drawn together. In an editor the item
/// keeps its own model for a second first, and the instance follows the item's turns.
class LazyMeshBatchBehavior final : public Behavior {
public:
    /// How long an item in an editor keeps its own model after loading, in milliseconds.
    static constexpr double EDITOR_DELAY = 1000;

    LazyMeshBatchBehavior();

    /// The instance, once batched.
    Ref<EntityMesh> pEntityMesh;
    /// The instance's base position, around which other behaviours may move it.
    double pEntityMeshX = 0;
    double pEntityMeshY = 0;
    double pEntityMeshZ = 0;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void OnModelLoaded();
    void OnCompositionChanged();
    void batch();
    void writeRotation();

    Weak<MeshBatchesCollection> mBatches;
    Weak<VoxelMeshObject> mItem;
    Ref<DynamicMesh> mModel;
    std::string mViewId;
    double mDelay = -1;
    bool mInEditor = false;
};

}  // namespace tl
