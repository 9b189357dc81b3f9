/*
 * Keeps each registered projectile in two places: as an instance in the mesh batch of its view id
 * and as an entry under its unique id. A projectile registers while it is initialized and takes
 * itself out from its own Dispose, so Clean only has to end the projectiles to empty the table.
 * Table nodes go round through mSpareEntries instead of being freed and allocated anew. Once
 * Dispose has let go of the batches, the mesh calls do nothing.
 */
#include "client/game/components/projectiles/BulletManager.h"

#include <vector>

#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"

namespace tl {

BulletManager::BulletManager(const Ref<Pivot3D>& parent) : mBatches(New<MeshBatchesCollection>(parent, BULLETS_LAYER)) {
    // Room for the full stock at once; UnregisterProjectile stops at the same limit, so the vector
    // never has to grow.
    mSpareEntries.reserve(SPARE_ENTRIES);
}

void BulletManager::CreateBatch(const std::string& viewId) {
    if (mBatches) {
        mBatches->CreateBatch(viewId, MeshBatchConfiguration::DEFAULT());
    }
}

void BulletManager::Update(double time, double deltaTime) {
    // Keeps the manager alive until the call returns, even if something in the update drops the
    // last other reference.
    Ref<BulletManager> self(this);
    if (mBatches) {
        mBatches->Update(time, deltaTime);
    }
}

void BulletManager::RegisterProjectile(const Ref<Projectile>& projectile) {
    if (!projectile || !projectile->pCatalogItem) {
        return;
    }
    AddMesh(projectile, projectile->pCatalogItem->storedViewId());
    // An id already in the table gets the new projectile in its place. The old one is not ended
    // here; its mesh leaves the batch when it unregisters itself.
    if (const auto found = mActiveProjectiles.find(projectile->pUniqueId); found != mActiveProjectiles.end()) {
        found->second = projectile;
        return;
    }
    if (mSpareEntries.empty()) {
        mActiveProjectiles.emplace(projectile->pUniqueId, projectile);
        return;
    }
    // A node outside the table lets its key be rewritten, so an old entry can serve a new id. The
    // lookup above has shown that the id is free, so the insert takes the node.
    ProjectileTable::node_type entry = std::move(mSpareEntries.back());
    mSpareEntries.pop_back();
    entry.key() = projectile->pUniqueId;
    entry.mapped() = projectile;
    mActiveProjectiles.insert(std::move(entry));
}

void BulletManager::UnregisterProjectile(const Ref<Projectile>& projectile) {
    if (!projectile) {
        return;
    }
    if (projectile->pCatalogItem) {
        UnregisterMesh(projectile, projectile->pCatalogItem->storedViewId());
    }
    const auto found = mActiveProjectiles.find(projectile->pUniqueId);
    // The id may belong to a newer projectile by now. If A and then B were registered under 7, the
    // end of A must leave the entry of B alone.
    if (found == mActiveProjectiles.end() || found->second != projectile) {
        return;
    }
    ProjectileTable::node_type entry = mActiveProjectiles.extract(found);
    // A spare entry must not keep an ended projectile alive. Beyond the limit the node is simply
    // freed on return.
    entry.mapped() = nullptr;
    if (mSpareEntries.size() < SPARE_ENTRIES) {
        mSpareEntries.push_back(std::move(entry));
    }
}

Ref<Projectile> BulletManager::GetProjectile(int32_t uniqueId) const {
    const auto found = mActiveProjectiles.find(uniqueId);
    return found != mActiveProjectiles.end() ? found->second : nullptr;
}

void BulletManager::UpdateProjectile(int32_t uniqueId, double positionX, double positionY, double positionZ,
                                     double directionX, double directionY, double directionZ) {
    if (const Ref<Projectile> projectile = GetProjectile(uniqueId)) {
        projectile->ChangeMovement(positionX, positionY, positionZ, directionX, directionY, directionZ);
    }
}

void BulletManager::AddMesh(const Ref<EntityMesh>& mesh, const std::string& viewId) {
    if (mBatches && mesh) {
        mBatches->AddWithViewId(mesh, viewId, MeshBatchConfiguration::DEFAULT());
    }
}

void BulletManager::UnregisterMesh(const Ref<EntityMesh>& mesh, const std::string& viewId) {
    if (mBatches && mesh) {
        mBatches->RemoveEntityMesh(mesh, viewId);
    }
}

void BulletManager::Clean() {
    Ref<BulletManager> self(this);
    if (mBatches) {
        mBatches->Clean();
    }
    // Each projectile's end takes it out of the table, so the walk goes over a copy.
    std::vector<Ref<Projectile>> active;
    active.reserve(mActiveProjectiles.size());
    for (const auto& [id, projectile] : mActiveProjectiles) {
        active.push_back(projectile);
    }
    for (const Ref<Projectile>& projectile : active) {
        projectile->Dispose();
    }
    // Dispose returns early for a projectile no longer in use, which leaves its entry behind; this
    // removes such leftovers.
    mActiveProjectiles.clear();
}

void BulletManager::Dispose() {
    // Clean comes first: it still needs the batches, and the projectiles it ends put entries back
    // among the spares, which are cleared after it.
    Clean();
    mSpareEntries.clear();
    if (Ref<MeshBatchesCollection> batches = std::move(mBatches)) {
        batches->Dispose();
    }
}

}  // namespace tl
