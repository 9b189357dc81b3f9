#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/utils/voxel/meshing/ChunkBlockTable.h"
#include "client/utils/voxel/meshing/ChunkBorderBands.h"
#include "client/utils/voxel/meshing/ChunkBorderKeys.h"
#include "client/utils/voxel/meshing/ChunkFaceEmitter.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"
#include "client/utils/voxel/meshing/ChunkPlaneFaces.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"

namespace tl::chunkgeometry {

namespace {

// What a build keeps between builds, so that a warm build allocates nothing.
TileCovers gTileCovers;
PaddedChunk gPaddedChunk;
ChunkQuadJoiner gQuadJoiner;
ChunkBorderBands gBorderBands;
PlaneFaces gPlaneFaces;
std::vector<int32_t> gColumnHeights;

// The occupied box, gathered as the rows' bits: by x, by y and by z, a bit for each place that holds a cell.
struct OccupiedPlaces {
    uint32_t xs = 0;
    uint32_t ys = 0;
    uint32_t zs = 0;

    void AddRow(uint32_t occupied, int32_t y, int32_t z) {
        xs |= occupied;
        ys |= 1u << y;
        zs |= 1u << z;
    }
    bool Empty() const { return xs == 0; }
    /// The box's lowest and highest place along x, y and z.
    void Box(int32_t boxMin[3], int32_t boxMax[3]) const {
        const uint32_t places[3] = {xs, ys, zs};
        for (int32_t axis = 0; axis < 3; ++axis) {
            boxMin[axis] = std::countr_zero(places[axis]);
            boxMax[axis] = 31 - std::countl_zero(places[axis]);
        }
    }
};

// Whether the padded copy's rows hold a chunk of `size` cells an edge; a larger one is drawn empty, once said.
bool PaddedRowsHold(int32_t size) {
    if (size <= MAX_CHUNK_SIZE) {
        return true;
    }
    static bool told = false;
    if (!told) {
        told = true;
        LogWarn("chunks of {} cells an edge are more than the {} a build takes: they are drawn empty", size,
                MAX_CHUNK_SIZE);
    }
    return false;
}

}  // namespace

}  // namespace tl::chunkgeometry

namespace tl {

void ChunkGeometryBuilder::Build(Chunk& chunk) {
    using namespace chunkgeometry;
    ++sBuilds;
    chunk.pDirty = false;
    chunk.pToBeUpdated = false;
    chunk.pIsFullyBlocked = false;
    chunk.mTouchableVoxels.clear();
    for (const Ref<ChunkMesh3D>& mesh : chunk.mMeshes) {
        mesh->Clean();
    }
    OccupiedPlaces occupiedPlaces;
    const VoxelConfig& config = *chunk.pVoxelConfig;

    if (chunk.pVoxelsActiveCount > 0 && chunk.hasStorage() && PaddedRowsHold(chunk.mChunkSize)) {
        chunk.EnsureMeshes();
        const std::vector<Ref<Block>>& blocks = BlockTable();
        const bool customMaterials = chunk.pConfig.allowCustomMaterials;
        gTileCovers.Prepare(blocks, customMaterials);
        const BuildContext context{chunk, blocks, gTileCovers, customMaterials};
        PaddedChunk& pad = gPaddedChunk;
        pad.Prepare(chunk.mChunkSize);
        FillOwnCells(pad, context);
        FillBorder(pad, context);
        ChunkMesh3D* defaultMesh = chunk.mMeshes[Chunk::MESH_DEFAULT].get();
        const bool custom = chunk.mMeshes.size() > Chunk::MESH_FOLIAGE;
        ChunkQuadJoiner* joiner = ChunkQuadJoiner::JoinsQuads() && defaultMesh->joinsFaces() ? &gQuadJoiner : nullptr;
        const int32_t* columnHeights = ReadOwnColumnHeights(chunk, pad.size, gColumnHeights);
        // Makes the bands' keys as the joiner reads them, until it has finished.
        BorderBandKeys bandKeys(context, pad, columnHeights);
        if (joiner) {
            bandKeys.Prepare(gBorderBands);
            joiner->Begin(chunk.mChunkSize, config.pGridSize, pad.borderBlocks.data(), gBorderBands);
        }
        FaceEmitter emitter{context,
                            pad,
                            FlatTemplatesFor(ToInt32(config.pGridSize)),
                            chunk.pConfig.useAngledVoxelOcclusion ? CC::VOXEL_FACE_OCCLUSION_ANGLED.data()
                                                                  : CC::VOXEL_FACE_OCCLUSION.data(),
                            CC::OCCLUSION_CASES.data(),
                            {defaultMesh, custom ? chunk.mMeshes[Chunk::MESH_TRANSPARENT].get() : defaultMesh,
                             custom ? chunk.mMeshes[Chunk::MESH_FOLIAGE].get() : defaultMesh},
                            chunk.mTouchableVoxels,
                            joiner,
                            config.pGridSize,
                            columnHeights,
                            chunk.pConfig.improveFloor};
        PlaneFaces* planes = joiner && sBuildsByPlanes ? &gPlaneFaces : nullptr;
        if (planes) {
            planes->Begin(emitter);
        }
        const int32_t s = pad.size;
        for (int32_t z = 0, row = 0; z < s; ++z) {
            for (int32_t y = 0; y < s; ++y, ++row) {
                const uint32_t occupied = pad.ownRows[row];
                if (occupied == 0) {
                    continue;
                }
                occupiedPlaces.AddRow(occupied, y, z);
                // The row's covers, read once for its buried cells and its plain cubes' faces: those for see-through
                // viewers only where the row holds such a cell.
                const uint32_t seeThrough = pad.ownRowsSeeThrough[row];
                const RowCovers opaqueCovers = RowCovers::Of(pad.rowsOpaque, pad.padded, y, z);
                const RowCovers seeThroughCovers =
                    seeThrough != 0 ? RowCovers::Of(pad.rowsSeeThrough, pad.padded, y, z) : RowCovers{};
                // A block whose six face neighbours all cover it shows nothing; a placed item's cell is touchable
                // wherever it lies.
                const uint32_t buried =
                    ((opaqueCovers.AllCovered() & ~seeThrough) | (seeThroughCovers.AllCovered() & seeThrough)) &
                    pad.ownRowsBlocks[row];
                const uint32_t shows = occupied & ~buried;
                // A row under the ground shows nothing.
                if (shows == 0) {
                    continue;
                }
                const int32_t first = row * s;
                const uint32_t plainCubes = planes ? shows & pad.ownRowsPlainCubes[row] : 0;
                const uint32_t plainShown =
                    plainCubes ? planes->CullRow(y, z, plainCubes, seeThrough, opaqueCovers, seeThroughCovers) : 0;
                // A row of plain cubes alone has its faces in the planes: its cells that show a face are touchable,
                // and nothing else of it is read.
                if (plainCubes == shows) {
                    for (uint32_t left = plainShown; left != 0; left &= left - 1) {
                        chunk.mTouchableVoxels.push_back(first + std::countr_zero(left));
                    }
                    continue;
                }
                // A cell written cell by cell looks at its neighbours as its block does, whatever the row's bits.
                const RowCovers rowCovers[2] = {opaqueCovers, RowCovers::Of(pad.rowsSeeThrough, pad.padded, y, z)};
                for (uint32_t left = shows; left != 0; left &= left - 1) {
                    const auto x = static_cast<int32_t>(std::countr_zero(left));
                    const int32_t i = first + x;
                    // A plain cube's faces are in the planes; it is touchable in the order of the cells.
                    if ((plainCubes >> x) & 1u) {
                        if ((plainShown >> x) & 1u) {
                            chunk.mTouchableVoxels.push_back(i);
                        }
                        continue;
                    }
                    const int32_t tile = pad.tiles[i];
                    if (tile < CC::VOXEL_TYPE_NORMAL) {
                        chunk.mTouchableVoxels.push_back(i);
                        continue;
                    }
                    // A block the catalogue does not know stays stored but shows nothing.
                    if (const Block* block = context.BlockOf(tile)) {
                        emitter.EmitCell(i, x, y, z, *block, rowCovers);
                    }
                }
            }
        }
        if (joiner) {
            joiner->Finish(*defaultMesh, planes);
            RecordBorderDigests(chunk, gBorderBands);
        }
    } else {
        ForgetBorderDigests(chunk);
    }

    Bounds3D& bounds = chunk.pBounds3D;
    bounds.reset();
    if (!occupiedPlaces.Empty()) {
        int32_t boxMin[3];
        int32_t boxMax[3];
        occupiedPlaces.Box(boxMin, boxMax);
        const double g = config.pGridSize;
        bounds.min.init(boxMin[0] * g, boxMin[1] * g, boxMin[2] * g);
        bounds.max.init((boxMax[0] + 1) * g, (boxMax[1] + 1) * g, (boxMax[2] + 1) * g);
        const int32_t extent =
            std::max({boxMax[0] + 1 - boxMin[0], boxMax[1] + 1 - boxMin[1], boxMax[2] + 1 - boxMin[2]});
        bounds.radius = extent * g;
        bounds.empty = false;
    }
    bounds.center.add(bounds.min, bounds.max).scaleEqual(0.5);
    chunk.mTouchableVoxelsAmount = static_cast<int32_t>(chunk.mTouchableVoxels.size());
    chunk.pIsFullyBlocked = chunk.pVoxelsActiveCount > 0 && chunk.mTouchableVoxelsAmount == 0;
    for (const Ref<ChunkMesh3D>& mesh : chunk.mMeshes) {
        mesh->ProcessData();
    }
}

}  // namespace tl
