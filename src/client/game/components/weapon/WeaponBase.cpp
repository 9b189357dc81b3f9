/*
 * Sets up a robot's weapon model: it puts the model on the body's voxel grid, gathers the nodes
 * shots leave from, and mirrors the drawing to suit the face it stands on. Init starts with the
 * model node as the only shot point; while the model's nodes are processed, named ones take its
 * place, and OnMeshLoaded then sorts them and applies the mirroring.
 */
#include "client/game/components/weapon/WeaponBase.h"

#include <algorithm>

#include "base/math/Vec3.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {

WeaponBase::WeaponBase(int32_t layer) : VoxelMeshObject(layer, true) {}

void WeaponBase::Init(const Ref<RobotAvatar>& robot, const Ref<BaseVoxelMeshValueObject>& record,
                      const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem,
                      const Ref<WeaponSkinCatalogItemValueObject>& skin) {
    // Set before Initialize, so that shot points collected during that call would not be
    // overwritten.
    mShotPoints = {GetDynamicMesh()};
    mShotPointsFound = 0;
    pSkinId = skin ? skin->UniqueId : NO_SKIN;
    const Ref<ChunkManager> body = robot ? Ref<ChunkManager>(robot->pChunkManager) : nullptr;
    Initialize(record, body, weaponItem, skin);
}

Ref<VehicleWeaponCatalogItemValueObject> WeaponBase::weaponItem() const {
    return As<VehicleWeaponCatalogItemValueObject>(baseCatalogItem());
}

void WeaponBase::OnMeshLoaded() {
    // A model loaded again (another view) collects its own shot points.
    mShotPoints = {referenceMesh()};
    mShotPointsFound = 0;
    VoxelMeshObject::OnMeshLoaded();
    // The base call may leave the weapon disposed, and then its nodes must not be touched.
    if (pDisposed) {
        return;
    }
    sortShotPoints();
    applyMirroring();
}

void WeaponBase::OnProccessChildren(const Ref<Pivot3D>& mesh) {
    VoxelMeshObject::OnProccessChildren(mesh);
    if (!mesh || mesh->name.find(SHOT_POINT_PREFIX) == std::string::npos) {
        return;
    }
    // The first node found replaces the placeholder, later ones are appended. With one
    // placeholder, the first hit has 0 < 1 and overwrites slot 0; the second has 1 < 1, which
    // fails, and is pushed.
    if (mShotPointsFound < mShotPoints.size()) {
        mShotPoints[mShotPointsFound] = mesh;
    } else {
        mShotPoints.push_back(mesh);
    }
    ++mShotPointsFound;
}

void WeaponBase::sortShotPoints() {
    if (mShotPoints.size() < 2) {
        return;
    }
    // Names compare as text, so "shot_point10" comes before "shot_point2". Equal names keep the
    // order they were found in.
    std::stable_sort(mShotPoints.begin(), mShotPoints.end(),
                     [](const Ref<Pivot3D>& a, const Ref<Pivot3D>& b) { return a->name < b->name; });
}

void WeaponBase::applyMirroring() {
    const bool mirrored = pComposition && pComposition->pFlippedX;
    // A scale keeps the sign of an axis, so a change of side turns the x axis over.
    Vec3 right;
    const bool drawnMirrored = getRight(right).x < 0;
    // The factor is relative to the present side: an unmirrored model that should be mirrored gets
    // -1, and a second call finds it mirrored already and passes 1.
    setScale(mirrored == drawnMirrored ? 1 : -1, 1, 1);
    if (const auto model = As<DynamicMesh>(GetDynamicMesh())) {
        model->FlipMaterials(mirrored);
    }
}

void WeaponBase::OnDispose() {
    mShotPoints = {};
    VoxelMeshObject::OnDispose();
}

}  // namespace tl
