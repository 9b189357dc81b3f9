/*
 * Checks that chunk geometry comes out the same by different routes: with the chunks built
 * forwards and then backwards, with narrow and then wide vertex moves, and by a reference builder
 * and then the cell-by-cell one. Each test makes the reference worlds, builds their chunks, keeps
 * a copy from Snapshot, builds the same chunks again and hands both results to FirstDifference.
 * The copy is needed because each build leaves its result in the chunk itself. The switches of the
 * builder, the joiner and the mesh are shared by the whole process, so they are set before a build
 * and reset when a test ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ReferenceChunkGeometry.h"
#include "ReferenceWorlds.h"
#include "VoxelTestWorld.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::MakeReferenceWorld;
using test::ReferenceWorld;
using test::ReferenceWorlds;

/// What one build left in a chunk: every slice's vertex records and indices as far as the build wrote them, its
/// groups, the touchable cells, the bounds and whether it is fully blocked.
struct BuiltChunk {
    std::vector<std::vector<float>> vertices;
    std::vector<std::vector<uint16_t>> indices;
    std::vector<std::vector<ChunkFaceGroup>> groups;
    int32_t touchable = 0;
    std::array<double, 6> box{};
    bool fullyBlocked = false;
    // True as soon as one mesh of the chunk reports that it may cut texels out.
    bool mayCutOut = false;
};

// The touchable count is passed in because the two kinds of build give it differently: the chunk
// holds it after ProcessGeometry, while the reference builder returns the cells themselves.
BuiltChunk Snapshot(const Chunk& chunk, int32_t touchable) {
    BuiltChunk built;
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        built.mayCutOut = built.mayCutOut || mesh->mayCutOut();
        // Slices of all meshes go into one flat list, so a slice number in a failure message
        // counts on from mesh to mesh.
        for (const Ref<ChunkSurface3D>& slice : mesh->chunkSurfaces()) {
            // Only what the last build wrote is copied, as the arrays may be longer. With 18
            // floats a vertex, a lone cube's 6 quads and 24 vertices give 432 reals and 36
            // indices.
            const auto floats = static_cast<size_t>(slice->pCurrentSize) * mesh->floatsPerVertex();
            const auto indices = static_cast<size_t>(slice->pQuads) * ChunkMesh3D::INDICES_PER_FACE;
            built.vertices.emplace_back(slice->pVerticesVector->begin(), slice->pVerticesVector->begin() + floats);
            built.indices.emplace_back(slice->pIndicesVector->begin(), slice->pIndicesVector->begin() + indices);
            built.groups.emplace_back(slice->pFaceGroups.begin(), slice->pFaceGroups.end());
        }
    }
    built.touchable = touchable;
    const Bounds3D& b = chunk.pBounds3D;
    built.box = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    built.fullyBlocked = chunk.pIsFullyBlocked;
    return built;
}

/// Where two builds of one chunk part, or nothing when they are the same to the bit.
std::string FirstDifference(const BuiltChunk& expected, const BuiltChunk& actual) {
    // This must come first: the loop below indexes both builds by the expected one's slices.
    // Snapshot adds one entry a slice to the vertices, indices and groups alike, so one count
    // covers all three.
    if (expected.vertices.size() != actual.vertices.size()) {
        return "slices " + std::to_string(expected.vertices.size()) + " against " +
               std::to_string(actual.vertices.size());
    }
    for (size_t slice = 0; slice < expected.vertices.size(); ++slice) {
        const std::vector<float>& want = expected.vertices[slice];
        const std::vector<float>& got = actual.vertices[slice];
        if (want.size() != got.size()) {
            return "slice " + std::to_string(slice) + ": " + std::to_string(want.size()) + " reals against " +
                   std::to_string(got.size());
        }
        for (size_t k = 0; k < want.size(); ++k) {
            // Bytes are compared because == would take 0.0 and -0.0 for equal, and a NaN for
            // different from itself.
            if (std::memcmp(&want[k], &got[k], sizeof(float)) != 0) {
                return "slice " + std::to_string(slice) + ", real " + std::to_string(k) + ": " +
                       std::to_string(want[k]) + " against " + std::to_string(got[k]);
            }
        }
        if (expected.indices[slice] != actual.indices[slice]) {
            return "slice " + std::to_string(slice) + ": the indices differ";
        }
        for (size_t group = 0; group < expected.groups[slice].size(); ++group) {
            const ChunkFaceGroup& a = expected.groups[slice][group];
            const ChunkFaceGroup& b = actual.groups[slice][group];
            // The planes count only where the group holds indices; an empty group may carry any
            // planes.
            if (a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
                (a.indexCount > 0 && (a.planeMin != b.planeMin || a.planeMax != b.planeMax))) {
                return "slice " + std::to_string(slice) + ": group " + std::to_string(group) + " differs";
            }
        }
    }
    if (expected.touchable != actual.touchable) {
        return std::to_string(expected.touchable) + " touchable cells against " + std::to_string(actual.touchable);
    }
    if (expected.box != actual.box || expected.fullyBlocked != actual.fullyBlocked ||
        expected.mayCutOut != actual.mayCutOut) {
        return "the bounds or flags differ";
    }
    // Empty means equal. The tests compare this text with "", so a failure prints where the builds
    // part.
    return {};
}

// The builds share the joiner's marks on the lattice, which each build clears only where the last build's faces lay:
// a mark left over from another chunk would add a point on a rectangle's edge.
TEST(ChunkGeometryReferenceTest, EveryChunkIsBuiltToTheSameRecordsWhicheverChunkWasBuiltBeforeIt) {
    const std::vector<ReferenceWorld> worlds = ReferenceWorlds();
    for (const bool byPlanes : {true, false}) {
        // Read and put back within each pass, so the second pass also starts from the setting
        // found at the start.
        const bool keptByPlanes = ChunkGeometryBuilder::BuildsByPlanes();
        ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
        for (const ReferenceWorld& spec : worlds) {
            ChunkQuadJoiner::SetJoinsQuads(!spec.faceByFace);
            const Ref<ChunkManager> world = MakeReferenceWorld(spec);
            std::vector<BuiltChunk> forward;
            for (const Ref<Chunk>& chunk : world->pChunks) {
                chunk->ProcessGeometry();
                forward.push_back(Snapshot(*chunk, chunk->touchableVoxelsAmount()));
            }
            // Going backwards changes which chunk was built before: of three chunks, the middle
            // one follows chunk 0 on the way up and chunk 2 on the way down. Testing k before
            // lowering it lets the unsigned index reach 0 without wrapping.
            for (size_t k = world->pChunks.size(); k-- > 0;) {
                Chunk& chunk = *world->pChunks[k];
                chunk.ProcessGeometry();
                EXPECT_EQ(FirstDifference(forward[k], Snapshot(chunk, chunk.touchableVoxelsAmount())), "")
                    << spec.name << ", " << chunk.pIdString << (byPlanes ? ", by planes" : ", cell by cell");
            }
        }
        ChunkGeometryBuilder::SetBuildsByPlanes(keptByPlanes);
    }
    ChunkQuadJoiner::SetJoinsQuads(true);
}

// The planes' lone faces and the joined rectangles are written by code for the processor's wide moves where it has
// them; the code for every processor of its kind must write the same records.
TEST(ChunkGeometryReferenceTest, TheWideMovesWriteEveryChunkAsTheNarrowOnesDo) {
    const std::vector<ReferenceWorld> worlds = ReferenceWorlds();
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    // The planes' own writing of lone faces is under test, so the build by planes is forced on.
    ChunkGeometryBuilder::SetBuildsByPlanes(true);
    for (const ReferenceWorld& spec : worlds) {
        ChunkQuadJoiner::SetJoinsQuads(!spec.faceByFace);
        const Ref<ChunkManager> world = MakeReferenceWorld(spec);
        for (const Ref<Chunk>& chunk : world->pChunks) {
            // Both builds of a chunk run back to back on unchanged cells, so only the way of
            // writing differs between them.
            ChunkMesh3D::SetWritesByWideMoves(false);
            chunk->ProcessGeometry();
            const BuiltChunk narrow = Snapshot(*chunk, chunk->touchableVoxelsAmount());
            ChunkMesh3D::SetWritesByWideMoves(true);
            chunk->ProcessGeometry();
            EXPECT_EQ(FirstDifference(narrow, Snapshot(*chunk, chunk->touchableVoxelsAmount())), "")
                << spec.name << ", " << chunk->pIdString;
        }
    }
    ChunkMesh3D::SetWritesByWideMoves(true);
    ChunkQuadJoiner::SetJoinsQuads(true);
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
}

TEST(ChunkGeometryReferenceTest, EveryChunkOfThirtySixWorldsIsBuiltAsTheCellByCellBuilderBuildsIt) {
    const std::vector<ReferenceWorld> worlds = ReferenceWorlds();
    // Checked before any switch is changed, as a failed ASSERT leaves the test at once and would
    // skip the resets at its end.
    ASSERT_EQ(worlds.size(), 36u);
    // The cell-by-cell builder, every cell's faces in the order of the cells.
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkGeometryBuilder::SetBuildsByPlanes(false);
    for (const ReferenceWorld& spec : worlds) {
        ChunkQuadJoiner::SetJoinsQuads(!spec.faceByFace);
        const Ref<ChunkManager> world = MakeReferenceWorld(spec);
        std::vector<BuiltChunk> expected;
        // The reference builds the whole world before the builder under test touches a chunk; the
        // second loop then overwrites those meshes and compares with the copies.
        for (const Ref<Chunk>& chunk : world->pChunks) {
            const auto touchable = static_cast<int32_t>(test::BuildReferenceGeometry(*chunk).size());
            expected.push_back(Snapshot(*chunk, touchable));
        }
        int32_t quads = 0;
        for (size_t k = 0; k < world->pChunks.size(); ++k) {
            Chunk& chunk = *world->pChunks[k];
            chunk.ProcessGeometry();
            const BuiltChunk actual = Snapshot(chunk, chunk.touchableVoxelsAmount());
            EXPECT_EQ(FirstDifference(expected[k], actual), "") << spec.name << ", " << chunk.pIdString;
            for (const std::vector<uint16_t>& indices : actual.indices) {
                // Turns indices back into quads, 36 indices making 6, summed over the world for
                // the check below.
                quads += static_cast<int32_t>(indices.size()) / ChunkMesh3D::INDICES_PER_FACE;
            }
        }
        // A world that builds nothing compares nothing.
        EXPECT_GT(quads, 0) << spec.name;
    }
    // Joining is switched on whatever the last world asked for.
    ChunkQuadJoiner::SetJoinsQuads(true);
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
}

}  // namespace
}  // namespace tl
