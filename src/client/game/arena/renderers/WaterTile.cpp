/*
 * Keeps the water's tiles in one mesh and picks, frame by frame, those worth drawing. When the
 * scene asks whether the mesh is in view, each tile is tested against the camera and then against
 * the world's rim or blocks; if the set differs from the last one drawn, the indices are reordered
 * so that a single draw covers the shown tiles. The vertices stay as they were added. A tile keeps
 * its bounding sphere and its answer about the blocks until what they were worked out from
 * changes.
 */
#include "client/game/arena/renderers/WaterTile.h"

#include <algorithm>
#include <cmath>

#include "client/game/arena/renderers/WorldRim.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"

namespace tl {
namespace {

/// Each corner of a tile: its position, its normal straight up, and its texture coordinates over the tile.
constexpr int32_t WATER_TILE_FLOATS = 8;
constexpr int32_t WATER_TILE_CORNERS = 4;
constexpr int32_t WATER_TILE_INDICES = 6;

}  // namespace

// The cells run from first up to but not including end; an empty range marks a tile of the shore.
WaterTile::WaterTile(const Vec3& low, const Vec3& high, int32_t firstX, int32_t endX, int32_t firstZ, int32_t endZ)
    : mLow(low), mHigh(high), mFirstX(firstX), mEndX(endX), mFirstZ(firstZ), mEndZ(endZ) {}

bool WaterTile::Shows(const Camera3D& camera, const Pivot3D& water) {
    // The corners must be fetched before `InView`, which compares its sphere with their
    // `carried()` value. The view is tested first, so a tile outside it costs no look-up of rim or
    // cells.
    const std::array<Vec3, 8>& corners = mCorners.of(water, mLow, mHigh);
    return InView(camera, corners) && !Hidden(camera, water, corners);
}

bool WaterTile::InView(const Camera3D& camera, const std::array<Vec3, 8>& corners) {
    if (!mSphereKnown || mSphereCarried != mCorners.carried()) {
        MeasureSphere(corners);
    }
    return camera.isSphereInView(mSphereCentre, mSphereRadius);
}

// The centre is the mean of the corners and the radius reaches the farthest of them. A flat tile
// has its four corners twice, which leaves the mean unchanged: 16 by 16 units give a radius of
// about 11.3.
void WaterTile::MeasureSphere(const std::array<Vec3, 8>& corners) {
    Vec3 centre(0, 0, 0);
    for (const Vec3& corner : corners) {
        centre = Vec3(centre.x + corner.x / 8, centre.y + corner.y / 8, centre.z + corner.z / 8);
    }
    double radius = 0;
    for (const Vec3& corner : corners) {
        const Vec3 out(corner.x - centre.x, corner.y - centre.y, corner.z - centre.z);
        radius = std::max(radius, out.length());
    }
    mSphereCentre = centre;
    mSphereRadius = radius;
    mSphereCarried = mCorners.carried();
    mSphereKnown = true;
}

bool WaterTile::Hidden(const Camera3D& camera, const Pivot3D& water, const std::array<Vec3, 8>& corners) {
    // Without a rim there is nothing to judge by, so the tile counts as visible.
    if (!mRim || !WorldRim::LeavesOut()) {
        return false;
    }
    const bool shore = mFirstX >= mEndX || mFirstZ >= mEndZ;
    return shore ? mRim->Hides(camera, corners) : InsideBlocks(water);
}

bool WaterTile::InsideBlocks(const Pivot3D& water) {
    const Ref<Pivot3D> space = mRim->cellSpace();
    if (!space) {
        return false;
    }
    Vec3 centre;
    // One point gives the height for the whole tile, since the plane is level. It goes through
    // world space because the water and the cells have spaces of their own.
    water.localToGlobal(Vec3((mLow.x + mHigh.x) / 2, (mLow.y + mHigh.y) / 2, (mLow.z + mHigh.z) / 2), centre);
    Vec3 inCells;
    space->globalToLocal(centre, inCells);
    const uint64_t builds = ChunkGeometryBuilder::BuildCount();
    // A scan can read hundreds of cells, so its answer stands until a chunk is built or the
    // water's height changes.
    if (mAnswered && builds == mAnsweredAtBuild && inCells.y == mAnsweredAtHeight) {
        return mInsideBlocks;
    }
    // Noted before the scan with the answer false, so that each early return below leaves a valid
    // answer: the tile shows.
    mAnswered = true;
    mAnsweredAtBuild = builds;
    mAnsweredAtHeight = inCells.y;
    mInsideBlocks = false;
    mRim->height();
    const double grid = mRim->gridSize();
    // Written this way round, the test also turns away a grid size that is not a number, before
    // the division.
    if (!(grid > 0)) {
        return false;
    }
    // The rows that the plane passes through: both of those that it parts when it lies between two.
    const double rows = inCells.y / grid;
    const auto lowRow = static_cast<int32_t>(std::floor(rows));
    // At 2.5 rows up the plane runs through row 2 alone; at exactly 3 it parts rows 2 and 3, and
    // both have to be solid.
    const int32_t firstRow = rows == lowRow ? lowRow - 1 : lowRow;
    // The floor's row shows its top alone, so water within it could show at the world's side.
    if (firstRow < 1) {
        return false;
    }
    for (int32_t x = mFirstX; x < mEndX; ++x) {
        for (int32_t z = mFirstZ; z < mEndZ; ++z) {
            for (int32_t row = firstRow; row <= lowRow; ++row) {
                // One open cell is enough for the water to show there.
                if (!mRim->SolidCell(x, row, z)) {
                    return false;
                }
            }
        }
    }
    mInsideBlocks = true;
    return true;
}

WaterTilesMesh::WaterTilesMesh(const Ref<Material3D>& material) : Mesh3D("water_plane") {
    // The surface is set up while the buffers are still empty; `AddTile` fills them. The three
    // attributes take 3 + 3 + 2 floats, which has to match `WATER_TILE_FLOATS`.
    auto surface = New<Surface3D>("water_plane");
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->addVertexFormat(VertexAttribute::Normal, 3);
    surface->addVertexFormat(VertexAttribute::Uv0, 2);
    surface->setVertexData(mVertices);
    surface->setIndexData(mIndices);
    surface->material = material;
    addSurface(surface);
}

void WaterTilesMesh::AddTile(const Vec3& low, const Vec3& high, int32_t firstX, int32_t endX, int32_t firstZ,
                             int32_t endZ) {
    // The index of the tile's first corner. Indices have 16 bits, so the mesh has room for 65536 /
    // 4 = 16384 tiles.
    const auto first = static_cast<uint16_t>(mVertices->size() / WATER_TILE_FLOATS);
    // From the far left corner, row by row towards the near edge, textured from (0, 0) to (1, 1).
    for (int32_t corner = 0; corner < WATER_TILE_CORNERS; ++corner) {
        // The low bit of the corner picks left or right and the high bit far or near: corner 0 is
        // (low x, high z), corner 3 is (high x, low z).
        const float u = static_cast<float>(corner & 1);
        const float v = static_cast<float>(corner >> 1);
        const double x = u == 0 ? low.x : high.x;
        const double z = v == 0 ? high.z : low.z;
        mVertices->insert(mVertices->end(), {static_cast<float>(x), static_cast<float>(low.y), static_cast<float>(z),
                                             0.0F, 1.0F, 0.0F, u, v});
    }
    // Clockwise from above, as the front faces up.
    const uint16_t topLeft = first;
    const auto topRight = static_cast<uint16_t>(first + 1);
    const auto bottomLeft = static_cast<uint16_t>(first + 2);
    const auto bottomRight = static_cast<uint16_t>(first + 3);
    mIndices->insert(mIndices->end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    mTiles.emplace_back(low, high, firstX, endX, firstZ, endZ);
    mDrawn.push_back(true);
    // A new tile counts as shown until the first test of the view, so tiles are to be added before
    // the mesh is drawn.
    mShown = static_cast<int32_t>(mTiles.size());
    updateBounds();
}

// Reaches the tiles added so far; one added later has no rim and is not left out by it.
void WaterTilesMesh::setRim(const Ref<WorldRim>& rim) {
    for (WaterTile& tile : mTiles) {
        tile.setRim(rim);
    }
}

bool WaterTilesMesh::inView() {
    if (!Mesh3D::inView()) {
        return false;
    }
    const Ref<Scene3D> scene = this->scene();
    const Camera3D* camera = scene ? scene->drawingCamera() : nullptr;
    if (!camera) {
        // With no camera to judge by, the tiles last chosen stay.
        return true;
    }
    std::vector<bool> shows(mTiles.size());
    for (size_t index = 0; index < mTiles.size(); ++index) {
        shows[index] = mTiles[index].Shows(*camera, *this);
    }
    // The index buffer is written again only when a tile appears or drops out, not in each frame.
    if (shows != mDrawn) {
        DrawTiles(shows);
    }
    // With no tile left, the whole mesh drops out of the frame.
    return mShown > 0;
}

// With tiles 0 and 2 of three shown, the indices start at corners 0, 8 and then 4, and the draw
// takes the first 4 triangles, 12 indices. The corner order must stay that of `AddTile`, or the
// tiles would face down.
void WaterTilesMesh::DrawTiles(const std::vector<bool>& shows) {
    mIndices->clear();
    // The tiles shown first, so that the draw takes a leading range; the others after them keep the buffer whole.
    for (const bool shown : {true, false}) {
        for (size_t index = 0; index < mTiles.size(); ++index) {
            if (shows[index] != shown) {
                continue;
            }
            const auto first = static_cast<uint16_t>(index * WATER_TILE_CORNERS);
            mIndices->insert(mIndices->end(),
                             {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 3), first,
                              static_cast<uint16_t>(first + 3), static_cast<uint16_t>(first + 2)});
        }
    }
    mDrawn = shows;
    mShown = static_cast<int32_t>(std::count(shows.begin(), shows.end(), true));
    surfaces.front()->update(mShown * 2, 0, mShown * WATER_TILE_INDICES);
}

}  // namespace tl
