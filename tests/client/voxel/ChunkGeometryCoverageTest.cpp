#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "JoinedQuadChecks.h"
#include "ReferenceChunkGeometry.h"
#include "ReferenceWorlds.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {
namespace {

using test::MakeReferenceWorld;
using test::ReferenceWorld;
using test::ReferenceWorlds;

// Where a record keeps what the comparison reads: its place, atlas coordinates, colour and shade; the tile's
// rectangle is its last four reals, and what lies between the shade and the rectangle is the face's motion.
constexpr int32_t RECORD_U = 3;
constexpr int32_t RECORD_V = 4;
constexpr int32_t RECORD_COLOR = 5;
constexpr int32_t RECORD_SHADE = 8;
constexpr int32_t RECORD_MOTION = 9;
constexpr int32_t RECT_FLOATS = 4;
constexpr double SHADE_TOLERANCE = 1e-4;
constexpr double UV_TOLERANCE = 1e-5;
constexpr double FLAT_AREA = 1e-9;
// Flat faces lie on the lattice's planes or, for some shapes, between them: planes are told apart in quarters of a
// cell.
constexpr double PLANE_QUARTERS = 4;
// Points of each unit face at which both builds are compared: near its centre and near each corner, a little off the
// lattice's lines and diagonals, so that no point lies on an edge of a fan's triangles.
constexpr double SAMPLES[5][2] = {
    {0.4973, 0.5131}, {0.1537, 0.1719}, {0.8413, 0.1677}, {0.1609, 0.8371}, {0.8457, 0.8329}};

/// Every slice of one mesh as the build left it: the records and indices it wrote and the group of each index.
struct BuiltMesh {
    int32_t stride = 0;
    std::vector<std::vector<float>> vertices;
    std::vector<std::vector<uint16_t>> indices;
    std::vector<std::vector<ChunkFaceGroup>> groups;
    int32_t totalFaces = 0;
    bool mayCutOut = false;
};

struct BuiltChunk {
    std::vector<BuiltMesh> meshes;
    int32_t touchable = 0;
    std::array<double, 6> box{};
    bool fullyBlocked = false;
};

BuiltChunk Snapshot(const Chunk& chunk, int32_t touchable) {
    BuiltChunk built;
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        BuiltMesh& out = built.meshes.emplace_back();
        out.stride = mesh->floatsPerVertex();
        out.mayCutOut = mesh->mayCutOut();
        for (const Ref<ChunkSurface3D>& slice : mesh->chunkSurfaces()) {
            const auto floats = static_cast<size_t>(slice->pCurrentSize) * out.stride;
            const auto indices = static_cast<size_t>(slice->pQuads) * ChunkMesh3D::INDICES_PER_FACE;
            out.vertices.emplace_back(slice->pVerticesVector->begin(), slice->pVerticesVector->begin() + floats);
            out.indices.emplace_back(slice->pIndicesVector->begin(), slice->pIndicesVector->begin() + indices);
            out.groups.emplace_back(slice->pFaceGroups.begin(), slice->pFaceGroups.end());
            out.totalFaces += slice->pTotalFaces;
        }
    }
    built.touchable = touchable;
    const Bounds3D& b = chunk.pBounds3D;
    built.box = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    built.fullyBlocked = chunk.pIsFullyBlocked;
    return built;
}

/// One triangle as drawn: its corners' records, the group of its quad, and where it lies when flat across an axis.
struct Triangle {
    std::array<const float*, 3> corners{};
    int32_t group = -1;
    int32_t axis = -1;
    bool front = false;
};

/// A mesh's triangles, the flat ones filed by the unit cells of their plane that they may cover.
struct DrawnTriangles {
    std::vector<Triangle> flat;
    std::vector<std::vector<float>> slanted;
    std::unordered_map<uint64_t, std::vector<int32_t>> byCell;
    double gridSize = 1;
};

/// A unit cell of a plane by the axis across it, the side it faces, the plane's place (in quarters of a cell) and
/// the cell's along the plane's two axes (`(axis + 1) % 3` and `(axis + 2) % 3`), each kept in `KEY_SPAN` values
/// from `-KEY_OFFSET`.
struct CellKey {
    static constexpr int32_t KEY_SPAN = 1 << 12;
    static constexpr int32_t KEY_OFFSET = KEY_SPAN / 2;

    int32_t axis = 0;
    bool front = false;
    int32_t plane = 0;
    int32_t a = 0;
    int32_t b = 0;

    uint64_t Packed() const {
        uint64_t packed = static_cast<uint64_t>(axis) * 2 + front;
        for (const int32_t part : {plane, a, b}) {
            packed = packed * KEY_SPAN + static_cast<uint64_t>(part + KEY_OFFSET);
        }
        return packed;
    }
    static CellKey Of(uint64_t packed) {
        CellKey key;
        for (int32_t* part : {&key.b, &key.a, &key.plane}) {
            *part = static_cast<int32_t>(packed % KEY_SPAN) - KEY_OFFSET;
            packed /= KEY_SPAN;
        }
        key.front = (packed & 1u) != 0;
        key.axis = static_cast<int32_t>(packed / 2);
        return key;
    }
};

int32_t GroupOfIndex(const std::vector<ChunkFaceGroup>& groups, int32_t index) {
    for (size_t group = 0; group < groups.size(); ++group) {
        if (index >= groups[group].firstIndex && index < groups[group].firstIndex + groups[group].indexCount) {
            return static_cast<int32_t>(group);
        }
    }
    return -1;
}

DrawnTriangles Draw(const BuiltMesh& mesh, double gridSize) {
    DrawnTriangles drawn;
    drawn.gridSize = gridSize;
    for (size_t slice = 0; slice < mesh.vertices.size(); ++slice) {
        const std::vector<uint16_t>& indices = mesh.indices[slice];
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            Triangle triangle;
            for (int32_t k = 0; k < 3; ++k) {
                triangle.corners[k] =
                    mesh.vertices[slice].data() + static_cast<size_t>(indices[first + k]) * mesh.stride;
            }
            triangle.group = GroupOfIndex(mesh.groups[slice], static_cast<int32_t>(first));
            const float* p = triangle.corners[0];
            const float* q = triangle.corners[1];
            const float* r = triangle.corners[2];
            for (int32_t axis = 0; axis < 3 && triangle.axis < 0; ++axis) {
                if (p[axis] == q[axis] && p[axis] == r[axis]) {
                    triangle.axis = axis;
                }
            }
            if (triangle.axis < 0) {
                std::vector<float> records;
                for (const float* corner : triangle.corners) {
                    records.insert(records.end(), corner, corner + mesh.stride);
                }
                drawn.slanted.push_back(records);
                continue;
            }
            const int32_t a = (triangle.axis + 1) % 3;
            const int32_t b = (triangle.axis + 2) % 3;
            const double twice = (static_cast<double>(q[a]) - p[a]) * (static_cast<double>(r[b]) - p[b]) -
                                 (static_cast<double>(q[b]) - p[b]) * (static_cast<double>(r[a]) - p[a]);
            if (std::abs(twice) <= FLAT_AREA) {
                continue;
            }
            triangle.front = twice > 0;
            const auto index = static_cast<int32_t>(drawn.flat.size());
            drawn.flat.push_back(triangle);
            const double g = gridSize;
            const auto low = [&](int32_t axis) {
                return static_cast<int32_t>(std::floor(std::min({p[axis], q[axis], r[axis]}) / g));
            };
            const auto high = [&](int32_t axis) {
                return static_cast<int32_t>(std::ceil(std::max({p[axis], q[axis], r[axis]}) / g));
            };
            const auto plane = static_cast<int32_t>(std::lround(p[triangle.axis] / g * PLANE_QUARTERS));
            for (int32_t u = low(a); u < high(a); ++u) {
                for (int32_t v = low(b); v < high(b); ++v) {
                    drawn.byCell[CellKey{triangle.axis, triangle.front, plane, u, v}.Packed()].push_back(index);
                }
            }
        }
    }
    std::sort(drawn.slanted.begin(), drawn.slanted.end());
    return drawn;
}

/// What a draw shows at one point of a face: its colour and motion as the records hold them, and its shade and
/// atlas coordinates as interpolated across the triangle, the coordinates of a repeated tile wrapped into it.
struct SeenAt {
    int32_t covered = 0;
    int32_t group = -1;
    double shade = 0;
    double u = 0;
    double v = 0;
    std::vector<float> look;
};

double Wrapped(double coordinate, double least, double size) {
    if (size <= 0) {
        return coordinate;
    }
    const double within = std::fmod(coordinate - least, size);
    return least + (within < 0 ? within + size : within);
}

SeenAt SeeAt(const DrawnTriangles& drawn, uint64_t cell, int32_t stride, int32_t axis, const double point[3]) {
    SeenAt seen;
    const auto found = drawn.byCell.find(cell);
    if (found == drawn.byCell.end()) {
        return seen;
    }
    const int32_t a = (axis + 1) % 3;
    const int32_t b = (axis + 2) % 3;
    for (const int32_t index : found->second) {
        const Triangle& triangle = drawn.flat[index];
        const float* p = triangle.corners[0];
        const float* q = triangle.corners[1];
        const float* r = triangle.corners[2];
        const double twice = (static_cast<double>(q[a]) - p[a]) * (static_cast<double>(r[b]) - p[b]) -
                             (static_cast<double>(q[b]) - p[b]) * (static_cast<double>(r[a]) - p[a]);
        const auto Part = [&](const float* from, const float* to) {
            return ((static_cast<double>(to[a]) - from[a]) * (point[b] - from[b]) -
                    (static_cast<double>(to[b]) - from[b]) * (point[a] - from[a])) /
                   twice;
        };
        const double weights[3] = {Part(q, r), Part(r, p), Part(p, q)};
        if (weights[0] < 0 || weights[1] < 0 || weights[2] < 0) {
            continue;
        }
        ++seen.covered;
        seen.group = triangle.group;
        seen.shade = 0;
        seen.u = 0;
        seen.v = 0;
        for (int32_t k = 0; k < 3; ++k) {
            seen.shade += weights[k] * triangle.corners[k][RECORD_SHADE];
            seen.u += weights[k] * triangle.corners[k][RECORD_U];
            seen.v += weights[k] * triangle.corners[k][RECORD_V];
        }
        const float* rect = p + stride - RECT_FLOATS;
        seen.u = Wrapped(seen.u, rect[0], rect[2]);
        seen.v = Wrapped(seen.v, rect[1], rect[3]);
        seen.look.assign(p + RECORD_COLOR, p + RECORD_SHADE);
        seen.look.insert(seen.look.end(), p + RECORD_MOTION, p + stride - RECT_FLOATS);
    }
    return seen;
}

std::string Describe(const double point[3]) {
    return "(" + std::to_string(point[0]) + ", " + std::to_string(point[1]) + ", " + std::to_string(point[2]) + ")";
}

/// Where the new build's opaque mesh shows otherwise than the reference's at some point of a visible face, or
/// nothing.
std::string FirstCoverageDifference(const BuiltMesh& expected, const BuiltMesh& actual, double gridSize) {
    const DrawnTriangles want = Draw(expected, gridSize);
    const DrawnTriangles got = Draw(actual, gridSize);
    if (want.slanted != got.slanted) {
        return "the faces off the axes differ";
    }
    std::vector<uint64_t> cells;
    for (const auto* drawn : {&want, &got}) {
        for (const auto& [cell, triangles] : drawn->byCell) {
            cells.push_back(cell);
        }
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (const uint64_t cell : cells) {
        const CellKey key = CellKey::Of(cell);
        const int32_t axis = key.axis;
        for (const auto& sample : SAMPLES) {
            double point[3];
            point[axis] = key.plane / PLANE_QUARTERS * gridSize;
            point[(axis + 1) % 3] = (key.a + sample[0]) * gridSize;
            point[(axis + 2) % 3] = (key.b + sample[1]) * gridSize;
            const SeenAt before = SeeAt(want, cell, expected.stride, axis, point);
            const SeenAt after = SeeAt(got, cell, actual.stride, axis, point);
            const std::string at = " at " + Describe(point);
            if (before.covered != after.covered) {
                return "covered " + std::to_string(before.covered) + " against " + std::to_string(after.covered) +
                       " times" + at;
            }
            if (before.covered == 0) {
                continue;
            }
            if (before.look != after.look) {
                return "the colour or motion differs" + at;
            }
            if (before.group != after.group) {
                return "group " + std::to_string(before.group) + " against " + std::to_string(after.group) + at;
            }
            if (std::abs(before.shade - after.shade) > SHADE_TOLERANCE) {
                return "shade " + std::to_string(before.shade) + " against " + std::to_string(after.shade) + at;
            }
            if (std::abs(before.u - after.u) > UV_TOLERANCE || std::abs(before.v - after.v) > UV_TOLERANCE) {
                return "the atlas coordinates differ" + at;
            }
        }
    }
    return {};
}

/// Where the new build of a chunk differs from the reference's in what it draws, or nothing. The meshes drawn in
/// the order of their quads (see-through and foliage) are the same to the bit; the opaque one draws the same faces.
std::string FirstDifference(const BuiltChunk& expected, const BuiltChunk& actual, double gridSize) {
    if (expected.meshes.size() != actual.meshes.size()) {
        return "the meshes differ";
    }
    for (size_t mesh = 0; mesh < expected.meshes.size(); ++mesh) {
        const BuiltMesh& want = expected.meshes[mesh];
        const BuiltMesh& got = actual.meshes[mesh];
        const std::string which = "mesh " + std::to_string(mesh) + ": ";
        if (want.totalFaces != got.totalFaces) {
            return which + std::to_string(want.totalFaces) + " visible faces against " + std::to_string(got.totalFaces);
        }
        if (want.mayCutOut != got.mayCutOut) {
            return which + "whether it may cut out differs";
        }
        if (mesh != Chunk::MESH_DEFAULT) {
            if (want.vertices != got.vertices || want.indices != got.indices) {
                return which + "the records or their order differ";
            }
            continue;
        }
        if (const std::string difference = FirstCoverageDifference(want, got, gridSize); !difference.empty()) {
            return which + difference;
        }
    }
    if (expected.touchable != actual.touchable) {
        return std::to_string(expected.touchable) + " touchable cells against " + std::to_string(actual.touchable);
    }
    if (expected.box != actual.box || expected.fullyBlocked != actual.fullyBlocked) {
        return "the bounds or flags differ";
    }
    return {};
}

/// Builds `chunk` by the kept copy of the builder and then by the builder, and answers where the two differ in what
/// they draw, or nothing.
std::string DifferenceFromReference(Chunk& chunk, double gridSize) {
    const auto touchable = static_cast<int32_t>(test::BuildReferenceGeometry(chunk).size());
    const BuiltChunk expected = Snapshot(chunk, touchable);
    chunk.ProcessGeometry();
    return FirstDifference(expected, Snapshot(chunk, chunk.touchableVoxelsAmount()), gridSize);
}

TEST(ChunkGeometryCoverageTest, BuiltByPlanesEveryChunkOfThirtySixWorldsDrawsTheFacesOfTheCellByCellBuilder) {
    const std::vector<ReferenceWorld> worlds = ReferenceWorlds();
    ASSERT_EQ(worlds.size(), 36u);
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkGeometryBuilder::SetBuildsByPlanes(true);
    for (const ReferenceWorld& spec : worlds) {
        ChunkQuadJoiner::SetJoinsQuads(!spec.faceByFace);
        const Ref<ChunkManager> world = MakeReferenceWorld(spec);
        const double gridSize = world->pVoxelsConfig->pGridSize;
        std::vector<BuiltChunk> expected;
        for (const Ref<Chunk>& chunk : world->pChunks) {
            const auto touchable = static_cast<int32_t>(test::BuildReferenceGeometry(*chunk).size());
            expected.push_back(Snapshot(*chunk, touchable));
        }
        const int32_t junctionsBefore = test::TJunctions(test::OpaqueQuads(*world, gridSize));
        int32_t faces = 0;
        for (size_t k = 0; k < world->pChunks.size(); ++k) {
            Chunk& chunk = *world->pChunks[k];
            chunk.ProcessGeometry();
            const BuiltChunk actual = Snapshot(chunk, chunk.touchableVoxelsAmount());
            EXPECT_EQ(FirstDifference(expected[k], actual, gridSize), "") << spec.name << ", " << chunk.pIdString;
            // A chunk of air makes no mesh.
            faces += actual.meshes.empty() ? 0 : actual.meshes[Chunk::MESH_DEFAULT].totalFaces;
        }
        // The planes' rectangles keep the mesh as free of cracks as the cells' were.
        EXPECT_LE(test::TJunctions(test::OpaqueQuads(*world, gridSize)), junctionsBefore) << spec.name;
        // A world that builds nothing compares nothing.
        EXPECT_GT(faces, 0) << spec.name;
    }
    ChunkQuadJoiner::SetJoinsQuads(true);
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
}

TEST(ChunkGeometryCoverageTest, BlocksWhoseTileCodesShareTheirLowBitsKeepTheirOwnLooksInThePlanes) {
    test::LoadStarterBlocks();
    std::vector<Ref<BaseBlockCatalogItemValueObject>>& blocks = CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
    const size_t shipped = blocks.size();
    // Dirt under a code whose low 16 bits are the plain block's, and the plain block under a code past 23 bits.
    constexpr int32_t FAR_DIRT = (1 << 16) + test::PLAIN_BLOCK;
    constexpr int32_t FARTHEST_PLAIN = (1 << 23) + test::DIRT_BLOCK;
    blocks.resize(FARTHEST_PLAIN + 1);
    blocks[FAR_DIRT] = blocks[test::DIRT_BLOCK];
    blocks[FARTHEST_PLAIN] = blocks[test::PLAIN_BLOCK];
    {
        const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
        ChunkGeometryBuilder::SetBuildsByPlanes(true);
        auto world = test::MakeWorld(1, 1, 1);
        // A floor of rows that alternate between the codes that look alike in their low bits.
        constexpr int32_t ROWS[4] = {test::PLAIN_BLOCK, FAR_DIRT, test::DIRT_BLOCK, FARTHEST_PLAIN};
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t z = 0; z < 8; ++z) {
                test::PutBlock(*world, x, 0, z, ROWS[(x / 2) % 4]);
            }
        }
        EXPECT_EQ(DifferenceFromReference(*world->pChunks[0], 16), "");
        ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
    }
    blocks.resize(shipped);
}

TEST(ChunkGeometryCoverageTest, ShadedSeeThroughCubesInThePlanesAreCoveredAndShadedAsSeeThroughViewers) {
    // A see-through cube is covered and shaded by the see-through cubes beside it, not by the opaque ones: a row of
    // them under a row of cells that take turns between the two kinds, beside a second row of them, built by planes
    // against the kept copy of the builder.
    test::LoadStarterBlocks();
    using Block = BaseBlockCatalogItemValueObject;
    Block& block = *CatalogsModel::pGameBlocksCatalog->pTileIdDictionary[test::STONE_BLOCK];
    struct Restore {
        Block& block;
        int32_t properties;
        ~Restore() { block.BlockProperties = properties; }
    } restore{block, block.BlockProperties};
    constexpr int32_t APART = Block::BLOCK_PROPERTY_TRANSPARENT | Block::BLOCK_PROPERTY_UV_SCROLL |
                              Block::BLOCK_PROPERTY_UV_FRAME_ANIMATION | Block::BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED;
    block.BlockProperties =
        (block.BlockProperties | Block::BLOCK_PROPERTY_TRANSPARENT_OCCLUSION | Block::BLOCK_PROPERTY_OCCLUSION) &
        ~APART;
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkGeometryBuilder::SetBuildsByPlanes(true);
    ChunkManagerConfig flags;
    flags.allowCustomMaterials = true;
    auto world = test::MakeWorld(1, 1, 1, 16, flags);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            test::PutBlock(*world, x, 0, z, test::DIRT_BLOCK);
        }
        test::PutBlock(*world, x, 1, 4, test::STONE_BLOCK);
        test::PutBlock(*world, x, 1, 5, test::STONE_BLOCK);
        test::PutBlock(*world, x, 2, 3, x % 2 == 0 ? test::DIRT_BLOCK : test::STONE_BLOCK);
    }
    EXPECT_EQ(DifferenceFromReference(*world->pChunks[0], 16), "");
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
}

/// Gives every block of the catalogue other looks in place, the same objects with the same properties, so that what
/// a build may keep of its blocks from the last one still reads as made from them: the top's tile and a side's
/// change places, and the colour turns. Undone as it goes out of scope.
class ChangedBlockLooks {
public:
    ChangedBlockLooks() {
        for (const Ref<BaseBlockCatalogItemValueObject>& block : CatalogsModel::pGameBlocksCatalog->pTileIdDictionary) {
            if (block) {
                mChanged.push_back(block);
                Change(*block);
            }
        }
    }
    ~ChangedBlockLooks() {
        for (const Ref<BaseBlockCatalogItemValueObject>& block : mChanged) {
            Change(*block);
        }
    }
    ChangedBlockLooks(const ChangedBlockLooks&) = delete;
    ChangedBlockLooks& operator=(const ChangedBlockLooks&) = delete;

private:
    // Its own inverse.
    static void Change(BaseBlockCatalogItemValueObject& block) {
        std::swap(block.TopTile, block.FrontTile);
        std::swap(block.Red, block.Blue);
    }

    std::vector<Ref<BaseBlockCatalogItemValueObject>> mChanged;
};

TEST(ChunkGeometryCoverageTest, AChunkBuiltAgainAfterItsBlocksChangedDrawsTheirNewLooks) {
    // A landscape of plain cubes that join, one with custom materials and scattered cells of every kind, built by
    // planes and cell by cell.
    const std::vector<ReferenceWorld> all = ReferenceWorlds();
    const ReferenceWorld worlds[] = {all[0], all[1], all[28]};
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    for (const bool planes : {true, false}) {
        ChunkGeometryBuilder::SetBuildsByPlanes(planes);
        for (const ReferenceWorld& spec : worlds) {
            const std::string name = spec.name + (planes ? ", by planes" : ", cell by cell");
            const Ref<ChunkManager> world = MakeReferenceWorld(spec);
            const double gridSize = world->pVoxelsConfig->pGridSize;
            std::vector<BuiltChunk> before;
            for (const Ref<Chunk>& chunk : world->pChunks) {
                chunk->ProcessGeometry();
                before.push_back(Snapshot(*chunk, chunk->touchableVoxelsAmount()));
            }
            const ChangedBlockLooks changed;
            int32_t differing = 0;
            for (size_t k = 0; k < world->pChunks.size(); ++k) {
                Chunk& chunk = *world->pChunks[k];
                // The kept copy of the builder, which keeps nothing of the build before, and then the builder.
                const auto touchable = static_cast<int32_t>(test::BuildReferenceGeometry(chunk).size());
                const BuiltChunk expected = Snapshot(chunk, touchable);
                chunk.ProcessGeometry();
                const BuiltChunk again = Snapshot(chunk, chunk.touchableVoxelsAmount());
                EXPECT_EQ(FirstDifference(expected, again, gridSize), "") << name << ", " << chunk.pIdString;
                differing += FirstDifference(before[k], again, gridSize).empty() ? 0 : 1;
            }
            // The change shows: a build that kept the old looks would not pass unseen.
            EXPECT_GT(differing, 0) << name;
        }
    }
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
}

}  // namespace
}  // namespace tl
