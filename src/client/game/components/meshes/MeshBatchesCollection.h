#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/game/components/meshes/IAlphaRenderObject.h"

namespace tl {

class EntityMesh;
class EntityMeshBatch3D;
class Mesh3D;
class MeshBatchConfiguration;
class Pivot3D;

/// The instanced batches of a scene, one per view id, each made on first use with the options of that first
/// request.
class MeshBatchesCollection final : public IAlphaRenderObject {
public:
    MeshBatchesCollection(const Ref<Pivot3D>& parent, int32_t layer);

    /// Written by the far-to-near pass.
    int32_t priority = 0;

    void AddWithViewId(const Ref<EntityMesh>& instance, const std::string& viewId,
                       const Ref<MeshBatchConfiguration>& configuration);
    void AddViewMesh(const Ref<EntityMesh>& instance, const std::string& key, const Ref<Mesh3D>& baseMesh,
                     const Ref<MeshBatchConfiguration>& configuration);
    /// Makes a view id's batch ahead of use; nothing for an empty id or one that has a batch.
    void CreateBatch(const std::string& viewId, const Ref<MeshBatchConfiguration>& configuration);
    bool HasBatch(const std::string& key) const;
    Ref<EntityMeshBatch3D> GetBatch(const std::string& key) const;
    void Update(double time, double deltaTime);
    void draw();
    void RemoveEntityMesh(const Ref<EntityMesh>& instance, const std::string& viewId);
    Ref<EntityMesh> RemoveEntityByIndex(int32_t index, const std::string& viewId);
    void RemoveEntitiesByViewId(const std::string& viewId);
    void Clean();
    void Dispose();

    Vec3& getPosition(Vec3& out) override;
    void show() override {}
    void hide() override {}
    void drawInAlphaPass() override { draw(); }
    double alphaSortRadius() override;
    double alphaViewRadius() override { return -1; }

private:
    Ref<EntityMeshBatch3D> createBatch(const std::string& key, const Ref<Mesh3D>& baseMesh,
                                       const Ref<MeshBatchConfiguration>& configuration);

    Weak<Pivot3D> mParent;
    bool mHasParent = false;
    int32_t mLayer;
    std::unordered_map<std::string, Ref<EntityMeshBatch3D>> mBatches;
    std::vector<Ref<EntityMeshBatch3D>> mOrder;
};

}  // namespace tl
