#include "client/game/arena/renderers/WaterTile.h"

#include <array>
#include <cmath>

#include "client/game/arena/renderers/WorldRim.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "engine3d/Scene3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {

WaterTile::WaterTile(const Ref<Plane3D>& plane, int32_t firstX, int32_t endX, int32_t firstZ, int32_t endZ)
    : Pivot3D("water_tile"), mPlane(plane), mFirstX(firstX), mEndX(endX), mFirstZ(firstZ), mEndZ(endZ) {
    addChild(plane);
}

bool WaterTile::inView() {
    return Pivot3D::inView() && !Hidden();
}

bool WaterTile::Hidden() {
    if (!mRim || !WorldRim::LeavesOut()) {
        return false;
    }
    const bool shore = mFirstX >= mEndX || mFirstZ >= mEndZ;
    return shore ? BehindRim() : InsideBlocks();
}

bool WaterTile::BehindRim() {
    const Ref<Scene3D> scene = this->scene();
    const Camera3D* camera = scene ? scene->drawingCamera() : nullptr;
    const Bounds3D& box = mPlane->bounds();
    if (!camera || box.empty) {
        return false;
    }
    std::array<Vec3, 8> corners;
    for (int32_t k = 0; k < 8; ++k) {
        const Vec3 corner((k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                          (k & 4) ? box.max.z : box.min.z);
        mPlane->localToGlobal(corner, corners[k]);
    }
    return mRim->Hides(*camera, corners);
}

bool WaterTile::InsideBlocks() {
    const Ref<Pivot3D> space = mRim->cellSpace();
    if (!space) {
        return false;
    }
    Vec3 centre;
    mPlane->getPosition(centre, false);
    Vec3 inCells;
    space->globalToLocal(centre, inCells);
    const uint64_t builds = ChunkGeometryBuilder::BuildCount();
    if (mAnswered && builds == mAnsweredAtBuild && inCells.y == mAnsweredAtHeight) {
        return mInsideBlocks;
    }
    mAnswered = true;
    mAnsweredAtBuild = builds;
    mAnsweredAtHeight = inCells.y;
    mInsideBlocks = false;
    mRim->height();
    const double grid = mRim->gridSize();
    if (!(grid > 0)) {
        return false;
    }
    // The rows that the plane passes through: both of those that it parts when it lies between two.
    const double rows = inCells.y / grid;
    const auto lowRow = static_cast<int32_t>(std::floor(rows));
    const int32_t firstRow = rows == lowRow ? lowRow - 1 : lowRow;
    // The floor's row shows its top alone, so water within it could show at the world's side.
    if (firstRow < 1) {
        return false;
    }
    for (int32_t x = mFirstX; x < mEndX; ++x) {
        for (int32_t z = mFirstZ; z < mEndZ; ++z) {
            for (int32_t row = firstRow; row <= lowRow; ++row) {
                if (!mRim->SolidCell(x, row, z)) {
                    return false;
                }
            }
        }
    }
    mInsideBlocks = true;
    return true;
}

}  // namespace tl
