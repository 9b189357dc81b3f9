/*
 * Relates placed items and game objects to one another in world units: the heading between two
 * objects, the distance at which a ray meets an item, and the trigger box of a placed item. Item
 * sizes come from the catalogue layout in cells and are scaled by the grid size, with one cell
 * standing in for a missing layout.
 */
#include "base/math/FastMath.h"
#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

constexpr double FULL_TURN_DEGREES = 360;

// The size of an item's layout in cells; one cell when the item has no layout.
Vec3 LayoutCellsOf(const Ref<VoxelMeshObject>& mesh) {
    const auto& item = mesh->pVoxelMeshCatalogItem;
    const Ref<VoxelLayoutConfig> layout = item ? item->Layout() : nullptr;
    if (!layout) {
        return Vec3(1, 1, 1);
    }
    return Vec3(layout->pWidth, layout->pHeight, layout->pDepth);
}

}  // namespace

double Utils::AngleBetweenGameObjects(const Ref<GameObject>& object, const Ref<GameObject>& target) {
    Vec3 rotation;
    object->getRotation(rotation);
    const Vec3& from = object->pPosition;
    const Vec3& to = target->pPosition;
    // Both parts are in degrees, and the second is the bearing from the target back to the object.
    // A sum of 350 + 100 = 450 is folded to 90, while a negative sum such as -30 stays as it is.
    double heading = GetNormalizedY(rotation) + FastMath::Atan2(from.z - to.z, from.x - to.x) * RAD_TO_DEG;
    if (heading >= FULL_TURN_DEGREES) {
        heading -= FULL_TURN_DEGREES;
    } else if (heading <= -FULL_TURN_DEGREES) {
        heading += FULL_TURN_DEGREES;
    }
    return heading;
}

// Takes `itemPos` as the centre of the item's box. The result is that of `RayVSAABB`, so -1 means
// a miss.
double Utils::GetDistanceFromCatalogItem(double gridSize, const Ref<VoxelRayCastResult>& rayCastResult,
                                         const Ref<VoxelMeshObject>& meshObject, const Vec3& itemPos) {
    const Vec3 cells = LayoutCellsOf(meshObject);
    const Vec3 size(ToInt32(cells.x * gridSize), ToInt32(cells.y * gridSize), ToInt32(cells.z * gridSize));
    const Vec3 min(itemPos.x - size.x / 2, itemPos.y - size.y / 2, itemPos.z - size.z / 2);
    return RayVSAABB(rayCastResult->from, rayCastResult->dir, min.x, min.y, min.z, min.x + size.x, min.y + size.y,
                     min.z + size.z);
}

// A width, height or depth of exactly -1 stands for the layout's own size. The offsets move the
// finished box and do not change its size.
Ref<BoxCollider> Utils::CreateColliderFor(const Ref<VoxelMeshObject>& mesh, double width, double height, double depth,
                                          double offsetX, double offsetY, double offsetZ) {
    const Ref<ChunkManager> world = mesh->chunkManager();
    const Ref<VoxelConfig>& config = world->pVoxelsConfig;
    const double grid = config->pGridSize;
    const Vec3 cells = LayoutCellsOf(mesh);
    const BaseVoxelMeshValueObject& placed = *mesh->pVO;
    // The cell position marks the item's low corner, so half the layout is added to reach the
    // middle. With a grid of 10, cell 3, a layout 2 wide and no tile offset, this is 30 + 10 = 40.
    const double centreX = config->pOffsetTileXInUnits + placed.GridX * grid + cells.x * 0.5 * grid;
    const double baseY = config->pOffsetTileYInUnits + placed.GridY * grid;
    const double centreZ = config->pOffsetTileZInUnits + placed.GridZ * grid + cells.z * 0.5 * grid;
    const double boxWidth = width == -1 ? cells.x * grid : width;
    const double boxHeight = height == -1 ? cells.y * grid : height;
    const double boxDepth = depth == -1 ? cells.z * grid : depth;

    auto collider = New<BoxCollider>(boxWidth, boxHeight, boxDepth);
    // The box stands on the item's base whatever its height: a base of 20 and a height of 30 put
    // the centre at 35.
    collider->position = Vec3(centreX + offsetX, baseY + boxHeight / 2 + offsetY, centreZ + offsetZ);
    collider->isTrigger = true;
    collider->isStatic = true;
    collider->collectContacts = true;
    // Without a scene the collider is still returned, but it is not registered anywhere here.
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        scene->addCollider(collider);
    }
    return collider;
}

}  // namespace tl
