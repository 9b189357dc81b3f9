/*
 * Checks how the crystals hidden in mined chunks are stored, looked up and carried to the mesh.
 * Each chunk id has its own map of codes, one per cell, and a code leads to the collectible that
 * lists it and so to that collectible's base colour. The first tests query the maps directly; the
 * last builds a real chunk and reads the colours back from its vertex records. Zero marks a cell
 * without a crystal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "JoinedQuadChecks.h"
#include "VoxelTestWorld.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "client/utils/voxel/meshing/MiningChunkMesh3D.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {
namespace {

// The floats of one vertex record in the mining mesh, used as the stride when corners are read; it
// has to equal what the mesh writes.
constexpr int32_t MINING_RECORD = 19;
constexpr int32_t STONE_BLOCK = 18;
constexpr int32_t RUBY_CODE = 4;
constexpr int32_t EMERALD_CODE = 9;

Ref<CollectibleCatalogItemValueObject> Mineable(int32_t color, std::vector<int32_t> codes) {
    auto collectible = New<CollectibleCatalogItemValueObject>();
    collectible->BaseColor = color;
    collectible->MiningId = std::move(codes);
    collectible->GameModes = {8};
    return collectible;
}

std::vector<Ref<CollectibleCatalogItemValueObject>> Gems() {
    // The ruby's colour splits into 1, 0.2 and 0.4, the emerald's into 0.2, 0.8 and 0. Each lists
    // two codes, so the tests can tell a lookup by code from one by position in the list.
    return {Mineable(0xFF3366, {3, RUBY_CODE}), Mineable(0x33CC00, {EMERALD_CODE, 300})};
}

// Follows the order of a chunk's own channels, x fastest and z slowest: with an edge of 16, cell
// (1, 2, 3) is 1 + 16 * (2 + 16 * 3) = 801.
int32_t CellIndex(int32_t x, int32_t y, int32_t z) {
    return x + MiningModeCrystals::CHUNK_EDGE * (y + MiningModeCrystals::CHUNK_EDGE * z);
}

TEST(MiningCrystalColorsTest, ARemovedCrystalLeavesItsCellEmptyAndItsNeighboursAsTheyWere) {
    auto crystals = New<MiningModeCrystals>(Gems());
    // The map comes back by reference, so the values set here are those that the crystals look up.
    CompressedIntVector& map = crystals->AddChunkWithId(5);
    map.SetByRealIndex(CellIndex(1, 2, 3), RUBY_CODE);
    map.SetByRealIndex(CellIndex(2, 2, 3), EMERALD_CODE);
    crystals->RemoveCrystal(5, 1, 2, 3);
    EXPECT_EQ(crystals->GetCrystalAt(5, 1, 2, 3), 0);
    EXPECT_EQ(crystals->GetCrystalAt(5, 2, 2, 3), EMERALD_CODE);
    // Chunk 6 was never added: the removal has to pass without making a map for it.
    crystals->RemoveCrystal(6, 1, 2, 3);
    EXPECT_FALSE(crystals->FindChunk(6)) << "a chunk without a map gets none";
}

TEST(MiningCrystalColorsTest, EachCodeOfACollectibleGivesItsBaseColourAndOtherCellsBlack) {
    auto crystals = New<MiningModeCrystals>(Gems());
    CompressedIntVector& map = crystals->AddChunkWithId(5);
    map.SetByRealIndex(CellIndex(1, 2, 3), 3);
    map.SetByRealIndex(CellIndex(4, 5, 6), EMERALD_CODE);
    map.SetByRealIndex(CellIndex(7, 8, 9), 200);
    struct Row {
        int32_t chunk, x, y, z;
        double r, g, b;
    };
    const Row rows[] = {
        {5, 1, 2, 3, 1, 0x33 / 255.0, 0x66 / 255.0},  // the first code of the ruby
        {5, 4, 5, 6, 0x33 / 255.0, 0xCC / 255.0, 0},  // the emerald
        {5, 7, 8, 9, 0, 0, 0},                        // a code that no collectible names
        {5, 0, 0, 0, 0, 0, 0},                        // an empty cell
        {6, 1, 2, 3, 0, 0, 0},                        // a chunk without a map
    };
    for (const Row& row : rows) {
        // Starts at 9 in each channel, so that black has to be written and cannot be a value left
        // over.
        NumberVector out(9, 9, 9);
        crystals->GetCrystalColorIn(row.chunk, row.x, row.y, row.z, out);
        EXPECT_DOUBLE_EQ(out.x, row.r) << row.chunk << " " << row.x;
        EXPECT_DOUBLE_EQ(out.y, row.g) << row.chunk << " " << row.x;
        EXPECT_DOUBLE_EQ(out.z, row.b) << row.chunk << " " << row.x;
    }
}

TEST(MiningCrystalColorsTest, ACodeThatTwoCollectiblesListIsTheLaterOnesCollectibleAndColour) {
    // Both list code 4. The list is kept in a local because the checks below compare the very
    // objects that come back.
    const std::vector<Ref<CollectibleCatalogItemValueObject>> mineables = {
        Mineable(0xFF3366, {3, RUBY_CODE}), Mineable(0x33CC00, {EMERALD_CODE, RUBY_CODE})};
    auto crystals = New<MiningModeCrystals>(mineables);
    CompressedIntVector& map = crystals->AddChunkWithId(5);
    map.SetByRealIndex(CellIndex(1, 2, 3), RUBY_CODE);
    map.SetByRealIndex(CellIndex(4, 5, 6), 3);
    map.SetByRealIndex(CellIndex(7, 8, 9), 200);
    EXPECT_EQ(crystals->IsMiningCrystal(5, 1, 2, 3), mineables[1]) << "the later collectible wins the shared code";
    NumberVector color;
    crystals->GetCrystalColorIn(5, 1, 2, 3, color);
    // Green tells the two apart: 0.8 for the emerald against 0.2 for the ruby.
    EXPECT_DOUBLE_EQ(color.y, 0xCC / 255.0) << "and its colour goes with it";
    EXPECT_EQ(crystals->IsMiningCrystal(5, 4, 5, 6), mineables[0]);
    EXPECT_FALSE(crystals->IsMiningCrystal(5, 7, 8, 9)) << "a code that no collectible names";
    EXPECT_FALSE(crystals->IsMiningCrystal(5, 0, 0, 0)) << "an empty cell";
    EXPECT_FALSE(crystals->IsMiningCrystal(6, 1, 2, 3)) << "a chunk without a map";
}

TEST(MiningCrystalColorsTest, AMinedChunkCarriesTheCrystalOfEachCellOnItsFaces) {
    auto scene = New<MiningScene>(Value());
    scene->pMiningModeCrystals = New<MiningModeCrystals>(Gems());
    // The world is handed no crystals; the build finds them through the current scene, so the
    // scene has to be set before `ProcessGeometry`.
    SceneManager::GetInstance()->pCurrentScene = scene;
    ChunkManagerConfig flags;
    flags.isMiningMode = true;
    Ref<ChunkManager> world = test::MakeWorld(1, 1, 1, 16, flags);
    test::PutBlock(*world, 2, 3, 4, STONE_BLOCK);
    // Seven empty cells lie between the two blocks, so neither hides a face of the other and no
    // quad spans both.
    test::PutBlock(*world, 10, 3, 4, STONE_BLOCK);
    scene->pMiningModeCrystals->AddChunkWithId(0).SetByRealIndex(CellIndex(2, 3, 4), RUBY_CODE);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    // Stops the test before a mesh of another kind is read with the mining stride.
    ASSERT_TRUE(As<MiningChunkMesh3D>(chunk.meshes()[Chunk::MESH_DEFAULT]));

    const double gridSize = world->pVoxelsConfig->pGridSize;
    int32_t crystalFaces = 0;
    int32_t plainFaces = 0;
    // Each quad's corners read through its indices: a fan's quads share their points' records.
    for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()) {
        for (int32_t quad = 0; quad < slice->pQuads; ++quad) {
            for (int32_t corner = 0; corner < 4; ++corner) {
                const float* record = test::CornerRecord(*slice, MINING_RECORD, quad, corner);
                // The first float is the vertex's x within the chunk. The ruby's cell spans 2 to 3
                // cells and the other block 10 to 11, so the bound at 3 separates them, the ruby's
                // far side included.
                const bool inRubyCell = record[0] <= 3 * gridSize;
                const float expected[3] = {inRubyCell ? 1.0f : 0.0f, inRubyCell ? 0x33 / 255.0f : 0.0f,
                                           inRubyCell ? 0x66 / 255.0f : 0.0f};
                // Red, green and blue do not lie side by side in the record: they are floats 14,
                // 17 and 18.
                EXPECT_FLOAT_EQ(record[14], expected[0]);
                EXPECT_FLOAT_EQ(record[17], expected[1]);
                EXPECT_FLOAT_EQ(record[18], expected[2]);
                // Counts each quad once, by its first corner.
                if (corner == 0) {
                    (inRubyCell ? crystalFaces : plainFaces) += 1;
                }
            }
        }
    }
    // Six quads each: all sides of both blocks are open, and the loop has met every one of them.
    EXPECT_EQ(crystalFaces, 6);
    EXPECT_EQ(plainFaces, 6);
    world->Dispose();
    // The manager is a singleton that outlives the test, so it lets go of the scene before the
    // scene is disposed.
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    scene->Dispose();
}

}  // namespace
}  // namespace tl
