#include "client/game/arena/renderers/WorldRim.h"

#include <algorithm>
#include <cmath>

#include "base/math/Mat44.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "engine3d/Camera3D.h"

namespace tl {
namespace {

using Block = BaseBlockCatalogItemValueObject;
using CC = ChunkConstants;

constexpr int32_t RIM_SIDES = 4;

// A block drawn in the opaque mesh whose faces hide what lies behind them.
bool OpaqueBlock(const Block& block) {
    constexpr int32_t SEE_THROUGH = Block::BLOCK_PROPERTY_TRANSPARENT | Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION;
    return (block.BlockProperties & SEE_THROUGH) == 0;
}

// Whether some block of the catalogue can be a cube drawn see-through that yet hides the faces of opaque blocks
// beside it: the faces that it hides would leave a hole in the wall that the world's cells do not show. Plants are
// see-through too, but always billboards, which hide nothing.
bool SomeSeeThroughCubeHidesFaces() {
    const auto& catalog = CatalogsModel::pGameBlocksCatalog;
    if (!catalog) {
        return false;
    }
    for (const Ref<Block>& block : catalog->pTileIdDictionary) {
        const bool billboard = block && (block->ForcedShape == CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD ||
                                         block->ForcedShape == CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD);
        if (block && !billboard && (block->BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT) &&
            !(block->BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION)) {
            return true;
        }
    }
    return false;
}

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Minus(const Vec3& a, const Vec3& b) {
    return Vec3(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

}  // namespace

WorldRim::WorldRim(const Ref<ChunkManager>& chunkManager) : mChunkManager(chunkManager) {}

void WorldRim::Dispose() {
    mChunkManager = nullptr;
    mHeight = 0;
    mCellsHide = false;
}

double WorldRim::height() {
    Refresh();
    return mHeight;
}

bool WorldRim::Solid(int32_t x, int32_t y, int32_t z) const {
    const ChunkManager& manager = *mChunkManager;
    const int32_t tile = manager.GetVoxelInTile(x, y, z);
    if (tile < CC::VOXEL_TYPE_NORMAL || manager.GetVoxelShapeInTile(x, y, z) != CC::VOXEL_SHAPE_TYPE_CUBE) {
        return false;
    }
    const Block* block = ChunkManager::BlockOf(tile);
    if (!block || !OpaqueBlock(*block)) {
        return false;
    }
    // A chunk waiting for its rebuild still shows what it held before.
    const Ref<Chunk> chunk = manager.GetChunkByVoxelPos(x, y, z);
    return chunk && !chunk->pDirty && !chunk->pToBeUpdated;
}

bool WorldRim::SolidCell(int32_t x, int32_t y, int32_t z) {
    Refresh();
    return mCellsHide && Solid(x, y, z);
}

Ref<Pivot3D> WorldRim::cellSpace() const {
    return mChunkManager ? mChunkManager->sceneRef() : nullptr;
}

bool WorldRim::NearAnyBlock(const Vec3& eye, double nearClip) const {
    // A face within the near plane's reach of the eye is cut away, and the eye sees into the block behind it. The
    // near plane lies nearClip ahead, and a view's corners at most about 1.3 times as far.
    const double reach = 2 * nearClip;
    const ChunkManager& manager = *mChunkManager;
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t x = static_cast<int32_t>(std::floor((eye.x + ((k & 1) ? reach : -reach)) / mGridSize));
        const int32_t y = static_cast<int32_t>(std::floor((eye.y + ((k & 2) ? reach : -reach)) / mGridSize));
        const int32_t z = static_cast<int32_t>(std::floor((eye.z + ((k & 4) ? reach : -reach)) / mGridSize));
        const Ref<Chunk> chunk = manager.GetChunkByVoxelPos(x, y, z);
        if (manager.GetVoxelInTile(x, y, z) != 0 || (chunk && (chunk->pDirty || chunk->pToBeUpdated))) {
            return true;
        }
    }
    return false;
}

int32_t WorldRim::SolidRowsFromFloor(int32_t x, int32_t z, int32_t below) const {
    int32_t rows = 0;
    while (rows < below && Solid(x, rows, z)) {
        ++rows;
    }
    return rows;
}

void WorldRim::Refresh() {
    const uint64_t builds = ChunkGeometryBuilder::BuildCount();
    if (mRead && builds == mReadAtBuild) {
        return;
    }
    mRead = true;
    mReadAtBuild = builds;
    mHeight = 0;
    // Without the chunks' own materials a see-through cube hides the faces of opaque ones beside it, as it does when
    // a see-through cube of the catalogue is one: the world's cells then show what lies behind them.
    mCellsHide = mChunkManager && mChunkManager->pVoxelsConfig && mChunkManager->pConfig.allowCustomMaterials &&
                 !SomeSeeThroughCubeHidesFaces();
    if (!mCellsHide) {
        return;
    }
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    mGridSize = config.pGridSize;
    const int32_t width = config.pVoxelsPerWidth;
    const int32_t depth = config.pVoxelsPerDepth;
    if (width < 2 || depth < 2) {
        return;
    }
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t z = 0; z < depth; ++z) {
            if (!Solid(x, 0, z)) {
                return;
            }
        }
    }
    int32_t rows = config.pVoxelsPerHeight;
    for (int32_t x = 0; x < width && rows > 0; ++x) {
        rows = SolidRowsFromFloor(x, 0, rows);
        rows = SolidRowsFromFloor(x, depth - 1, rows);
    }
    for (int32_t z = 1; z + 1 < depth && rows > 0; ++z) {
        rows = SolidRowsFromFloor(0, z, rows);
        rows = SolidRowsFromFloor(width - 1, z, rows);
    }
    mWidth = width * mGridSize;
    mDepth = depth * mGridSize;
    mHeight = rows * mGridSize;
}

void WorldRim::ToCells(const Pivot3D& space, const Vec3& point, Vec3& out) const {
    const Mat44& world = space.world();
    // The chunks' node of an arena is only moved: the way back is a subtraction.
    const bool moved = world.e00 == 1 && world.e11 == 1 && world.e22 == 1 && world.e01 == 0 && world.e02 == 0 &&
                       world.e10 == 0 && world.e12 == 0 && world.e20 == 0 && world.e21 == 0;
    if (moved) {
        out = Vec3(point.x - world.e03, point.y - world.e13, point.z - world.e23);
    } else {
        space.globalToLocal(point, out);
    }
}

bool WorldRim::EyeSeesOnlyOverTheWall(const Pivot3D& space, const Camera3D& camera, Vec3& eye) {
    Vec3 worldEye;
    camera.getPosition(worldEye, false);
    const double nearClip = camera.nearClip();
    // Asked for every piece of a pass with the same eye: the answer is kept until the eye or the chunks change.
    if (mEyeRead && mEyeAtBuild == mReadAtBuild && mEyeNear == nearClip && mEyeWorld.x == worldEye.x &&
        mEyeWorld.y == worldEye.y && mEyeWorld.z == worldEye.z) {
        eye = mEye;
        return mEyeClear;
    }
    ToCells(space, worldEye, eye);
    // Inside the ring, above the floor's top and below the wall's: a wall cell nearer than the near plane would be
    // cut open.
    const double margin = mGridSize + nearClip;
    const bool inside = eye.x > margin && eye.x < mWidth - margin && eye.z > margin && eye.z < mDepth - margin &&
                        eye.y > mGridSize && eye.y < mHeight;
    mEyeRead = true;
    mEyeAtBuild = mReadAtBuild;
    mEyeNear = nearClip;
    mEyeWorld = worldEye;
    mEye = eye;
    mEyeClear = inside && !NearAnyBlock(eye, nearClip);
    return mEyeClear;
}

bool WorldRim::Hides(const Camera3D& camera, const std::array<Vec3, 8>& corners) {
    Refresh();
    const Ref<Pivot3D>& space = mChunkManager ? mChunkManager->sceneRef() : Ref<Pivot3D>();
    if (!sLeavesOut || mHeight <= 0 || !space) {
        return false;
    }
    Vec3 eye;
    if (!EyeSeesOnlyOverTheWall(*space, camera, eye)) {
        return false;
    }
    std::array<Vec3, 8> box;
    for (size_t k = 0; k < corners.size(); ++k) {
        ToCells(*space, corners[k], box[k]);
    }
    // The argument holds for what lies beyond the ring, or under the floor.
    const auto all = [&box](auto&& test) {
        return std::all_of(box.begin(), box.end(), test);
    };
    const bool outside =
        all([](const Vec3& p) { return p.x <= 0; }) || all([this](const Vec3& p) { return p.x >= mWidth; }) ||
        all([](const Vec3& p) { return p.z <= 0; }) || all([this](const Vec3& p) { return p.z >= mDepth; }) ||
        all([](const Vec3& p) { return p.y <= 0; });
    if (!outside) {
        return false;
    }
    const std::array<Vec3, RIM_SIDES> top = {Vec3(0, mHeight, 0), Vec3(mWidth, mHeight, 0),
                                             Vec3(mWidth, mHeight, mDepth), Vec3(0, mHeight, mDepth)};
    const Vec3 middle(mWidth / 2, mHeight, mDepth / 2);
    for (int32_t side = 0; side < RIM_SIDES; ++side) {
        // The cone's side through the eye and this edge of the wall's top; the top's middle lies within the cone.
        const Vec3 normal = Cross(Minus(top[side], eye), Minus(top[(side + 1) % RIM_SIDES], eye));
        const double within = Dot(normal, Minus(middle, eye));
        if (all([&](const Vec3& p) { return Dot(normal, Minus(p, eye)) * within < 0; })) {
            return true;
        }
    }
    return false;
}

}  // namespace tl
