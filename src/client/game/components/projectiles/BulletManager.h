#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class EntityMesh;
class MeshBatchesCollection;
class Pivot3D;
class Projectile;

/// The flying projectiles of a play scene: drawn as one instanced batch per bullet model, and kept by the
/// server's projectile id so that the room's course changes and detonations find them. The projectiles move,
/// time out and detonate themselves; this keeps the books.
class BulletManager final : public virtual Object {
public:
    /// The render layer of the projectile batches.
    static constexpr int32_t BULLETS_LAYER = 90;

    explicit BulletManager(const Ref<Pivot3D>& parent);

    /// Makes the batch of a bullet model ahead of its first shot; nothing for an empty id or an existing batch.
    void CreateBatch(const std::string& viewId);
    void Update(double time, double deltaTime);
    /// Adds the projectile to its bullet's batch and enters it under its id, replacing any entry of that id.
    void RegisterProjectile(const Ref<Projectile>& projectile);
    /// Takes it out of its batch and of the table; a projectile calls this when it ends.
    void UnregisterProjectile(const Ref<Projectile>& projectile);
    /// The registered projectile of that id, or null.
    Ref<Projectile> GetProjectile(int32_t uniqueId) const;
    /// Hands a new course to the registered projectile of that id; an unknown id changes nothing.
    void UpdateProjectile(int32_t uniqueId, double positionX, double positionY, double positionZ, double directionX,
                          double directionY, double directionZ);
    /// Any entity mesh as an instance of the batch of that model.
    void AddMesh(const Ref<EntityMesh>& mesh, const std::string& viewId);
    void UnregisterMesh(const Ref<EntityMesh>& mesh, const std::string& viewId);
    /// Empties every batch and ends every registered projectile once; the batches stay for reuse.
    void Clean();
    void Dispose();

    const std::unordered_map<int32_t, Ref<Projectile>>& pActiveProjectiles() const { return mActiveProjectiles; }

private:
    using ProjectileTable = std::unordered_map<int32_t, Ref<Projectile>>;
    /// Entries kept for reuse: a projectile's start and end move one in and out of the table without allocating,
    /// even when a hundred shots of an offline horde end in one frame and as many start.
    static constexpr size_t SPARE_ENTRIES = 128;

    Ref<MeshBatchesCollection> mBatches;
    ProjectileTable mActiveProjectiles;
    std::vector<ProjectileTable::node_type> mSpareEntries;
};

}  // namespace tl
