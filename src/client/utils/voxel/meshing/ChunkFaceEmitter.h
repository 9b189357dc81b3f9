#pragma once

#include <cstdint>
#include <vector>

#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"

namespace tl {
class ChunkMesh3D;
struct VoxelFaceDefinition;
}  // namespace tl

namespace tl::chunkgeometry {

/// The shade of a top face in the height map's shadow.
constexpr double TOP_SHADOW_LIGHT = 0.75;

/// The face templates of one voxel size as flat tables: shape, rotation, face order to a template or null, and the
/// way the template faces.
struct FlatFaceTemplates {
    const VoxelFaceDefinition* faces[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
    int8_t groups[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
    FaceLatticeEdges edges[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
};

/// The face templates of blocks of `voxelSize` units, made at the first build of that size.
const FlatFaceTemplates& FlatTemplatesFor(int32_t voxelSize);

/// The height map's values over a chunk's own columns, `size` by `size` by x then z, read once a build rather than
/// through the packed map for each top face; answers their first.
const int32_t* ReadOwnColumnHeights(const Chunk& chunk, int32_t size, std::vector<int32_t>& heights);

/// Writes the visible faces of a build's cells: to the joiner those that may join, to their meshes the rest.
struct FaceEmitter {
    const BuildContext& context;
    const PaddedChunk& pad;
    const FlatFaceTemplates& templates;
    // The shade of each world face and of each occlusion level, held as pointers so that the corners' stores do not
    // have them read again.
    const double* faceLight;
    const double* occlusionCases;
    ChunkMesh3D* meshes[3];
    std::vector<int32_t>& touchable;
    // Takes the default mesh's faces that may join, when the build joins them.
    ChunkQuadJoiner* joiner;
    double gridSize;
    // The height map over the chunk's own columns (`ReadOwnColumnHeights`).
    const int32_t* columnHeights;
    bool improveFloor;

    /// Emits the faces of the block at cell `index`, whose row's covers, for opaque and for see-through blocks,
    /// are `rowCovers`.
    void EmitCell(int32_t index, int32_t x, int32_t y, int32_t z, const Block& block, const RowCovers rowCovers[2]);
};

}  // namespace tl::chunkgeometry
