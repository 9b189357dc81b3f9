/*
 * Checks the life of a prefab: its cells are turned in quarter steps, loaded into four rotation
 * variants, stamped into a world and removed again. Prefabs come either from a small source world
 * passed through PrefabParser::Export or from entries written by hand and completed with
 * FinishCreation. AddPrefab then writes one variant at a base cell and, on request, returns a
 * second prefab that records the cells for an undo. The remaining tests cover the bulk edits,
 * which replace or clear a tile code throughout a world and have to keep its counts, flags and
 * colours in step.
 */
#include <gtest/gtest.h>

#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/utils/voxel/prefabs/VoxelRotationTurns.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::DIRT_BLOCK;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;
using test::STONE_BLOCK;

/// A prefab of width 3, height 1 and depth 2 whose cells are numbered by their tile ids.
Ref<PrefabCompositionData> NumberedBox() {
    auto data = New<PrefabCompositionData>();
    data->pWidth = 3;
    data->pHeight = 1;
    data->pDepth = 2;
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t z = 0; z < 2; ++z) {
            // The ids run from 10 at (0, 0) to 15 at (2, 1) without repeats, so a cell can be
            // followed through a turn by its id.
            data->pEntries.emplace_back(x, 0, z, 10 + x * 2 + z);
        }
    }
    return data;
}

/// A one-row prefab along x whose corrected base is its first cell, as a complete composition.
PrefabComposition RowPrefab(const std::vector<CompositionDataEntry>& cells) {
    auto data = New<PrefabCompositionData>();
    // The width is the number of entries, so the caller has to pass one entry for each x, starting
    // at 0.
    data->pWidth = static_cast<int32_t>(cells.size());
    data->pHeight = 1;
    data->pDepth = 1;
    data->pEntries = cells;
    PrefabComposition composition;
    composition.pPrefabRotationCases.push_back(data);
    // Adds the turned variants to the single case pushed above, which leaves four.
    composition.FinishCreation();
    return composition;
}

// Returns the first match, so the id should occur once in the data. The reference points into the
// data and is valid only as long as its entries are. A missing id throws, which fails the test.
const CompositionDataEntry& EntryWithTile(const PrefabCompositionData& data, int32_t tile) {
    for (const CompositionDataEntry& entry : data.pEntries) {
        if (entry.pTileId == tile) {
            return entry;
        }
    }
    throw std::runtime_error("no such tile");
}

TEST(PrefabCompositionTest, QuarterTurnsMoveCellsAndSwapTheSides) {
    const auto box = NumberedBox();
    // A quarter turn sends (x, z) to (z, width - 1 - x), with the width before the turn: for width
    // 3, (2, 1) becomes (1, 0). The call returns a new object, so box stays unturned for the
    // comparison at the end.
    const auto once = box->CloneAndRotate(1);
    EXPECT_EQ(std::tie(once->pWidth, once->pDepth), std::make_tuple(2, 3));
    // (0, 0) goes to (0, 2) and (2, 1) to (1, 0).
    EXPECT_EQ(std::tie(EntryWithTile(*once, 10).pX, EntryWithTile(*once, 10).pZ), std::make_tuple(0, 2));
    EXPECT_EQ(std::tie(EntryWithTile(*once, 15).pX, EntryWithTile(*once, 15).pZ), std::make_tuple(1, 0));
    // The second turn starts from width 2, so (0, 2) goes to (2, 2 - 1 - 0) = (2, 1), the corner
    // opposite to where the cell began.
    const auto twice = once->CloneAndRotate(1);
    EXPECT_EQ(std::tie(EntryWithTile(*twice, 10).pX, EntryWithTile(*twice, 10).pZ), std::make_tuple(2, 1));
    // Two more turns complete the circle. The cells are matched by tile id, so the order of the
    // entries does not matter.
    auto back = twice->CloneAndRotate(1)->CloneAndRotate(1);
    for (const CompositionDataEntry& entry : box->pEntries) {
        const CompositionDataEntry& turned = EntryWithTile(*back, entry.pTileId);
        EXPECT_EQ(std::tie(turned.pX, turned.pZ), std::tie(entry.pX, entry.pZ));
    }
}

TEST(PrefabCompositionTest, UprightCodesTurnThroughTheirFixedChain) {
    // The repeated 0 closes the circle: four steps, each checked against the code that follows it.
    const int32_t chain[] = {0, 4, 34, 31, 0};
    for (int32_t i = 0; i + 1 < 5; ++i) {
        EXPECT_EQ(VoxelRotationTurns::Turn(chain[i], 1), chain[i + 1]);
    }
    // A negative count turns backwards along the same chain.
    EXPECT_EQ(VoxelRotationTurns::Turn(4, -1), 0);
    // Every code turned four times keeps its orientation: the same code again, or one of the same turn.
    for (int32_t code = 0; code < VoxelRotationTurns::ROTATION_CODES; ++code) {
        const int32_t turned = VoxelRotationTurns::Turn(code, 4);
        EXPECT_GE(turned, 0);
        EXPECT_LT(turned, VoxelRotationTurns::ROTATION_CODES);
        // Four turns may end on a different code than they began with, but four more must not move
        // that result any further.
        EXPECT_EQ(VoxelRotationTurns::Turn(turned, 4), VoxelRotationTurns::Turn(code, 4)) << code;
    }
}

TEST(PrefabCompositionTest, VariantsShareTheirBases) {
    auto world = MakeWorld(1, 1, 1);
    // The smaller x of the two blocks is 5, which becomes the base of the exported prefab, while
    // the corrected base counts from the prefab's own first cell and is 0.
    PutBlock(*world, 5, 2, 7, PLAIN_BLOCK);
    PutBlock(*world, 6, 2, 7, STONE_BLOCK);
    PrefabComposition composition;
    ASSERT_TRUE(composition.LoadFromByteArray(PrefabParser::VERSION_3, PrefabParser::Export(*world).value()).ok());
    ASSERT_EQ(composition.pPrefabRotationCases.size(), 4u);
    // Turning must not recompute the bases, so all the variants agree on them.
    for (const auto& variant : composition.pPrefabRotationCases) {
        EXPECT_EQ(variant->pBaseX, 5);
        EXPECT_EQ(variant->pCorrectedBaseX, 0);
    }
    // The block was put with rotation code 0, so variants 1 to 3 show the next codes of the
    // upright chain: 4, 34 and 31.
    EXPECT_EQ(composition.variant(1)->pEntries[0].pRotation, 4);
    EXPECT_EQ(composition.variant(2)->pEntries[0].pRotation, 34);
    EXPECT_EQ(composition.variant(3)->pEntries[0].pRotation, 31);

    PrefabComposition single;
    // With the last argument true the load stops at the unturned case, and variant 1 is null until
    // FinishCreation adds the other three.
    ASSERT_TRUE(single.LoadFromByteArray(PrefabParser::VERSION_3, PrefabParser::Export(*world).value(), true).ok());
    EXPECT_EQ(single.pPrefabRotationCases.size(), 1u);
    EXPECT_FALSE(single.variant(1));
    single.FinishCreation();
    EXPECT_EQ(single.pPrefabRotationCases.size(), 4u);

    PrefabComposition broken;
    // A load that fails reports it through the returned status and leaves no half-built variants
    // behind.
    EXPECT_FALSE(broken.LoadFromByteArray(7, Bytes{1, 2}).ok());
    EXPECT_TRUE(broken.pPrefabRotationCases.empty());
    world->Dispose();
}

// The prefab's base is the lowest corner of the exported blocks, here (5, 2, 7). Stamping it there
// puts each block back at its source position, so the stone block would fall on (6, 3, 7), the
// cell that holds an item marker.
TEST(PrefabCompositionTest, StampingAtTheBasePutsBlocksBackAndSparesItems) {
    auto source = MakeWorld(1, 1, 1);
    PutBlock(*source, 5, 2, 7, PLAIN_BLOCK);
    PutBlock(*source, 6, 3, 7, STONE_BLOCK);
    PrefabComposition prefab;
    ASSERT_TRUE(prefab.LoadFromByteArray(PrefabParser::VERSION_3, PrefabParser::Export(*source).value()).ok());

    auto world = MakeWorld(1, 1, 1);
    CompositionDataEntry item(0, 0, 0, CC::VOXEL_TYPE_MESH);
    world->SetVoxelData(6, 3, 7, item, true, false, false, false);
    const auto undo = world->AddPrefab(5, 2, 7, prefab, 0, true);
    EXPECT_EQ(world->GetVoxelInTile(5, 2, 7), PLAIN_BLOCK);
    EXPECT_EQ(world->GetVoxelInTile(6, 3, 7), CC::VOXEL_TYPE_MESH);
    ASSERT_TRUE(undo);
    // The cell was empty before the stamp, so its undo entry holds 0.
    EXPECT_EQ(undo->variant(0)->pEntries[0].pTileId, 0);

    // Removal follows the same rule as the stamp: it clears the block but passes over the marker
    // in the prefab's second cell.
    world->RemovePrefab(5, 2, 7, prefab);
    EXPECT_EQ(world->GetVoxelInTile(5, 2, 7), 0);
    EXPECT_EQ(world->GetVoxelInTile(6, 3, 7), CC::VOXEL_TYPE_MESH);
    source->Dispose();
    world->Dispose();
}

TEST(PrefabCompositionTest, FloorRuleAndBulkEdits) {
    auto source = MakeWorld(1, 1, 1);
    // Shape 1 with rotation 16, on the lowest layer, where the floor rule applies.
    PutBlock(*source, 1, 0, 1, PLAIN_BLOCK, 1, 16);
    PutBlock(*source, 2, 0, 1, DIRT_BLOCK, 0, 34);
    PrefabComposition prefab;
    ASSERT_TRUE(prefab.LoadFromByteArray(PrefabParser::VERSION_3, PrefabParser::Export(*source).value()).ok());
    ChunkManagerConfig flags;
    // The flag has to be set before MakeWorld, which receives the configuration.
    flags.improveFloor = true;
    auto world = MakeWorld(1, 1, 1, 16, flags);
    world->AddPrefab(1, 0, 1, prefab);
    // The rule strips shape and rotation from the plain block only; the dirt block beside it keeps
    // its rotation 34.
    EXPECT_EQ(world->GetVoxelShapeInTile(1, 0, 1), 0);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(1, 0, 1), 0);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(2, 0, 1), 34);

    world->ReplaceAllVoxels(DIRT_BLOCK, STONE_BLOCK);
    EXPECT_EQ(world->GetVoxelInTile(2, 0, 1), STONE_BLOCK);
    CompositionDataEntry marker(0, 0, 0, CC::VOXEL_TYPE_MESH);
    world->SetVoxelData(3, 3, 3, marker, true, false, false, false);
    // Clears by tile code, so the marker goes and the stone block stays.
    world->RemoveAllVoxels(CC::VOXEL_TYPE_MESH);
    EXPECT_EQ(world->GetVoxelInTile(3, 3, 3), 0);
    EXPECT_EQ(world->GetVoxelInTile(2, 0, 1), STONE_BLOCK);
    source->Dispose();
    world->Dispose();
}

TEST(PrefabCompositionTest, ClearingATileCodeLowersTheCountsAndMarksOnlyTheChunksItTouched) {
    // Three chunks along x: a marker and a block in the first, a marker alone in the second, a block in the third.
    auto world = MakeWorld(3, 1, 1, 4);
    // With chunks of 4 cells, x 1 and 2 belong to chunk 0, x 5 to chunk 1 and x 9 to chunk 2.
    PutBlock(*world, 1, 1, 1, STONE_BLOCK);
    PutBlock(*world, 9, 1, 1, STONE_BLOCK);
    CompositionDataEntry marker(0, 0, 0, CC::VOXEL_TYPE_MESH);
    world->SetVoxelData(2, 1, 1, marker, true, false, false, false);
    world->SetVoxelData(5, 1, 1, marker, true, false, false, false);
    ASSERT_EQ(world->pTotalActiveVoxels, 4);
    // Sets both flags to the opposite of what a touched chunk should show, so that a change can
    // only come from the removal below.
    for (const Ref<Chunk>& chunk : world->pChunks) {
        chunk->pDirty = false;
        chunk->pIsFullyBlocked = true;
    }

    world->RemoveAllVoxels(CC::VOXEL_TYPE_MESH);

    EXPECT_EQ(world->pTotalActiveVoxels, 2);
    // Chunk 0 drops from two voxels to one and chunk 1 from one to none. Chunk 2 held no marker,
    // so its count and its flags must stay as they were.
    const int32_t counts[] = {1, 0, 1};
    const bool dirty[] = {true, true, false};
    for (int32_t i = 0; i < 3; ++i) {
        const Chunk& chunk = *world->GetChunkByGridPos(i, 0, 0);
        EXPECT_EQ(chunk.pVoxelsActiveCount, counts[i]) << "chunk " << i;
        EXPECT_EQ(chunk.pDirty, dirty[i]) << "chunk " << i;
        EXPECT_EQ(chunk.pIsFullyBlocked, !dirty[i]) << "chunk " << i;
    }
    world->Dispose();
}

TEST(PrefabCompositionTest, AStampWritesOverEmptyWaitingAndBlockCellsOnlyAndItsUndoHoldsWhatWasThere) {
    // The tile in the world before the stamp, the tile there afterwards and the tile that the undo
    // entry holds.
    struct Target {
        int32_t tile;
        int32_t afterStamp;
        int32_t undoTile;
    };
    // The undo entry of a cell that the stamp skips keeps the prefab's own tile.
    const Target targets[] = {
        {0, PLAIN_BLOCK, 0},
        {CC::VOXEL_TYPE_WAITING_FOR_ANIMATION, PLAIN_BLOCK, CC::VOXEL_TYPE_WAITING_FOR_ANIMATION},
        {STONE_BLOCK, PLAIN_BLOCK, STONE_BLOCK},
        {CC::VOXEL_TYPE_MESH, CC::VOXEL_TYPE_MESH, PLAIN_BLOCK},
        {CC::VOXEL_TYPE_NON_COLLISIONABLE_MESH, CC::VOXEL_TYPE_NON_COLLISIONABLE_MESH, PLAIN_BLOCK},
    };
    auto world = MakeWorld(1, 1, 1);
    std::vector<CompositionDataEntry> row;
    for (int32_t x = 0; x < 5; ++x) {
        // An empty target is left unwritten, since a new world already reads 0 there.
        if (targets[x].tile != 0) {
            CompositionDataEntry cell(x, 1, 0, targets[x].tile);
            world->SetVoxelData(x, 1, 0, cell, true, false, false, false);
        }
        row.emplace_back(x, 0, 0, PLAIN_BLOCK, 0x00FF00);
    }
    // Has no row in the table above: an entry with tile 0 is stamped over a dirt block, which has
    // to survive.
    row.emplace_back(5, 0, 0, 0);
    PutBlock(*world, 5, 1, 0, DIRT_BLOCK);
    const PrefabComposition prefab = RowPrefab(row);

    const auto undo = world->AddPrefab(0, 1, 0, prefab, 0, true);

    ASSERT_TRUE(undo);
    // The undo keeps the order of the prefab's entries, so entry x describes the cell at x.
    const PrefabCompositionData& record = *undo->variant(0);
    for (int32_t x = 0; x < 5; ++x) {
        EXPECT_EQ(world->GetVoxelInTile(x, 1, 0), targets[x].afterStamp) << "cell " << x;
        EXPECT_EQ(record.pEntries[x].pTileId, targets[x].undoTile) << "cell " << x;
    }
    EXPECT_EQ(std::tie(record.pEntries[0].pShape, record.pEntries[0].pRotation), std::make_tuple(0, 0));
    EXPECT_EQ(world->GetVoxelInTile(5, 1, 0), DIRT_BLOCK) << "an empty entry clears nothing";
    world->Dispose();
}

TEST(PrefabCompositionTest, ListedBlocksBecomeThePlainTileAndTheFloorRefusesBlocksNotMadeForIt) {
    constexpr int32_t BRICK_BLOCK = 11;  // may not be used on the floor
    struct Case {
        const char* what;
        CompositionDataEntry entry;
        bool improveFloor;
        int32_t tile;
        int32_t shape;
    };
    // A listed tile turns into the plain block but keeps a triangle shape, while shape 2 falls
    // back to 0. The two brick rows differ only in the floor flag, and the refused brick leaves
    // its cell empty.
    const Case cases[] = {
        {"listed slope", CompositionDataEntry(0, 0, 0, STONE_BLOCK, -1, 0, CC::VOXEL_SHAPE_TYPE_TRIANGLE), false,
         PLAIN_BLOCK, CC::VOXEL_SHAPE_TYPE_TRIANGLE},
        {"listed billboard", CompositionDataEntry(0, 0, 0, STONE_BLOCK, -1, 0, 2), false, PLAIN_BLOCK, 0},
        {"unlisted", CompositionDataEntry(0, 0, 0, DIRT_BLOCK), false, DIRT_BLOCK, 0},
        {"brick off the floor rule", CompositionDataEntry(0, 0, 0, BRICK_BLOCK), false, BRICK_BLOCK, 0},
        {"brick on an improved floor", CompositionDataEntry(0, 0, 0, BRICK_BLOCK), true, 0, 0},
    };
    const std::vector<int32_t> list{STONE_BLOCK};
    for (const Case& c : cases) {
        ChunkManagerConfig flags;
        flags.improveFloor = c.improveFloor;
        // Each case needs a world of its own, because the floor flag belongs to the configuration
        // and an earlier stamp would still fill the cell.
        auto world = MakeWorld(1, 1, 1, 16, flags);
        // The cell is at y 0, as the floor rule concerns that layer. The list goes in by pointer
        // as the last argument.
        world->AddPrefab(3, 0, 3, RowPrefab({c.entry}), 0, false, -1, false, nullptr, &list);
        EXPECT_EQ(world->GetVoxelInTile(3, 0, 3), c.tile) << c.what;
        EXPECT_EQ(world->GetVoxelShapeInTile(3, 0, 3), c.shape) << c.what;
        world->Dispose();
    }
}

TEST(PrefabCompositionTest, ReplacingATileKeepsColoursOnlyForAColourableTarget) {
    constexpr int32_t UNCATALOGUED_TILE = 200;
    constexpr int32_t GREEN = 0x00FF00;
    // The stone block can be coloured, so the replaced cell keeps GREEN; tile 200 has no catalogue
    // entry, so the colour falls back to -1.
    for (const int32_t to : {STONE_BLOCK, UNCATALOGUED_TILE}) {
        auto world = MakeWorld(1, 1, 1);
        PutBlock(*world, 1, 1, 1, DIRT_BLOCK, 0, 0, GREEN);
        PutBlock(*world, 2, 1, 1, PLAIN_BLOCK, 0, 0, GREEN);
        world->ReplaceAllVoxels(DIRT_BLOCK, to);
        EXPECT_EQ(world->GetVoxelInTile(1, 1, 1), to);
        EXPECT_EQ(world->GetVoxelColorCaseInTile(1, 1, 1), to == STONE_BLOCK ? GREEN : -1) << to;
        EXPECT_EQ(world->GetVoxelColorCaseInTile(2, 1, 1), GREEN) << "a cell of another tile keeps its colour";
        world->Dispose();
    }
}

}  // namespace
}  // namespace tl
