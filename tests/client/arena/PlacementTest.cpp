/*
 * Checks where a group of cells fits into a chunk world and what the searches choose when the
 * wanted place is taken. Each test builds compositions from cell offsets, fills a small world with
 * blocks or item markers and asks whether a composition fits, which turn fits next or which nearby
 * anchor takes it. Blocks stay in the world until the end of a test, so later checks build on the
 * earlier ones and the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

// The cells are offsets from the anchor given with a query, not world positions: {1, 0, 0} asked
// for at (15, 0, 3) means the cell (16, 0, 3).
Ref<VoxelComposition> Cells(std::initializer_list<std::array<int32_t, 3>> cells, int32_t face = CC::FACE_TOP) {
    auto list = std::make_shared<VoxelComposition::CellList>();
    for (const auto& cell : cells) {
        list->push_back(New<IntVector>(cell[0], cell[1], cell[2]));
    }
    return New<VoxelComposition>(face, list, 0, 0, 0, 0, 0, 0, 0);
}

// Writes a bare tile code, as needed for item markers. The entry's own position stays 0, because
// the cell is chosen by the arguments x, y and z.
void Mark(ChunkManager& world, int32_t x, int32_t y, int32_t z, int32_t tile) {
    CompositionDataEntry entry(0, 0, 0, tile);
    world.SetVoxelData(x, y, z, entry, true, false, false, false);
}

TEST(PlacementTest, FitsDependOnTheWorldsEdgesAndTheCellsTaken) {
    auto world = MakeWorld(1, 1, 1);
    const auto tall = Cells({{0, 0, 0}, {0, 1, 0}});
    // The lower cell would be at y -1, under the world, which refuses the whole composition
    // although the upper cell at y 0 is inside.
    EXPECT_FALSE(world->IsCompositionAllowed(*tall, 3, -1, 3));
    const auto wide = Cells({{0, 0, 0}, {1, 0, 0}});
    // The world is 16 cells wide, so the second cell at x 16 lies past the edge. This is accepted
    // by default and refused when the fifth argument is true.
    EXPECT_TRUE(world->IsCompositionAllowed(*wide, 15, 0, 3));
    EXPECT_FALSE(world->IsCompositionAllowed(*wide, 15, 0, 3, true));
    EXPECT_TRUE(world->IsCompositionAllowed(*tall, 3, 15, 3));

    Mark(*world, 4, 0, 4, CC::VOXEL_TYPE_MESH);
    EXPECT_FALSE(world->IsCompositionAllowed(*tall, 4, 0, 4));
    // The sixth argument lets the composition overlap a mesh marker, but not the non-collisionable
    // one set next.
    EXPECT_TRUE(world->IsCompositionAllowed(*tall, 4, 0, 4, false, true));
    Mark(*world, 4, 0, 4, CC::VOXEL_TYPE_NON_COLLISIONABLE_MESH);
    EXPECT_FALSE(world->IsCompositionAllowed(*tall, 4, 0, 4, false, true));

    std::vector<Ref<IntVector>> blocking;
    world->GetNonAllowedVoxels(*tall, 4, 0, 4, blocking);
    ASSERT_EQ(blocking.size(), 1u);
    EXPECT_EQ(blocking[0]->pX, 4);
    // Both cells are empty here, so what gets reported comes from the front face and not from a
    // taken cell.
    world->GetNonAllowedVoxels(*Cells({{0, 0, 0}, {0, 1, 0}}, CC::FACE_FRONT), 8, 0, 8, blocking);
    EXPECT_EQ(blocking.size(), 2u);
    world->Dispose();
}

TEST(PlacementTest, NextRotationTriesEveryOtherCompositionOnce) {
    auto world = MakeWorld(1, 1, 1);
    // Takes the second cell of turn 0 for the anchor (5, 0, 5) and leaves the other three turns
    // free.
    PutBlock(*world, 6, 0, 5, PLAIN_BLOCK);
    const std::vector<Ref<VoxelComposition>> turns = {Cells({{0, 0, 0}, {1, 0, 0}}), Cells({{0, 0, 0}, {0, 0, 1}}),
                                                      Cells({{0, 0, 0}, {-1, 0, 0}}), Cells({{0, 0, 0}, {0, 0, -1}})};
    // From 3 the search tries 0, which is blocked at (6, 0, 5), then 1.
    const auto next = world->GetNextRotation(5, 0, 5, turns, 3);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->pCompositionIndex, 1);
    // A list of one holds no other turn to try, so the result is empty.
    EXPECT_FALSE(world->GetNextRotation(5, 0, 5, {turns[0]}, 0));
    // A rotation that the list does not hold still ends the search.
    EXPECT_TRUE(world->GetNextRotation(5, 0, 5, turns, 99));

    // These three blocks close the remaining turns: turn 2 needs (4, 0, 5), turn 1 needs (5, 0, 6)
    // and turn 3 needs (5, 0, 4).
    PutBlock(*world, 4, 0, 5, PLAIN_BLOCK);
    PutBlock(*world, 5, 0, 6, PLAIN_BLOCK);
    PutBlock(*world, 5, 0, 4, PLAIN_BLOCK);
    EXPECT_FALSE(world->GetNextRotation(5, 0, 5, turns, 0));
    world->Dispose();
}

TEST(PlacementTest, SearchesBothDiagonalsOfTheFootprint) {
    auto world = MakeWorld(1, 1, 1);
    const auto single = Cells({{0, 0, 0}});
    PutBlock(*world, 5, 0, 5, PLAIN_BLOCK);
    // With the anchor taken, the search tries x 6 before x 4, as the next two results show.
    const auto found = world->GetAllowedComposition(5, 0, 5, {single}, 2, 1);
    ASSERT_TRUE(found->pComposition);
    EXPECT_EQ(std::tie(found->pX, found->pZ), std::make_tuple(6, 5));
    PutBlock(*world, 6, 0, 5, PLAIN_BLOCK);
    const auto other = world->GetAllowedComposition(5, 0, 5, {single}, 2, 1);
    EXPECT_EQ(std::tie(other->pX, other->pZ), std::make_tuple(4, 5));
    PutBlock(*world, 4, 0, 5, PLAIN_BLOCK);
    // A failed search still returns a result object; only its pComposition is empty, so that is
    // what a caller has to check.
    EXPECT_FALSE(world->GetAllowedComposition(5, 0, 5, {single}, 2, 1)->pComposition);

    // Each composition is tried on both diagonals before the next: A one cell back wins over B one cell ahead.
    auto steps = MakeWorld(1, 1, 1);
    const auto towardsFront = Cells({{0, 0, 0}, {0, 0, 1}});
    const auto towardsBack = Cells({{0, 0, 0}, {0, 0, -1}});
    PutBlock(*steps, 5, 0, 5, PLAIN_BLOCK);  // neither fits on the anchor
    PutBlock(*steps, 6, 0, 6, PLAIN_BLOCK);  // only the second fits one cell ahead
    const auto first = steps->GetAllowedComposition(5, 0, 5, {towardsFront, towardsBack}, 2, 1);
    ASSERT_TRUE(first->pComposition);
    EXPECT_EQ(first->pComposition, towardsFront);
    EXPECT_EQ(first->pCompositionIndex, 0);
    EXPECT_EQ(std::tie(first->pX, first->pZ), std::make_tuple(4, 5));
    // Takes the second cell that towardsFront needs at x 4, and (6, 0, 6) already rules it out at
    // x 6. That leaves towardsBack, which fits at (6, 0, 5) because (6, 0, 4) is free.
    PutBlock(*steps, 4, 0, 6, PLAIN_BLOCK);
    const auto second = steps->GetAllowedComposition(5, 0, 5, {towardsFront, towardsBack}, 2, 1);
    EXPECT_EQ(second->pCompositionIndex, 1);
    EXPECT_EQ(std::tie(second->pX, second->pZ), std::make_tuple(6, 5));
    EXPECT_FALSE(steps->GetAllowedComposition(5, 0, 5, {towardsFront}, 0, 1)->pComposition) << "no footprint";
    steps->Dispose();

    // The marker has to reach each cell and not just the anchor: the offset (0, 1, 0) from (1, 1,
    // 1) lands in (1, 2, 1).
    world->AddComposition(1, 1, 1, *Cells({{0, 0, 0}, {0, 1, 0}}), CC::VOXEL_TYPE_MESH);
    EXPECT_EQ(world->GetVoxelInTile(1, 2, 1), CC::VOXEL_TYPE_MESH);
    world->Dispose();
}

}  // namespace
}  // namespace tl
