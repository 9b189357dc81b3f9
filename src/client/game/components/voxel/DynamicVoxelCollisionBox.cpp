/*
 * Mirrors the solid voxels around a moving box as static colliders in the physics world. MoveTo
 * turns a position into an inclusive range of cells and, when that range is new or a rebuild is
 * asked for, rebuild walks it and gives each solid cell a box or a slope from a pool. Every
 * rebuild starts by counting both pools as free and ends by disabling what it did not hand out, so
 * colliders are moved about, not added and removed. Only MoveTo checks that the arena, its chunk
 * manager and the config exist; the private methods rely on that. Dispose is final: later moves
 * return at once.
 */
#include "client/game/components/voxel/DynamicVoxelCollisionBox.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"
#include "engine3d/physics/colliders/EmbeddedMeshSlope.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

namespace {

constexpr int32_t ITEM_WITH_COLLISION = 1;
constexpr int32_t FIRST_BLOCK_TILE = 10;
constexpr int32_t SHAPE_SLOPE = 1;

// Floors instead of truncating, so that cells left of the offset keep their own index: with cells
// of 16 units and offset 0, -1 gives floor(-0.0625) = -1, where truncation would give 0.
int32_t CellOf(double units, double offset, double gridSizeInv) {
    return static_cast<int32_t>(std::floor((units - offset) * gridSizeInv));
}

// Applies only the 3x3 part of the matrix, so the vector turns about the origin without being
// moved, and then scales it.
Vec3 Turned(const Mat44& m, const Vec3& v, double scale) {
    return Vec3((m.e00 * v.x + m.e01 * v.y + m.e02 * v.z) * scale, (m.e10 * v.x + m.e11 * v.y + m.e12 * v.z) * scale,
                (m.e20 * v.x + m.e21 * v.y + m.e22 * v.z) * scale);
}

}  // namespace

DynamicVoxelCollisionBox::DynamicVoxelCollisionBox(const Ref<Arena>& arena) : mArena(arena) {
    // Without a scene mPhysics stays null; colliders are then still pooled and placed, but
    // registered nowhere.
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        mPhysics = scene->physics();
    }
    RotationTransform::InitializeCases();
}

bool DynamicVoxelCollisionBox::IsSolidCell(const ChunkManager& world, int32_t x, int32_t y, int32_t z) {
    const int32_t tile = world.GetVoxelInTile(x, y, z);
    if (tile == ITEM_WITH_COLLISION) {
        return true;
    }
    // Tile 1 has already returned, so this frees 0, 2 to 9 and negative values.
    if (tile < FIRST_BLOCK_TILE) {
        return false;
    }
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog ? CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile) : nullptr;
    // A tile that the catalogue does not know, or any block tile while there is no catalogue,
    // counts as solid.
    return !block || block->Collide;
}

void DynamicVoxelCollisionBox::MoveTo(double x, double y, double z, const Ref<BoxCollider>& collider, bool forced,
                                      bool predicted) {
    // The strong reference keeps the arena alive for the whole move, as the helpers lock the weak
    // one again without a check.
    Ref<Arena> arena = mArena.lock();
    if (mDisposed || !collider || !arena || !arena->pChunkManager || !arena->pChunkManager->pVoxelsConfig) {
        return;
    }
    CellRange range = rangeAround(x, y, z, *collider);
    // With covered cells 3 to 6 on an axis and 5 to 8 predicted, the result is 3 to 8. While
    // dirty, mRange is either the empty initial range or out of date, so it is not merged. The
    // union becomes the new mRange, so predicted moves keep widening it until a plain move
    // replaces it.
    if (predicted && !mDirty) {
        range.minX = std::min(range.minX, mRange.minX);
        range.minY = std::min(range.minY, mRange.minY);
        range.minZ = std::min(range.minZ, mRange.minZ);
        range.maxX = std::max(range.maxX, mRange.maxX);
        range.maxY = std::max(range.maxY, mRange.maxY);
        range.maxZ = std::max(range.maxZ, mRange.maxZ);
    }
    if (!forced && !mDirty && range == mRange) {
        return;
    }
    rebuild(range);
}

// Reads only the collider's size; the position comes from the arguments. x and z are the middle of
// the box but y is its bottom, hence the half sizes on two axes and the full height on the third.
// With cells of 16, offset 0, width 20 and x = 40, the box spans 30 to 50, which is cells 1 to 3,
// and a margin of 1 makes it 0 to 4.
DynamicVoxelCollisionBox::CellRange DynamicVoxelCollisionBox::rangeAround(double x, double y, double z,
                                                                          const BoxCollider& collider) const {
    const VoxelConfig& config = *mArena.lock()->pChunkManager->pVoxelsConfig;
    const double inv = config.pGridSizeInv;
    const double halfWidth = collider.size.x * 0.5;
    const double halfDepth = collider.size.z * 0.5;
    CellRange range;
    range.minX = CellOf(x - halfWidth, config.pOffsetTileXInUnits, inv) - MARGIN_CELLS;
    range.maxX = CellOf(x + halfWidth, config.pOffsetTileXInUnits, inv) + MARGIN_CELLS;
    range.minZ = CellOf(z - halfDepth, config.pOffsetTileZInUnits, inv) - MARGIN_CELLS;
    range.maxZ = CellOf(z + halfDepth, config.pOffsetTileZInUnits, inv) + MARGIN_CELLS;
    range.minY = CellOf(y, config.pOffsetTileYInUnits, inv) - MARGIN_CELLS;
    range.maxY = CellOf(y + collider.size.y, config.pOffsetTileYInUnits, inv) + MARGIN_CELLS;
    return range;
}

void DynamicVoxelCollisionBox::rebuild(const CellRange& range) {
    // Holds a reference to this object so that it cannot be freed before the pass ends.
    Ref<DynamicVoxelCollisionBox> self(this);
    const Ref<WorldChunkManager>& world = mArena.lock()->pChunkManager;
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double grid = config.pGridSize;
    mRange = range;
    mDirty = false;
    // Zeroing the counts and flags returns every collider to its pool without disabling it; those
    // taken again just move, and switchOffUnused deals with the rest.
    mActiveBoxes = 0;
    mActiveSlopes = 0;
    std::fill(mSlopeUsed.begin(), mSlopeUsed.end(), 0);
    for (int32_t y = range.minY; y <= range.maxY; ++y) {
        for (int32_t z = range.minZ; z <= range.maxZ; ++z) {
            for (int32_t x = range.minX; x <= range.maxX; ++x) {
                if (!IsSolidCell(*world, x, y, z)) {
                    continue;
                }
                // The half cell leads from the cell's lower corner to its middle: cell 2 of 16
                // units at offset 0 has its centre at 40.
                const Vec3 centre(config.pOffsetTileXInUnits + (x + 0.5) * grid,
                                  config.pOffsetTileYInUnits + (y + 0.5) * grid,
                                  config.pOffsetTileZInUnits + (z + 0.5) * grid);
                placeCell(x, y, z, centre);
            }
        }
    }
    switchOffUnused();
}

void DynamicVoxelCollisionBox::placeCell(int32_t x, int32_t y, int32_t z, const Vec3& centre) {
    const Ref<WorldChunkManager>& world = mArena.lock()->pChunkManager;
    CompositionDataEntry cell;
    world->GetVoxelData(x, y, z, cell, false, false, true, true, false);
    Ref<Collider> collider;
    // A slope cell gets a full box when the slope mesh is unavailable, so it still blocks. The
    // mask keeps the low six bits of the rotation, 0 to 63; 70 becomes 6.
    if (cell.pShape == SHAPE_SLOPE && EmbeddedMeshSlope::GetMesh()) {
        collider = takeSlope(RotationTransform::GetSimplifiedRotation(cell.pRotation & 63));
    } else {
        collider = takeBox();
    }
    collider->position = centre;
    // A pooled collider may have been disabled by an earlier rebuild.
    collider->enabled = true;
    collider->update(0);
}

// Boxes are interchangeable, so those in use are simply the first mActiveBoxes of the pool, and a
// new one is made only when all are taken.
Ref<BoxCollider> DynamicVoxelCollisionBox::takeBox() {
    if (mActiveBoxes < static_cast<int32_t>(mBoxes.size())) {
        return mBoxes[mActiveBoxes++];
    }
    const double grid = mArena.lock()->pChunkManager->pVoxelsConfig->pGridSize;
    auto box = New<BoxCollider>(grid, grid, grid);
    box->isStatic = true;
    box->friction = 0;
    if (mPhysics) {
        mPhysics->addCollider(box);
    }
    mBoxes.push_back(box);
    ++mActiveBoxes;
    return box;
}

// The placement is baked into a slope's corners, so a free slope serves only if its placement
// matches. The three slope vectors run in parallel and must grow together.
Ref<MeshCollider> DynamicVoxelCollisionBox::takeSlope(int32_t placement) {
    for (size_t index = 0; index < mSlopes.size(); ++index) {
        if (!mSlopeUsed[index] && mSlopePlacements[index] == placement) {
            mSlopeUsed[index] = 1;
            ++mActiveSlopes;
            return mSlopes[index];
        }
    }
    const Ref<MeshCollider> prototype = EmbeddedMeshSlope::CreateCollider();
    // Brings the embedded mesh from its own cell edge to the grid's; a grid twice CELL_EDGE gives
    // 2.
    const double scale = mArena.lock()->pChunkManager->pVoxelsConfig->pGridSize / EmbeddedMeshSlope::CELL_EDGE;
    std::vector<Vec3> corners;
    corners.reserve(prototype->localVertices().size());
    for (const Vec3& corner : prototype->localVertices()) {
        corners.push_back(Turned(RotationTransform::ROTATION_VECTOR[placement], corner, scale));
    }
    auto slope = New<MeshCollider>(std::move(corners), prototype->indices());
    slope->isStatic = true;
    slope->friction = 0;
    if (mPhysics) {
        mPhysics->addCollider(slope);
    }
    mSlopes.push_back(slope);
    mSlopePlacements.push_back(placement);
    mSlopeUsed.push_back(1);
    ++mActiveSlopes;
    return slope;
}

void DynamicVoxelCollisionBox::switchOffUnused() {
    // Used boxes form a prefix, so the tail is what is left over; slopes are taken in no such
    // order and need their flags.
    for (size_t index = mActiveBoxes; index < mBoxes.size(); ++index) {
        mBoxes[index]->enabled = false;
    }
    for (size_t index = 0; index < mSlopes.size(); ++index) {
        if (!mSlopeUsed[index]) {
            mSlopes[index]->enabled = false;
        }
    }
}

// Touches no collider: the old ones stay in force until the next MoveTo, which then rebuilds even
// for an unchanged range.
void DynamicVoxelCollisionBox::Reset() {
    mDirty = true;
}

void DynamicVoxelCollisionBox::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // The colliders must leave the physics world while the pools still list them.
    if (mPhysics) {
        for (const Ref<BoxCollider>& box : mBoxes) {
            mPhysics->removeCollider(box);
        }
        for (const Ref<MeshCollider>& slope : mSlopes) {
            mPhysics->removeCollider(slope);
        }
    }
    mBoxes.clear();
    mSlopes.clear();
    mSlopePlacements.clear();
    mSlopeUsed.clear();
    mPhysics = nullptr;
    mArena = nullptr;
}

}  // namespace tl
