#include "client/utils/voxel/meshing/ChunkFaceEmitter.h"

#include <bit>
#include <map>

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/utils/voxel/VoxelFaceDefinition.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkPackedReader.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl::chunkgeometry {

namespace {

// Where the atlas coordinates of a face come from: a tile and the face order that places its corners on the tile's.
// Filled without a branch a corner, since which corner takes the tile's largest u and v changes from face to face.
struct FaceUvSource {
    const VoxelTileConfig* tile = nullptr;
    int32_t order = 0;

    /// Fills `uvs` from the source, once one is known; else leaves them as they are.
    void Fill(ChunkUv uvs[4]) const {
        if (!tile) {
            return;
        }
        const UvCorners& uv = FACE_UV_CORNERS[order];
        const double us[2] = {tile->uvMinX, tile->uvMaxX};
        const double vs[2] = {tile->uvMinY, tile->uvMaxY};
        for (int32_t k = 0; k < 4; ++k) {
            uvs[k].u = us[uv.u[k]];
            uvs[k].v = vs[uv.v[k]];
        }
    }
};

int8_t FaceGroupOfTemplate(const VoxelFaceDefinition& face) {
    const Vec3* points[4] = {&face.pVertexOne, &face.pVertexTwo, &face.pVertexThree, &face.pVertexFour};
    float corners[4 * 3];
    for (int32_t k = 0; k < 4; ++k) {
        corners[k * 3] = static_cast<float>(points[k]->x);
        corners[k * 3 + 1] = static_cast<float>(points[k]->y);
        corners[k * 3 + 2] = static_cast<float>(points[k]->z);
    }
    return static_cast<int8_t>(ChunkSurface3D::FaceGroupOf(corners, 3));
}

}  // namespace

const FlatFaceTemplates& FlatTemplatesFor(int32_t voxelSize) {
    static std::map<int32_t, FlatFaceTemplates> cache;
    auto [entry, added] = cache.try_emplace(voxelSize);
    if (added) {
        const CC::ShapeTemplates& templates = CC::FacesFor(voxelSize);
        for (int32_t shape = 0; shape < CC::SHAPE_COUNT; ++shape) {
            for (int32_t rotation = 0; rotation < CC::ROTATION_COUNT; ++rotation) {
                const CC::FaceTemplates& faces = templates[shape][rotation];
                for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
                    auto found = faces.find(FACE_BITS[order]);
                    const bool has = found != faces.end();
                    entry->second.faces[shape][rotation][order] = has ? &found->second : nullptr;
                    entry->second.groups[shape][rotation][order] =
                        has ? FaceGroupOfTemplate(found->second) : ChunkSurface3D::FACE_GROUP_OFF_AXES;
                    if (has) {
                        entry->second.edges[shape][rotation][order] = FaceLatticeEdges::Of(found->second, voxelSize);
                    }
                }
            }
        }
    }
    return entry->second;
}

const int32_t* ReadOwnColumnHeights(const Chunk& chunk, int32_t size, std::vector<int32_t>& heights) {
    heights.assign(static_cast<size_t>(size) * size, 0);
    if (chunk.pHeightMap) {
        const PackedChannelReader map(*chunk.pHeightMap);
        const int32_t stride = chunk.pVoxelConfig->pVoxelsPerDepth;
        // A column's run along z lies in the map's words side by side.
        for (int32_t x = 0; x < size; ++x) {
            map.UnpackRange((x + chunk.pWorldGridX) * stride + chunk.pWorldGridZ, size,
                            heights.data() + static_cast<size_t>(x) * size);
        }
    }
    return heights.data();
}

void FaceEmitter::EmitCell(int32_t index, int32_t x, int32_t y, int32_t z, const Block& block,
                           const RowCovers rowCovers[2]) {
    Chunk& chunk = context.chunk;
    const int32_t shape = pad.shapes[index];
    const int32_t rotation = pad.rotations[index];
    const bool seeThrough = (block.BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION) != 0;
    const uint8_t* covers =
        (context.customMaterials && seeThrough) ? pad.coversSeeThrough.data() : pad.coversOpaque.data();
    const int32_t centre = pad.PaddedIndex(x, y, z);
    auto occupied = [&](int32_t neighbourId) {
        return covers[centre + pad.neighborDelta[neighbourId]];
    };

    const int32_t worldY = y + chunk.pWorldGridY;
    // An unturned cell's open faces come from its row's bits; a turned one looks at the neighbours its faces turn
    // to, branch-free, as which of its sides are open is anybody's guess.
    int32_t open = 0;
    if (rotation == 0) {
        open = rowCovers[context.customMaterials && seeThrough].OpenFaces(x);
    } else {
        const uint8_t* rotated = CC::ROTATED_NEIGHBORS[rotation].data();
        for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
            const int32_t looked = pad.neighborDelta[rotated[FACE_NEIGHBORS[order]]];
            open |= FACE_BITS[order] & -static_cast<int32_t>(covers[centre + looked] == 0);
        }
    }
    const int32_t sides = CC::ALL_FACES & ~CC::FACE_TOP;
    int32_t mask = (improveFloor && worldY == 0) ? 0 : (open & sides);
    const bool topOpen = (open & CC::FACE_TOP) != 0;
    if (shape == CC::VOXEL_SHAPE_TYPE_CUBE ? topOpen : (mask != 0 || topOpen)) {
        mask |= CC::FACE_TOP;
    }
    if ((block.BlockProperties & Block::BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED) && mask != 0) {
        mask = CC::ALL_FACES;
    }
    if (mask == 0) {
        return;
    }
    touchable.push_back(index);

    ChunkMesh3D* mesh = meshes[Chunk::MESH_DEFAULT];
    if (context.customMaterials) {
        if (shape == CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD ||
            shape == CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD) {
            mesh = meshes[Chunk::MESH_FOLIAGE];
        } else if (block.BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT) {
            mesh = meshes[Chunk::MESH_TRANSPARENT];
        }
    }
    const bool shaded = (block.BlockProperties & Block::BLOCK_PROPERTY_OCCLUSION) != 0;
    const int32_t colorHex = chunk.GetColor(index);
    const double cx = (x + 0.5) * gridSize;
    const double cy = (y + 0.5) * gridSize;
    const double cz = (z + 0.5) * gridSize;

    ChunkVertex corners[4];
    ChunkUv uvs[4];
    // The tile and face order of the atlas coordinates in `uvs`, which only a face drawn as it is reads.
    FaceUvSource uvSource;
    // The faces in the order of their bits, which is that of `FACE_BITS`.
    for (uint32_t left = static_cast<uint32_t>(mask); left != 0; left &= left - 1) {
        const auto order = static_cast<int32_t>(std::countr_zero(left)) - FACE_FIRST_BIT;
        const int32_t face = FACE_BITS[order];
        const VoxelFaceDefinition* definition = templates.faces[shape][rotation][order];
        if (!definition) {
            continue;
        }
        const int32_t worldFace = rotation == 0 ? face : CC::ROTATED_FACES[rotation][face];
        const Vec3* points[4] = {&definition->pVertexOne, &definition->pVertexTwo, &definition->pVertexThree,
                                 &definition->pVertexFour};
        const Ref<VoxelTileConfig>& tile = TileOfFace(block, order);
        // A face without a tile keeps the coordinates of the cell's face before it that had one.
        if (tile) {
            uvSource = {tile.get(), order};
        }
        bool diagonal = false;
        if (shaded) {
            double light = 1;
            if (worldFace == CC::FACE_TOP) {
                const bool coveredAbove = shape != CC::VOXEL_SHAPE_TYPE_TRIANGLE && occupied(CC::NEIGHBOR_TOP);
                const int32_t height = columnHeights[x * pad.size + z];
                if (!coveredAbove && height > worldY) {
                    light = TOP_SHADOW_LIGHT;
                }
            }
            light *= faceLight[worldFace];
            const uint32_t packed = pad.occlusionGathers[worldFace].LevelsAt(covers + centre);
            const auto levelOf = [packed](int32_t corner) {
                return static_cast<int32_t>(packed >> (corner * OcclusionGather::LEVEL_BITS)) &
                       OcclusionGather::LEVEL_MASK;
            };
            // An unturned face's vertices are its corners in order; a turned one's are found by where they lie.
            // Held as four values rather than an array, which the compiler would store and at once read back.
            const auto levelAt = [&](int32_t vertex) {
                return levelOf(rotation == 0 ? vertex : CornerOfVertex(worldFace, *points[vertex]));
            };
            const int32_t one = levelAt(0);
            const int32_t two = levelAt(1);
            const int32_t three = levelAt(2);
            const int32_t four = levelAt(3);
            corners[0].w = occlusionCases[one] * light;
            corners[1].w = occlusionCases[two] * light;
            corners[2].w = occlusionCases[three] * light;
            corners[3].w = occlusionCases[four] * light;
            diagonal = one + four > two + three;
        } else {
            for (ChunkVertex& corner : corners) {
                corner.w = 1;
            }
        }
        const int32_t faceGroup = templates.groups[shape][rotation][order];
        // A face whose shade changes both ways across it joins nothing: its corners are its own.
        const bool shadeStaysOneWay = (corners[0].w == corners[1].w && corners[2].w == corners[3].w) ||
                                      (corners[0].w == corners[2].w && corners[1].w == corners[3].w);
        if (joiner && mesh == meshes[Chunk::MESH_DEFAULT] && shadeStaysOneWay && tile &&
            TileRepeats(block, face, shape)) {
            JoinableFace joinable;
            joinable.block = &block;
            joinable.shape = definition;
            joinable.tile = tile.get();
            joinable.x = x;
            joinable.y = y;
            joinable.z = z;
            joinable.ownFace = face;
            joinable.worldFace = worldFace;
            joinable.faceGroup = faceGroup;
            joinable.colorHex = colorHex;
            for (int32_t k = 0; k < 4; ++k) {
                joinable.shades[k] = static_cast<float>(corners[k].w);
            }
            joinable.diagonal = diagonal;
            joinable.uvMaxCorners = FACE_UV_MAX_CORNERS[order];
            joiner->Add(joinable);
            continue;
        }
        if (joiner) {
            joiner->Pin(x, y, z, templates.edges[shape][rotation][order]);
        }
        // Only a face drawn as it is needs its corners' places: the joiner finds a joined one's from its cell.
        for (int32_t k = 0; k < 4; ++k) {
            corners[k].x = cx + points[k]->x;
            corners[k].y = cy + points[k]->y;
            corners[k].z = cz + points[k]->z;
        }
        uvSource.Fill(uvs);
        mesh->AddFace(x, y, z, face, faceGroup, corners[0], corners[1], corners[2], corners[3], uvs[0], uvs[1], uvs[2],
                      uvs[3], colorHex, diagonal, block);
    }
}

}  // namespace tl::chunkgeometry
