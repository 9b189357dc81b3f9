#include "ReferenceChunkGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ReferenceBorderBands.h"
#include "ReferenceQuadJoiner.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl::test {

namespace {

using Block = BaseBlockCatalogItemValueObject;
using CC = ChunkConstants;

constexpr int32_t FACE_ORDER_COUNT = 6;
constexpr int32_t BOX_EMPTY_MIN = 1000000;
constexpr int32_t BOX_EMPTY_MAX = -1000000;
constexpr double TOP_SHADOW_LIGHT = 0.75;
constexpr int32_t FULL_LIGHT_LEVEL = 3;
// The padded copy keeps a row of cells and its two border cells as the bits of one 32-bit word.
constexpr int32_t MAX_CHUNK_SIZE = 30;

// Each own face and the neighbour it looks at before rotation, in the order faces are walked.
constexpr int32_t FACE_BITS[FACE_ORDER_COUNT] = {CC::FACE_LEFT,  CC::FACE_RIGHT, CC::FACE_BACK,
                                                 CC::FACE_FRONT, CC::FACE_TOP,   CC::FACE_BOTTOM};
constexpr int32_t FACE_NEIGHBORS[FACE_ORDER_COUNT] = {CC::NEIGHBOR_LEFT,  CC::NEIGHBOR_RIGHT, CC::NEIGHBOR_BACK,
                                                      CC::NEIGHBOR_FRONT, CC::NEIGHBOR_TOP,   CC::NEIGHBOR_BOTTOM};

// The place of the lowest face bit, `FACE_LEFT`: the bits run in the order of `FACE_BITS`.
constexpr int32_t FACE_FIRST_BIT = 1;
static_assert(CC::FACE_LEFT == 1 << FACE_FIRST_BIT && CC::FACE_RIGHT == 1 << 2 && CC::FACE_BACK == 1 << 3 &&
              CC::FACE_FRONT == 1 << 4 && CC::FACE_TOP == 1 << 5 && CC::FACE_BOTTOM == 1 << 6);

// Which tile corner goes on vertices one to four of each own face: 0 the minimum, 1 the maximum of u and of v.
struct UvCorners {
    uint8_t u[4];
    uint8_t v[4];
};
constexpr UvCorners FACE_UV_CORNERS[FACE_ORDER_COUNT] = {
    {{0, 1, 0, 1}, {0, 0, 1, 1}}, {{0, 1, 0, 1}, {0, 0, 1, 1}}, {{0, 1, 0, 1}, {0, 0, 1, 1}},
    {{1, 0, 1, 0}, {1, 1, 0, 0}}, {{1, 1, 0, 0}, {0, 1, 0, 1}}, {{1, 1, 0, 0}, {0, 1, 0, 1}},
};

// The same as `ReferenceJoinableFace::uvMaxCorners`: bits 0 to 3 the vertices at the tile's largest u, 4 to 7 at its
// largest v.
constexpr uint8_t UvMaxCornersOf(const UvCorners& uv) {
    uint8_t bits = 0;
    for (int32_t k = 0; k < 4; ++k) {
        bits |= static_cast<uint8_t>((uv.u[k] << k) | (uv.v[k] << (4 + k)));
    }
    return bits;
}
constexpr uint8_t FACE_UV_MAX_CORNERS[FACE_ORDER_COUNT] = {
    UvMaxCornersOf(FACE_UV_CORNERS[0]), UvMaxCornersOf(FACE_UV_CORNERS[1]), UvMaxCornersOf(FACE_UV_CORNERS[2]),
    UvMaxCornersOf(FACE_UV_CORNERS[3]), UvMaxCornersOf(FACE_UV_CORNERS[4]), UvMaxCornersOf(FACE_UV_CORNERS[5]),
};

// The face templates of one voxel size as flat tables: shape, rotation, face order to a template or null, and the
// way the template faces.
struct FlatFaceTemplates {
    const VoxelFaceDefinition* faces[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
    int8_t groups[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
    ReferenceLatticeEdges edges[CC::SHAPE_COUNT][CC::ROTATION_COUNT][FACE_ORDER_COUNT] = {};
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
                        entry->second.edges[shape][rotation][order] =
                            ReferenceLatticeEdges::Of(found->second, voxelSize);
                    }
                }
            }
        }
    }
    return entry->second;
}

// The corner numbers of a rotated vertex by the signs of its coordinates, by the face it looks at in the world.
int32_t CornerOfVertex(int32_t worldFace, const Vec3& p) {
    switch (worldFace) {
    case CC::FACE_LEFT:
        return p.y > 0 && p.z > 0 ? 0 : p.y > 0 && p.z < 0 ? 1 : p.y < 0 && p.z > 0 ? 2 : 3;
    case CC::FACE_RIGHT:
        return p.y > 0 && p.z < 0 ? 0 : p.y > 0 && p.z > 0 ? 1 : p.y < 0 && p.z < 0 ? 2 : 3;
    case CC::FACE_BACK:
        return p.x < 0 && p.y > 0 ? 0 : p.x > 0 && p.y > 0 ? 1 : p.x < 0 && p.y < 0 ? 2 : 3;
    case CC::FACE_FRONT:
        return p.x < 0 && p.y < 0 ? 0 : p.x > 0 && p.y < 0 ? 1 : p.x < 0 && p.y > 0 ? 2 : 3;
    case CC::FACE_TOP:
        return p.x < 0 && p.z > 0 ? 0 : p.x > 0 && p.z > 0 ? 1 : p.x < 0 && p.z < 0 ? 2 : 3;
    default:
        return p.x < 0 && p.z < 0 ? 0 : p.x > 0 && p.z < 0 ? 1 : p.x < 0 && p.z > 0 ? 2 : 3;
    }
}

const Ref<VoxelTileConfig>& TileOfFace(const Block& block, int32_t order) {
    switch (order) {
    case 0:
        return block.LeftTile;
    case 1:
        return block.RightTile;
    case 2:
        return block.BackTile;
    case 3:
        return block.FrontTile;
    case 4:
        return block.TopTile;
    default:
        return block.BottomTile;
    }
}

// The neighbours that shade the four corners of a face looking one way, each read once: their padded index offsets,
// and per pattern of which of them cover (a bit each, in that order), the occlusion level of each corner, two bits a
// corner.
struct OcclusionGather {
    static constexpr int32_t MAX_NEIGHBORS = 12;
    static constexpr int32_t LEVEL_BITS = 2;
    static constexpr int32_t LEVEL_MASK = 3;

    int32_t count = 0;
    std::array<int32_t, MAX_NEIGHBORS> deltas{};
    std::vector<uint8_t> levels;

    void Prepare(const std::array<std::array<uint8_t, 3>, 4>& ids,
                 const std::array<int32_t, CC::NEIGHBOR_COUNT>& neighborDelta) {
        std::array<std::array<int32_t, 3>, 4> bitOf{};
        std::array<int32_t, MAX_NEIGHBORS> seen{};
        count = 0;
        for (int32_t corner = 0; corner < 4; ++corner) {
            for (int32_t k = 0; k < 3; ++k) {
                const int32_t id = ids[corner][k];
                const int32_t* found = std::find(seen.data(), seen.data() + count, id);
                if (found == seen.data() + count) {
                    seen[count] = id;
                    deltas[count] = neighborDelta[id];
                    ++count;
                }
                bitOf[corner][k] = static_cast<int32_t>(found - seen.data());
            }
        }
        levels.assign(size_t{1} << count, 0);
        for (uint32_t pattern = 0; pattern < levels.size(); ++pattern) {
            uint8_t packed = 0;
            for (int32_t corner = 0; corner < 4; ++corner) {
                const int32_t a = (pattern >> bitOf[corner][0]) & 1;
                const int32_t b = (pattern >> bitOf[corner][1]) & 1;
                const int32_t c = (pattern >> bitOf[corner][2]) & 1;
                // Two covered sides close the corner whatever the diagonal.
                const int32_t level = (a & b) != 0 ? 0 : FULL_LIGHT_LEVEL - (a + b + c);
                packed |= static_cast<uint8_t>(level << (corner * LEVEL_BITS));
            }
            levels[pattern] = packed;
        }
    }

    /// The corners' levels, packed, of the face of the cell whose covers `around` points at.
    uint8_t LevelsAt(const uint8_t* around) const {
        // Four sides and four diagonals, in every face of a cube.
        constexpr int32_t USUAL = 8;
        if (count == USUAL) {
            uint32_t pattern = 0;
            for (int32_t k = 0; k < USUAL; ++k) {
                pattern |= static_cast<uint32_t>(around[deltas[k]]) << k;
            }
            return levels[pattern];
        }
        uint32_t pattern = 0;
        for (int32_t k = 0; k < count; ++k) {
            pattern |= static_cast<uint32_t>(around[deltas[k]]) << k;
        }
        return levels[pattern];
    }
};

// The padded copy of a chunk: its cells and a one-cell border read from the neighbouring chunks. Kept between
// builds, so that a warm build allocates nothing.
struct PaddedChunk {
    int32_t size = 0;
    int32_t padded = 0;
    // Own cells, unpacked.
    std::vector<int32_t> tiles;
    std::vector<uint8_t> shapes;
    std::vector<uint8_t> rotations;
    // Per padded cell: covers the face of an opaque neighbour, and of a see-through one.
    std::vector<uint8_t> coversOpaque;
    std::vector<uint8_t> coversSeeThrough;
    // Per padded cell of the border: holds a block of any shape, whose faces may meet this chunk's.
    std::vector<uint8_t> borderBlocks;
    // Padded index offset of each neighbour id.
    std::array<int32_t, CC::NEIGHBOR_COUNT> neighborDelta{};
    // Per world face, the neighbours that shade its corners (`OcclusionGather`).
    std::vector<OcclusionGather> occlusionGathers;
    // Per padded row (z, y), a bit for each padded x whose cell covers: for opaque viewers and see-through ones.
    std::vector<uint32_t> rowsOpaque;
    std::vector<uint32_t> rowsSeeThrough;
    // Per own row (z, y), a bit for each x whose cell is not empty, for each that holds a block rather than a
    // placed item's cell, and for each whose block looks at its neighbours as a see-through one does.
    std::vector<uint32_t> ownRows;
    std::vector<uint32_t> ownRowsBlocks;
    std::vector<uint32_t> ownRowsSeeThrough;

    void Prepare(int32_t chunkSize) {
        if (size != chunkSize) {
            size = chunkSize;
            padded = chunkSize + 2;
            const size_t own = static_cast<size_t>(size) * size * size;
            const size_t all = static_cast<size_t>(padded) * padded * padded;
            tiles.assign(own, 0);
            shapes.assign(own, 0);
            rotations.assign(own, 0);
            coversOpaque.assign(all, 0);
            coversSeeThrough.assign(all, 0);
            borderBlocks.assign(all, 0);
            rowsOpaque.assign(static_cast<size_t>(padded) * padded, 0);
            rowsSeeThrough.assign(static_cast<size_t>(padded) * padded, 0);
            ownRows.assign(static_cast<size_t>(size) * size, 0);
            ownRowsBlocks.assign(static_cast<size_t>(size) * size, 0);
            ownRowsSeeThrough.assign(static_cast<size_t>(size) * size, 0);
            for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
                const CC::Offset& o = CC::VOXEL_NEIGHBORS_OFFSETS[id];
                neighborDelta[id] = (o.z * padded + o.y) * padded + o.x;
            }
            occlusionGathers.clear();
        }
        const auto& occlusionIds = CC::OCCLUSION_NEIGHBORS_PER_VERTEX_PER_FACE;
        if (occlusionGathers.size() != occlusionIds.size()) {
            occlusionGathers.resize(occlusionIds.size());
            for (size_t face = 0; face < occlusionIds.size(); ++face) {
                occlusionGathers[face].Prepare(occlusionIds[face], neighborDelta);
            }
        }
        std::memset(coversOpaque.data(), 0, coversOpaque.size());
        std::memset(coversSeeThrough.data(), 0, coversSeeThrough.size());
        std::memset(borderBlocks.data(), 0, borderBlocks.size());
        std::fill(rowsOpaque.begin(), rowsOpaque.end(), 0);
        std::fill(rowsSeeThrough.begin(), rowsSeeThrough.end(), 0);
    }
    int32_t PaddedIndex(int32_t x, int32_t y, int32_t z) const { return ((z + 1) * padded + y + 1) * padded + x + 1; }

    /// Bits (by padded x) of the own cells of row (y, z) whose six face neighbours all cover: they show nothing,
    /// whatever their rotation, since a rotation only permutes those six.
    static uint32_t BuriedIn(const std::vector<uint32_t>& rows, int32_t padded, int32_t y, int32_t z) {
        const int32_t row = (z + 1) * padded + y + 1;
        const uint32_t self = rows[row];
        return (self << 1) & (self >> 1) & rows[row + 1] & rows[row - 1] & rows[row + padded] & rows[row - padded];
    }
};

PaddedChunk gPaddedChunk;
ReferenceQuadJoiner gQuadJoiner;

// Whether every face of a cube of the block joins the faces beside it that look alike, however the cube is turned:
// each face has a still tile and goes to the chunk's default mesh, and the block shows only its open faces.
bool JoinsOnEveryFace(const Block& block, bool customMaterials) {
    constexpr int32_t APART = Block::BLOCK_PROPERTY_UV_SCROLL | Block::BLOCK_PROPERTY_UV_FRAME_ANIMATION |
                              Block::BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED;
    if ((block.BlockProperties & APART) != 0 || block.ScrollFaces != 0 ||
        (customMaterials && (block.BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT) != 0)) {
        return false;
    }
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        if (!TileOfFace(block, order)) {
            return false;
        }
    }
    return true;
}

// The bits of what the unpacking reads of a cell, for the padded copy's rows: whether it is not empty, holds a
// block, sees through, and, as a cube, covers the faces of opaque and see-through blocks beside it.
struct CellInfo {
    static constexpr uint8_t OCCUPIED = 1 << 0;
    static constexpr uint8_t BLOCK = 1 << 1;
    static constexpr uint8_t SEES_THROUGH = 1 << 2;
    static constexpr uint8_t CUBE_COVERS_OPAQUE = 1 << 3;
    static constexpr uint8_t CUBE_COVERS_SEE_THROUGH = 1 << 4;
    static constexpr uint8_t CUBE_COVERS = CUBE_COVERS_OPAQUE | CUBE_COVERS_SEE_THROUGH;
    /// A block the catalogue does not know: it shows nothing and covers nothing.
    static constexpr uint8_t UNKNOWN_BLOCK = OCCUPIED | BLOCK;
    static constexpr int32_t COVERS_OPAQUE_SHIFT = 3;
    static constexpr int32_t COVERS_SEE_THROUGH_SHIFT = 4;
};

// A bit for each of the first `count` bytes (at most 32) that has `bit` set, the first byte in the lowest bit.
uint32_t BitsOfBytes(const uint8_t* bytes, int32_t count, uint8_t bit) {
#if defined(__SSE2__)
    if (count == 16) {
        const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i set = _mm_cmpeq_epi8(_mm_and_si128(row, _mm_set1_epi8(static_cast<char>(bit))),
                                           _mm_set1_epi8(static_cast<char>(bit)));
        return static_cast<uint32_t>(_mm_movemask_epi8(set));
    }
#endif
    uint32_t bits = 0;
    for (int32_t k = 0; k < count; ++k) {
        bits |= static_cast<uint32_t>((bytes[k] & bit) != 0) << k;
    }
    return bits;
}

// What a build needs of each tile code's block, looked up once per build rather than once per cell.
struct TileCovers {
    std::vector<uint8_t> coversOpaque;
    std::vector<uint8_t> coversSeeThrough;
    // The block looks at its neighbours as a see-through one does.
    std::vector<uint8_t> seesThrough;
    // How a cube of the block meets a chunk's side (`ReferenceBorderBands::Kind`).
    std::vector<ReferenceBorderBands::Kind> cubeKinds;
    // Per tile, what the unpacking needs of a cell that holds it (`CellInfo` bits), before its shape.
    std::vector<uint8_t> cellInfo;

    void Prepare(const std::vector<Ref<Block>>& blocks, bool customMaterials) {
        using Kind = ReferenceBorderBands::Kind;
        coversOpaque.assign(blocks.size(), 0);
        coversSeeThrough.assign(blocks.size(), 0);
        seesThrough.assign(blocks.size(), 0);
        cubeKinds.assign(blocks.size(), Kind::None);
        cellInfo.assign(blocks.size(), CellInfo::OCCUPIED);
        if (!cellInfo.empty()) {
            cellInfo[0] = 0;
        }
        for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < blocks.size(); ++tile) {
            cellInfo[tile] = CellInfo::OCCUPIED | CellInfo::BLOCK;
        }
        for (size_t tile = CC::VOXEL_TYPE_NORMAL; tile < blocks.size(); ++tile) {
            if (const Block* block = blocks[tile].get()) {
                const bool seeThrough = (block->BlockProperties & Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION) != 0;
                coversOpaque[tile] = !customMaterials || !seeThrough;
                coversSeeThrough[tile] = !customMaterials || seeThrough;
                seesThrough[tile] = customMaterials && seeThrough;
                cellInfo[tile] |=
                    static_cast<uint8_t>((seesThrough[tile] ? CellInfo::SEES_THROUGH : 0) |
                                         (coversOpaque[tile] ? CellInfo::CUBE_COVERS_OPAQUE : 0) |
                                         (coversSeeThrough[tile] ? CellInfo::CUBE_COVERS_SEE_THROUGH : 0));
                cubeKinds[tile] = !JoinsOnEveryFace(*block, customMaterials) ? Kind::Other
                                  : seesThrough[tile]                        ? Kind::PlainSeeThrough
                                                                             : Kind::PlainOpaque;
            }
        }
    }

    ReferenceBorderBands::Kind KindOf(int32_t tile, int32_t shape) const {
        using Kind = ReferenceBorderBands::Kind;
        if (tile < CC::VOXEL_TYPE_NORMAL || tile >= static_cast<int32_t>(cubeKinds.size())) {
            return Kind::None;
        }
        if (shape == CC::VOXEL_SHAPE_TYPE_CUBE) {
            return cubeKinds[tile];
        }
        // A block the catalogue does not know shows nothing, whatever its shape.
        return cubeKinds[tile] == Kind::None ? Kind::None : Kind::Other;
    }
};

TileCovers gTileCovers;

struct BuildContext {
    Chunk& chunk;
    const std::vector<Ref<Block>>& blocks;
    bool customMaterials;

    const Block* BlockOf(int32_t code) const {
        return code >= 0 && code < static_cast<int32_t>(blocks.size()) ? blocks[code].get() : nullptr;
    }
};

// A cube of a known block covers the faces next to it; slopes, billboards, items and unknown blocks cover nothing.
// The tables are held as plain pointers, so that marking a cell reads no vector again.
struct CoverMarker {
    const uint8_t* tileCoversOpaque;
    const uint8_t* tileCoversSeeThrough;
    int32_t tileCount;
    uint8_t* coversOpaque;
    uint8_t* coversSeeThrough;
    uint32_t* rowsOpaque;
    uint32_t* rowsSeeThrough;

    CoverMarker(PaddedChunk& pad, const TileCovers& covers)
        : tileCoversOpaque(covers.coversOpaque.data()), tileCoversSeeThrough(covers.coversSeeThrough.data()),
          tileCount(static_cast<int32_t>(covers.coversOpaque.size())), coversOpaque(pad.coversOpaque.data()),
          coversSeeThrough(pad.coversSeeThrough.data()), rowsOpaque(pad.rowsOpaque.data()),
          rowsSeeThrough(pad.rowsSeeThrough.data()) {}

    /// Marks the cell at padded x `paddedX` of padded row `paddedRow`, whose index is `paddedIndex`.
    void Mark(int32_t paddedIndex, int32_t paddedRow, int32_t paddedX, int32_t tile, int32_t shape) const {
        if (shape != CC::VOXEL_SHAPE_TYPE_CUBE || tile < CC::VOXEL_TYPE_NORMAL || tile >= tileCount) {
            return;
        }
        const uint8_t opaque = tileCoversOpaque[tile];
        const uint8_t seeThrough = tileCoversSeeThrough[tile];
        coversOpaque[paddedIndex] = opaque;
        coversSeeThrough[paddedIndex] = seeThrough;
        rowsOpaque[paddedRow] |= static_cast<uint32_t>(opaque) << paddedX;
        rowsSeeThrough[paddedRow] |= static_cast<uint32_t>(seeThrough) << paddedX;
    }
};

// A packed channel's layout held in locals: the byte stores of the unpacking could otherwise alias the channel's
// fields, which would then be read again for every cell.
struct PackedChannelReader {
    const int32_t* words;
    int32_t wordShift;
    int32_t slotMask;
    int32_t bitStep;
    int32_t valueMask;

    explicit PackedChannelReader(const CompressedIntVector& channel)
        : words(channel.pIntPackagesList.data()),
          wordShift(std::countr_zero(static_cast<uint32_t>(channel.pDivisions))), slotMask(channel.pDivisions - 1),
          bitStep(channel.pBitShiftStep), valueMask(channel.pPossibleValues) {}

    int32_t At(int32_t index) const {
        return (words[static_cast<size_t>(index) >> wordShift] >> ((index & slotMask) * bitStep)) & valueMask;
    }

    /// Unpacks the first `count` values into `out`, a word at a time.
    template <typename Value>
    void UnpackAll(int32_t count, Value* out) const {
        switch (slotMask + 1) {
        case 1:
            UnpackWords<1>(count, out);
            break;
        case 2:
            UnpackWords<2>(count, out);
            break;
        case 4:
            UnpackWords<4>(count, out);
            break;
        case 8:
            UnpackWords<8>(count, out);
            break;
        case 16:
            UnpackWords<16>(count, out);
            break;
        default:
            UnpackWords<32>(count, out);
            break;
        }
    }

    template <int32_t PER_WORD, typename Value>
    void UnpackWords(int32_t count, Value* out) const {
        // The steps of the usual channels, which the compiler can then unpack with shifts it knows.
        if (PER_WORD * bitStep == 32) {
            UnpackWordsOfStep<PER_WORD, 32 / PER_WORD>(count, out);
        } else if (PER_WORD == 4 && bitStep == 6) {
            UnpackWordsOfStep<4, 6>(count, out);
        } else {
            UnpackWordsOfStep<PER_WORD, ANY_STEP>(count, out);
        }
    }

    /// `STEP` bits a value, or the channel's own step for `ANY_STEP`.
    static constexpr int32_t ANY_STEP = 0;
    template <int32_t PER_WORD, int32_t STEP, typename Value>
    void UnpackWordsOfStep(int32_t count, Value* out) const {
        const int32_t step = STEP != ANY_STEP ? STEP : bitStep;
        // Wide enough that a shift by a whole 32-bit field is defined.
        const uint64_t mask = STEP != ANY_STEP ? (uint64_t{1} << STEP) - 1 : static_cast<uint32_t>(valueMask);
        const int32_t whole = count / PER_WORD;
        for (int32_t word = 0; word < whole; ++word, out += PER_WORD) {
            const uint64_t bits = static_cast<uint32_t>(words[word]);
            for (int32_t slot = 0; slot < PER_WORD; ++slot) {
                out[slot] = static_cast<Value>((bits >> (slot * step)) & mask);
            }
        }
        const uint64_t last = whole * PER_WORD < count ? static_cast<uint32_t>(words[whole]) : 0;
        for (int32_t slot = 0; slot < count - whole * PER_WORD; ++slot) {
            out[slot] = static_cast<Value>((last >> (slot * step)) & mask);
        }
    }
};

void FillOwnCells(PaddedChunk& pad, const BuildContext& context) {
    const Chunk& chunk = context.chunk;
    const int32_t s = pad.size;
    const int32_t cells = s * s * s;
    int32_t* tiles = pad.tiles.data();
    uint8_t* shapes = pad.shapes.data();
    PackedChannelReader(chunk.pVoxels).UnpackAll(cells, tiles);
    PackedChannelReader(chunk.pShapesTypes).UnpackAll(cells, shapes);
    PackedChannelReader(chunk.pRotationCases).UnpackAll(cells, pad.rotations.data());
    const uint8_t* infoOfTile = gTileCovers.cellInfo.data();
    const auto tileCount = static_cast<int32_t>(gTileCovers.cellInfo.size());
    uint8_t* coversOpaque = pad.coversOpaque.data();
    uint8_t* coversSeeThrough = pad.coversSeeThrough.data();
    std::array<uint8_t, MAX_CHUNK_SIZE> info{};
    for (int32_t z = 0, row = 0; z < s; ++z) {
        for (int32_t y = 0; y < s; ++y, ++row) {
            const int32_t first = row * s;
            for (int32_t x = 0; x < s; ++x) {
                const int32_t tile = tiles[first + x];
                const uint8_t known = tile < tileCount ? infoOfTile[tile] : CellInfo::UNKNOWN_BLOCK;
                // Only a cube covers the faces next to it.
                info[x] = shapes[first + x] == CC::VOXEL_SHAPE_TYPE_CUBE ? known : known & ~CellInfo::CUBE_COVERS;
            }
            const int32_t paddedRow = (z + 1) * pad.padded + y + 1;
            const int32_t paddedFirst = paddedRow * pad.padded + 1;
            for (int32_t x = 0; x < s; ++x) {
                coversOpaque[paddedFirst + x] = (info[x] >> CellInfo::COVERS_OPAQUE_SHIFT) & 1;
                coversSeeThrough[paddedFirst + x] = (info[x] >> CellInfo::COVERS_SEE_THROUGH_SHIFT) & 1;
            }
            pad.rowsOpaque[paddedRow] = BitsOfBytes(info.data(), s, CellInfo::CUBE_COVERS_OPAQUE) << 1;
            pad.rowsSeeThrough[paddedRow] = BitsOfBytes(info.data(), s, CellInfo::CUBE_COVERS_SEE_THROUGH) << 1;
            pad.ownRows[row] = BitsOfBytes(info.data(), s, CellInfo::OCCUPIED);
            pad.ownRowsBlocks[row] = BitsOfBytes(info.data(), s, CellInfo::BLOCK);
            pad.ownRowsSeeThrough[row] = BitsOfBytes(info.data(), s, CellInfo::SEES_THROUGH);
        }
    }
}

// The border: for each of the 26 neighbouring chunks, the layer of its cells that touches this one.
void FillBorder(PaddedChunk& pad, const BuildContext& context) {
    const int32_t s = pad.size;
    const int32_t p = pad.padded;
    // Per direction -1, 0, +1: the padded range and the neighbour's local coordinate of its first cell.
    const int32_t paddedFrom[3] = {0, 1, s + 1};
    const int32_t paddedTo[3] = {1, s + 1, s + 2};
    const int32_t localFrom[3] = {s - 1, 0, 0};
    const CoverMarker marker(pad, gTileCovers);
    for (int32_t id = 0; id < CC::NEIGHBOR_COUNT; ++id) {
        const Chunk* neighbour = context.chunk.pNeighborChunks[id];
        if (!neighbour || neighbour->pVoxelsActiveCount <= 0 || !neighbour->hasStorage()) {
            continue;
        }
        const CC::Offset& offset = CC::VOXEL_NEIGHBORS_OFFSETS[id];
        const int32_t ix = offset.x + 1;
        const int32_t iy = offset.y + 1;
        const int32_t iz = offset.z + 1;
        for (int32_t pz = paddedFrom[iz], lz = localFrom[iz]; pz < paddedTo[iz]; ++pz, ++lz) {
            for (int32_t py = paddedFrom[iy], ly = localFrom[iy]; py < paddedTo[iy]; ++py, ++ly) {
                int32_t index = (lz * s + ly) * s + localFrom[ix];
                const int32_t paddedRow = pz * p + py;
                int32_t padded = paddedRow * p + paddedFrom[ix];
                for (int32_t px = paddedFrom[ix]; px < paddedTo[ix]; ++px, ++index, ++padded) {
                    const int32_t tile = neighbour->pVoxels.GetByRealIndex(index);
                    if (tile >= CC::VOXEL_TYPE_NORMAL) {
                        pad.borderBlocks[padded] = 1;
                        marker.Mark(padded, paddedRow, px, tile, neighbour->pShapesTypes.GetByRealIndex(index));
                    }
                }
            }
        }
    }
}

// The neighbour beyond each side of a chunk (`ReferenceBorderBands::SideOf`): left, right, bottom, top, back, front.
constexpr int32_t SIDE_NEIGHBORS[ReferenceBorderBands::SIDE_COUNT] = {CC::NEIGHBOR_LEFT,   CC::NEIGHBOR_RIGHT,
                                                                      CC::NEIGHBOR_BOTTOM, CC::NEIGHBOR_TOP,
                                                                      CC::NEIGHBOR_BACK,   CC::NEIGHBOR_FRONT};
constexpr int32_t OWN_BAND_LAYERS = 2;

ReferenceBorderBands gBorderBands;
std::vector<int32_t> gBandHeights;

// The keys of the cells along a chunk's sides, read from the padded copy for its own cells and from the
// neighbouring chunks for theirs.
struct BandKeyReader {
    // The columns of the height map that the bands reach: the chunk's and two more on each side.
    static constexpr int32_t HEIGHT_MARGIN = 2;

    const BuildContext& context;
    const PaddedChunk& pad;
    std::vector<int32_t>& heights;

    // Reads the height map's columns under the bands once, rather than once for each of their cells.
    void ReadHeights(const VoxelConfig& config) const {
        const Chunk& chunk = context.chunk;
        const int32_t span = pad.size + 2 * HEIGHT_MARGIN;
        heights.assign(static_cast<size_t>(span) * span, 0);
        if (!chunk.pHeightMap) {
            return;
        }
        for (int32_t x = 0; x < span; ++x) {
            for (int32_t z = 0; z < span; ++z) {
                const int32_t worldX = chunk.pWorldGridX + x - HEIGHT_MARGIN;
                const int32_t worldZ = chunk.pWorldGridZ + z - HEIGHT_MARGIN;
                if (worldX >= 0 && worldX < config.pVoxelsPerWidth && worldZ >= 0 && worldZ < config.pVoxelsPerDepth) {
                    heights[static_cast<size_t>(x) * span + z] =
                        chunk.pHeightMap->GetByRealIndex(worldX * config.pVoxelsPerDepth + worldZ);
                }
            }
        }
    }

    int32_t HeightAt(int32_t worldX, int32_t worldZ) const {
        const Chunk& chunk = context.chunk;
        const int32_t span = pad.size + 2 * HEIGHT_MARGIN;
        const int32_t x = worldX - chunk.pWorldGridX + HEIGHT_MARGIN;
        const int32_t z = worldZ - chunk.pWorldGridZ + HEIGHT_MARGIN;
        return heights[static_cast<size_t>(x) * span + z];
    }

    // Whether the top face of a cell of `holder`, when it shows, lies in the height map's shadow, as the build
    // shades it: its column's highest block lies higher, and no cube above covers it.
    bool TopInShadow(const Chunk& holder, const int32_t cell[3], int32_t tile, int32_t shape) const {
        if (HeightAt(holder.pWorldGridX + cell[0], holder.pWorldGridZ + cell[2]) <= holder.pWorldGridY + cell[1]) {
            return false;
        }
        if (shape == CC::VOXEL_SHAPE_TYPE_TRIANGLE) {
            return true;
        }
        const TileCovers& covers = gTileCovers;
        const bool seesThrough = tile < static_cast<int32_t>(covers.seesThrough.size()) && covers.seesThrough[tile];
        if (&holder == &context.chunk) {
            const int32_t above = pad.PaddedIndex(cell[0], cell[1] + 1, cell[2]);
            return (seesThrough ? pad.coversSeeThrough[above] : pad.coversOpaque[above]) == 0;
        }
        const Chunk* above = &holder;
        int32_t aboveY = cell[1] + 1;
        if (aboveY == pad.size) {
            above = holder.pNeighborChunks[CC::NEIGHBOR_TOP];
            aboveY = 0;
        }
        if (!above || above->pVoxelsActiveCount <= 0 || !above->hasStorage()) {
            return true;
        }
        const int32_t index = (cell[2] * pad.size + aboveY) * pad.size + cell[0];
        const int32_t aboveTile = above->pVoxels.GetByRealIndex(index);
        if (aboveTile < CC::VOXEL_TYPE_NORMAL || aboveTile >= static_cast<int32_t>(covers.coversOpaque.size()) ||
            above->pShapesTypes.GetByRealIndex(index) != CC::VOXEL_SHAPE_TYPE_CUBE) {
            return true;
        }
        return (seesThrough ? covers.coversSeeThrough[aboveTile] : covers.coversOpaque[aboveTile]) == 0;
    }

    uint64_t Key(const Chunk& holder, const int32_t cell[3], int32_t tile, int32_t shape, int32_t rotation,
                 int32_t colorHex) const {
        const bool bareFloor = context.chunk.pConfig.improveFloor && holder.pWorldGridY + cell[1] == 0;
        const auto [coversOpaque, coversSeeThrough] = CoversOf(tile, shape);
        return ReferenceBorderBands::Key(tile, shape, rotation, colorHex, TopInShadow(holder, cell, tile, shape),
                                         bareFloor, coversOpaque, coversSeeThrough, gTileCovers.KindOf(tile, shape));
    }

    // Whether a cell covers the faces beside it of opaque blocks and of see-through ones, as the padded copy marks.
    static std::pair<bool, bool> CoversOf(int32_t tile, int32_t shape) {
        const TileCovers& covers = gTileCovers;
        if (shape != CC::VOXEL_SHAPE_TYPE_CUBE || tile < CC::VOXEL_TYPE_NORMAL ||
            tile >= static_cast<int32_t>(covers.coversOpaque.size())) {
            return {false, false};
        }
        return {covers.coversOpaque[tile] != 0, covers.coversSeeThrough[tile] != 0};
    }

    static uint64_t CoverKey(int32_t tile, int32_t shape) {
        const auto [opaque, seeThrough] = CoversOf(tile, shape);
        return ReferenceBorderBands::CoverKey(opaque, seeThrough);
    }

    // A billboard's faces stand off the lattice, turned across the cell, and cover nothing: to the faces along a
    // side it is as an empty cell.
    static bool IsBillboard(int32_t shape) {
        return shape == CC::VOXEL_SHAPE_TYPE_DOUBLE_CENTERED_BILLBOARD ||
               shape == CC::VOXEL_SHAPE_TYPE_CENTERED_BILLBOARD;
    }

    uint64_t OwnKey(const int32_t cell[3], bool outer) const {
        const Chunk& chunk = context.chunk;
        const int32_t index = (cell[2] * pad.size + cell[1]) * pad.size + cell[0];
        const int32_t tile = pad.tiles[index];
        if (tile == 0 || IsBillboard(pad.shapes[index])) {
            return 0;
        }
        if (outer) {
            return CoverKey(tile, pad.shapes[index]);
        }
        return Key(chunk, cell, tile, pad.shapes[index], pad.rotations[index], chunk.GetColor(index));
    }

    uint64_t NeighbourKey(const Chunk& neighbour, const int32_t cell[3], bool outer) const {
        const int32_t index = (cell[2] * pad.size + cell[1]) * pad.size + cell[0];
        const int32_t tile = neighbour.pVoxels.GetByRealIndex(index);
        if (tile == 0) {
            return 0;
        }
        const int32_t shape = neighbour.pShapesTypes.GetByRealIndex(index);
        if (IsBillboard(shape)) {
            return 0;
        }
        if (outer) {
            return CoverKey(tile, shape);
        }
        return Key(neighbour, cell, tile, shape, neighbour.pRotationCases.GetByRealIndex(index),
                   neighbour.GetColor(index));
    }
};

// Where a layer of a side's band lies across the side, in the coordinates of the chunk that holds it.
int32_t BandLayerPlace(int32_t layer, bool own, bool high, int32_t size) {
    return own == high ? size - OWN_BAND_LAYERS + layer : layer - OWN_BAND_LAYERS;
}

// Calls `visit` with each cell of a layer of a side's band, by the side's first axis along it, then its second,
// until it returns false; returns whether it went through them all.
template <typename Visit>
bool ForEachBandCell(int32_t side, int32_t layer, bool own, int32_t size, Visit&& visit) {
    const int32_t axis = side / 2;
    const bool high = side % 2 != 0;
    const std::array<int32_t, 2> along = ReferenceBorderBands::AxesAlong(axis);
    int32_t cell[3];
    cell[axis] = BandLayerPlace(layer, own, high, size);
    for (cell[along[0]] = 0; cell[along[0]] < size; ++cell[along[0]]) {
        for (cell[along[1]] = 0; cell[along[1]] < size; ++cell[along[1]]) {
            if (!visit(cell)) {
                return false;
            }
        }
    }
    return true;
}

bool IsOwnBandLayer(int32_t side, int32_t layer) {
    return side % 2 != 0 ? layer < OWN_BAND_LAYERS : layer >= OWN_BAND_LAYERS;
}

// Whether one chunk's half of a side's band holds a cell with faces or covers: anything but empty cells and
// billboards, as the keys tell. `tileAt` and `shapeAt` read the cells of that chunk.
template <typename TileAt, typename ShapeAt>
bool BandHalfHoldsCells(int32_t side, bool own, int32_t size, TileAt&& tileAt, ShapeAt&& shapeAt) {
    for (int32_t layer = 0; layer < ReferenceBorderBands::LAYERS; ++layer) {
        if (IsOwnBandLayer(side, layer) != own) {
            continue;
        }
        const bool empty = ForEachBandCell(side, layer, own, size, [&](const int32_t cell[3]) {
            const int32_t index = (cell[2] * size + cell[1]) * size + cell[0];
            return tileAt(index) == 0 || BandKeyReader::IsBillboard(shapeAt(index));
        });
        if (!empty) {
            return true;
        }
    }
    return false;
}

// Whether both chunks of a side have a cell in its band, so that their faces along it may meet.
bool BandMeets(const PaddedChunk& pad, const Chunk& neighbour, int32_t side) {
    const int32_t s = pad.size;
    if (neighbour.pVoxelsActiveCount <= 0 || !neighbour.hasStorage()) {
        return false;
    }
    return BandHalfHoldsCells(
               side, true, s, [&](int32_t index) { return pad.tiles[index]; },
               [&](int32_t index) { return static_cast<int32_t>(pad.shapes[index]); }) &&
           BandHalfHoldsCells(
               side, false, s, [&](int32_t index) { return neighbour.pVoxels.GetByRealIndex(index); },
               [&](int32_t index) { return static_cast<int32_t>(neighbour.pShapesTypes.GetByRealIndex(index)); });
}

// Per side of the chunk whose faces meet the neighbour's (`ReferenceBorderBands::meets`), its two layers of cells next
// to it and the neighbour's two beyond, in the world's order across the side, and their digest.
void FillBorderBands(const PaddedChunk& pad, const BandKeyReader& reader, ReferenceBorderBands& bands) {
    const Chunk& chunk = reader.context.chunk;
    const int32_t s = pad.size;
    bands.Prepare(s);
    bool heightsRead = false;
    for (int32_t side = 0; side < ReferenceBorderBands::SIDE_COUNT; ++side) {
        const Chunk* neighbour = chunk.pNeighborChunks[SIDE_NEIGHBORS[side]];
        if (!neighbour || !BandMeets(pad, *neighbour, side)) {
            continue;
        }
        if (!heightsRead) {
            reader.ReadHeights(*chunk.pVoxelConfig);
            heightsRead = true;
        }
        bands.setMeets(side, true);
        uint64_t digest = ReferenceBorderBands::StartDigest();
        for (int32_t layer = 0; layer < ReferenceBorderBands::LAYERS; ++layer) {
            const bool own = IsOwnBandLayer(side, layer);
            const bool outer =
                layer < ReferenceBorderBands::LOW_FACE_LAYER || layer > ReferenceBorderBands::HIGH_FACE_LAYER;
            uint64_t* keys = bands.Layer(side, layer);
            ForEachBandCell(side, layer, own, s, [&](const int32_t cell[3]) {
                const uint64_t key = own ? reader.OwnKey(cell, outer) : reader.NeighbourKey(*neighbour, cell, outer);
                *keys++ = key;
                digest = ReferenceBorderBands::Fold(digest, key);
                return true;
            });
        }
        bands.FinishDigest(side, digest);
    }
}

// Keeps the digests of the cells along the chunk's sides as this build read them, and has a neighbour that read
// them otherwise built again, so that both decide alike where their faces along the side end.
void RecordBorderDigests(Chunk& chunk, const ReferenceBorderBands& bands) {
    for (int32_t side = 0; side < ReferenceBorderBands::SIDE_COUNT; ++side) {
        Chunk* neighbour = chunk.pNeighborChunks[SIDE_NEIGHBORS[side]];
        if (!neighbour) {
            continue;
        }
        const uint64_t digest = bands.digest(side);
        chunk.pBorderDigests[side] = digest;
        const int32_t facing = side ^ 1;
        if (neighbour->pHasBorderDigests && neighbour->pVoxelsActiveCount > 0 &&
            neighbour->pBorderDigests[facing] != digest) {
            neighbour->pDirty = true;
            neighbour->pIsFullyBlocked = false;
        }
    }
    chunk.pHasBorderDigests = true;
}

// A chunk emptied since its last joined build: its neighbours decided their faces' ends by its cells.
void ForgetBorderDigests(Chunk& chunk) {
    if (!chunk.pHasBorderDigests) {
        return;
    }
    chunk.pHasBorderDigests = false;
    for (const int32_t id : SIDE_NEIGHBORS) {
        Chunk* neighbour = chunk.pNeighborChunks[id];
        if (neighbour && neighbour->pVoxelsActiveCount > 0) {
            neighbour->pDirty = true;
            neighbour->pIsFullyBlocked = false;
        }
    }
}

// Whether a cube's face shows a still tile, which a quad over several cells can repeat: not one that scrolls or
// runs through frames, whose shader would move each cell's copy on its own.
bool TileRepeats(const Block& block, int32_t face, int32_t shape) {
    constexpr int32_t MOVING = Block::BLOCK_PROPERTY_UV_SCROLL | Block::BLOCK_PROPERTY_UV_FRAME_ANIMATION;
    return shape == CC::VOXEL_SHAPE_TYPE_CUBE && (block.BlockProperties & MOVING) == 0 &&
           (block.ScrollFaces & face) == 0;
}

struct FaceEmitter {
    const BuildContext& context;
    const PaddedChunk& pad;
    const FlatFaceTemplates& templates;
    const std::vector<double>& faceLight;
    // The shade of each occlusion level, held as a pointer so that the corners' stores do not have it read again.
    const double* occlusionCases;
    ChunkMesh3D* meshes[3];
    std::vector<int32_t>& touchable;
    // Takes the default mesh's faces that may join, when the build joins them.
    ReferenceQuadJoiner* joiner;
    double gridSize;
    int32_t heightStride;
    bool improveFloor;

    void EmitCell(int32_t index, int32_t x, int32_t y, int32_t z, const Block& block);
};

void FaceEmitter::EmitCell(int32_t index, int32_t x, int32_t y, int32_t z, const Block& block) {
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
    // Branch-free: most cells of a chunk are buried, and which of their sides are open is anybody's guess.
    const uint8_t* rotated = CC::ROTATED_NEIGHBORS[rotation].data();
    int32_t open = 0;
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        const int32_t looked = rotated[FACE_NEIGHBORS[order]];
        open |= FACE_BITS[order] & -static_cast<int32_t>(occupied(looked) == 0);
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
    const int32_t worldX = x + chunk.pWorldGridX;
    const int32_t worldZ = z + chunk.pWorldGridZ;

    ChunkVertex corners[4];
    ChunkUv uvs[4];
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
        for (int32_t k = 0; k < 4; ++k) {
            corners[k].x = cx + points[k]->x;
            corners[k].y = cy + points[k]->y;
            corners[k].z = cz + points[k]->z;
        }
        const Ref<VoxelTileConfig>& tile = TileOfFace(block, order);
        if (tile) {
            const UvCorners& uv = FACE_UV_CORNERS[order];
            for (int32_t k = 0; k < 4; ++k) {
                uvs[k].u = uv.u[k] ? tile->uvMaxX : tile->uvMinX;
                uvs[k].v = uv.v[k] ? tile->uvMaxY : tile->uvMinY;
            }
        }
        bool diagonal = false;
        if (shaded) {
            double light = 1;
            if (worldFace == CC::FACE_TOP) {
                const bool coveredAbove = shape != CC::VOXEL_SHAPE_TYPE_TRIANGLE && occupied(CC::NEIGHBOR_TOP);
                const int32_t height =
                    chunk.pHeightMap ? chunk.pHeightMap->GetByRealIndex(worldX * heightStride + worldZ) : 0;
                if (!coveredAbove && height > worldY) {
                    light = TOP_SHADOW_LIGHT;
                }
            }
            light *= faceLight[worldFace];
            int32_t levels[4];
            const uint32_t packed = pad.occlusionGathers[worldFace].LevelsAt(covers + centre);
            for (int32_t k = 0; k < 4; ++k) {
                const int32_t corner = rotation == 0 ? k : CornerOfVertex(worldFace, *points[k]);
                levels[k] = static_cast<int32_t>(packed >> (corner * OcclusionGather::LEVEL_BITS)) &
                            OcclusionGather::LEVEL_MASK;
                corners[k].w = occlusionCases[levels[k]] * light;
            }
            diagonal = levels[0] + levels[3] > levels[1] + levels[2];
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
            ReferenceJoinableFace joinable;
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
        mesh->AddFace(x, y, z, face, faceGroup, corners[0], corners[1], corners[2], corners[3], uvs[0], uvs[1], uvs[2],
                      uvs[3], colorHex, diagonal, block);
    }
}

// Widens the occupied box by the cells of row (y, z) whose bits `occupied` holds.
void WidenBox(int32_t boxMin[3], int32_t boxMax[3], uint32_t occupied, int32_t y, int32_t z) {
    boxMin[0] = std::min(boxMin[0], static_cast<int32_t>(std::countr_zero(occupied)));
    boxMax[0] = std::max(boxMax[0], static_cast<int32_t>(31 - std::countl_zero(occupied)));
    boxMin[1] = std::min(boxMin[1], y);
    boxMax[1] = std::max(boxMax[1], y);
    boxMin[2] = std::min(boxMin[2], z);
    boxMax[2] = std::max(boxMax[2], z);
}

const std::vector<Ref<Block>>& BlockTable() {
    static const std::vector<Ref<Block>> none;
    return CatalogsModel::pGameBlocksCatalog ? CatalogsModel::pGameBlocksCatalog->pTileIdDictionary : none;
}

}  // namespace

std::vector<int32_t> BuildReferenceGeometry(Chunk& chunk) {
    std::vector<int32_t> touchable;
    chunk.pDirty = false;
    chunk.pToBeUpdated = false;
    chunk.pIsFullyBlocked = false;
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        mesh->Clean();
    }
    int32_t boxMin[3] = {BOX_EMPTY_MIN, BOX_EMPTY_MIN, BOX_EMPTY_MIN};
    int32_t boxMax[3] = {BOX_EMPTY_MAX, BOX_EMPTY_MAX, BOX_EMPTY_MAX};
    bool found = false;
    const VoxelConfig& config = *chunk.pVoxelConfig;

    if (chunk.pVoxelsActiveCount > 0 && chunk.hasStorage()) {
        chunk.EnsureMeshes();
        const BuildContext context{chunk, BlockTable(), chunk.pConfig.allowCustomMaterials};
        gTileCovers.Prepare(context.blocks, context.customMaterials);
        PaddedChunk& pad = gPaddedChunk;
        pad.Prepare(chunk.pVoxelConfig->pChunkSize);
        FillOwnCells(pad, context);
        FillBorder(pad, context);
        ChunkMesh3D* defaultMesh = chunk.meshes()[Chunk::MESH_DEFAULT].get();
        const bool custom = chunk.meshes().size() > Chunk::MESH_FOLIAGE;
        ReferenceQuadJoiner* joiner =
            ChunkQuadJoiner::JoinsQuads() && defaultMesh->joinsFaces() ? &gQuadJoiner : nullptr;
        if (joiner) {
            FillBorderBands(pad, BandKeyReader{context, pad, gBandHeights}, gBorderBands);
            joiner->Begin(chunk.pVoxelConfig->pChunkSize, config.pGridSize, pad.borderBlocks.data(), gBorderBands);
        }
        FaceEmitter emitter{context,
                            pad,
                            FlatTemplatesFor(ToInt32(config.pGridSize)),
                            chunk.pConfig.useAngledVoxelOcclusion ? CC::VOXEL_FACE_OCCLUSION_ANGLED
                                                                  : CC::VOXEL_FACE_OCCLUSION,
                            CC::OCCLUSION_CASES.data(),
                            {defaultMesh, custom ? chunk.meshes()[Chunk::MESH_TRANSPARENT].get() : defaultMesh,
                             custom ? chunk.meshes()[Chunk::MESH_FOLIAGE].get() : defaultMesh},
                            touchable,
                            joiner,
                            config.pGridSize,
                            config.pVoxelsPerDepth,
                            chunk.pConfig.improveFloor};
        const int32_t s = pad.size;
        for (int32_t z = 0, row = 0; z < s; ++z) {
            for (int32_t y = 0; y < s; ++y, ++row) {
                const uint32_t occupied = pad.ownRows[row];
                if (occupied == 0) {
                    continue;
                }
                found = true;
                WidenBox(boxMin, boxMax, occupied, y, z);
                // A block whose six face neighbours all cover it shows nothing; a placed item's cell is touchable
                // wherever it lies.
                const uint32_t seeThrough = pad.ownRowsSeeThrough[row];
                const uint32_t buried =
                    (((PaddedChunk::BuriedIn(pad.rowsOpaque, pad.padded, y, z) >> 1) & ~seeThrough) |
                     ((PaddedChunk::BuriedIn(pad.rowsSeeThrough, pad.padded, y, z) >> 1) & seeThrough)) &
                    pad.ownRowsBlocks[row];
                const int32_t first = row * s;
                for (uint32_t left = occupied & ~buried; left != 0; left &= left - 1) {
                    const auto x = static_cast<int32_t>(std::countr_zero(left));
                    const int32_t i = first + x;
                    const int32_t tile = pad.tiles[i];
                    if (tile < CC::VOXEL_TYPE_NORMAL) {
                        touchable.push_back(i);
                        continue;
                    }
                    // A block the catalogue does not know stays stored but shows nothing.
                    if (const Block* block = context.BlockOf(tile)) {
                        emitter.EmitCell(i, x, y, z, *block);
                    }
                }
            }
        }
        if (joiner) {
            joiner->Finish(*defaultMesh);
            RecordBorderDigests(chunk, gBorderBands);
        }
    } else {
        ForgetBorderDigests(chunk);
    }

    Bounds3D& bounds = chunk.pBounds3D;
    bounds.reset();
    if (found) {
        const double g = config.pGridSize;
        bounds.min.init(boxMin[0] * g, boxMin[1] * g, boxMin[2] * g);
        bounds.max.init((boxMax[0] + 1) * g, (boxMax[1] + 1) * g, (boxMax[2] + 1) * g);
        const int32_t extent =
            std::max({boxMax[0] + 1 - boxMin[0], boxMax[1] + 1 - boxMin[1], boxMax[2] + 1 - boxMin[2]});
        bounds.radius = extent * g;
        bounds.empty = false;
    }
    bounds.center.add(bounds.min, bounds.max).scaleEqual(0.5);
    chunk.pIsFullyBlocked = chunk.pVoxelsActiveCount > 0 && touchable.empty();
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        mesh->ProcessData();
    }
    return touchable;
}

}  // namespace tl::test
