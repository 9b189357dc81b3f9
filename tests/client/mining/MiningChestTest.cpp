/*
 * Checks the mine's treasure chests, from the record and its state to countdown, removal, miners,
 * model and cell key, along with the preloader of the mine's layers. Time reaches a chest in two
 * ways: opening is measured against the shared DeltaTime::pLastTime, while an opened chest's
 * remaining life is reduced by the elapsed time given to Update. A test of opening therefore sets
 * the clock, and a test of removal passes time through Update. The chests are built with a null
 * first argument and disposed at the end of each test.
 */
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/scenes/mining/MiningLayerPreloader.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestGiant.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/online/models/room/MiningGameData.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using Handler = MiningChestsHandler;

TEST(MiningChestTest, ARecordWithTimeLeftIsOpenedAndOneWithoutIsClosed) {
    // The record derives its state from the time left, here 30000 and then 0, and is not told it.
    EXPECT_EQ(New<MiningChestData>(1, 2, 3, 1, 1, 30000, ClassOf<BaseInteractionTooltip>())->pState,
              Handler::CHEST_STATE_OPENED);
    EXPECT_EQ(New<MiningChestData>(1, 2, 3, 1, 1, 0, ClassOf<BaseInteractionTooltip>())->pState,
              Handler::CHEST_STATE_CLOSED);
}

TEST(MiningChestTest, AnOpeningChestCountsDownToItsOpeningAndAClosedOneHasNoTimeToOpen) {
    const auto chest = New<MiningChest>(nullptr, 4, 5, 6);
    // The clock has to be set before the opening starts, since the end is fixed from it: 10000 +
    // 5000 = 15000, which leaves 3000 when the clock shows 12000.
    DeltaTime::pLastTime = 10000;
    chest->SetOpeningState(Handler::CHEST_STATE_OPENING, 5000);
    EXPECT_TRUE(chest->pOpening);
    DeltaTime::pLastTime = 12000;
    EXPECT_EQ(chest->GetTimeToOpen(), 3000);
    chest->SetOpeningState(Handler::CHEST_STATE_CLOSED, 0);
    EXPECT_FALSE(chest->pOpening);
    // A negative time means that no opening is running, which keeps it apart from 0, an opening
    // that is due now.
    EXPECT_LT(chest->GetTimeToOpen(), 0);
    chest->Dispose();
}

TEST(MiningChestTest, AnOpenedChestGoesWhenItsTimeHasRunOutAndAClosedOneStays) {
    const auto chest = New<MiningChest>(nullptr, 4, 5, 6);
    chest->Update(0, 100000);
    EXPECT_EQ(chest->state(), Handler::CHEST_STATE_CLOSED) << "a closed chest does not count down";
    chest->SetOpeningState(Handler::CHEST_STATE_OPENED, 1000);
    chest->Update(0, 600);
    EXPECT_EQ(chest->despawnLeft(), 400);
    EXPECT_EQ(chest->state(), Handler::CHEST_STATE_OPENED);
    // 1000 - 600 - 400 leaves exactly 0, and that is already enough for the chest to go.
    chest->Update(0, 400);
    EXPECT_EQ(chest->state(), Handler::CHEST_STATE_UNKNOWN);
    chest->Dispose();
    // Disposing a second time is part of the check: it must be harmless.
    chest->Dispose();
}

TEST(MiningChestTest, TheGiantChestHoldsEveryCellOfItsBoxAndNoOther) {
    const auto giant = New<MiningChestGiant>(nullptr, 10, 20, 30, 3, 2, 3);
    struct Case {
        int32_t x, y, z;
        bool inside;
    };
    // A box of 3 x 2 x 3 from (10, 20, 30) covers x 10 to 12, y 20 to 21 and z 30 to 32. The
    // corner plus the size lies just outside on each axis.
    const Case cases[] = {{10, 20, 30, true},  {12, 21, 32, true},  {13, 20, 30, false},
                          {10, 22, 30, false}, {10, 20, 33, false}, {9, 20, 30, false}};
    for (const Case& each : cases) {
        EXPECT_EQ(giant->IsAtPosition(each.x, each.y, each.z), each.inside)
            << each.x << ", " << each.y << ", " << each.z;
    }
    giant->Dispose();
}

TEST(MiningChestTest, TheGiantChestAsksForTwoMinersFewerThanThePlayersButNeverFewerThanTwo) {
    const auto giant = New<MiningChestGiant>(nullptr, 0, 0, 0, 3, 2, 3);
    // The rule is the larger of 2 and players - 2: one player would give -1 and three would give
    // 1, so both are raised to 2, while seven give 5.
    const std::pair<int32_t, int32_t> cases[] = {{1, 2}, {3, 2}, {4, 2}, {7, 5}};
    for (const auto& [players, miners] : cases) {
        giant->setPlayerCount(players);
        EXPECT_EQ(giant->pMinAmount, miners) << players << " players";
    }
    // While it opens the number shown stays, and it follows the players again once the opening is over.
    giant->SetOpeningState(Handler::CHEST_STATE_OPENING, 5000);
    // Nine players would ask for 7, but the chest only remembers the count for now. Closing it
    // below brings the 7 without another call.
    giant->setPlayerCount(9);
    EXPECT_EQ(giant->pMinAmount, 5);
    giant->SetOpeningState(Handler::CHEST_STATE_CLOSED, 0);
    EXPECT_EQ(giant->pMinAmount, 7);
    giant->Dispose();
}

TEST(MiningChestTest, AMinerLeavingAChestThatNobodyMinesLeavesTheCountAtNoneForTheNextMiner) {
    const auto chest = New<MiningChest>(nullptr, 4, 5, 6);
    // Gives the chest its model, which the lines below use, so the test stops here if there is
    // none.
    chest->AddChestAt(Vec3(0, 0, 0), 1, 1, ClassOf<BaseInteractionTooltip>());
    ASSERT_TRUE(chest->model());
    // The model's skeleton, as its animations give it once loaded.
    const auto controller = New<MeshAnimationController>(chest->model());
    controller->RegisterNode(New<MeshAnimationNode>(New<Pivot3D>("chest_bone")));
    chest->model()->pAnimationController = controller;
    // The count must stop at 0. If it fell to -1, the next miner would only bring it back to 0 and
    // would not be counted.
    chest->RemoveMiningUser();
    EXPECT_EQ(chest->miners(), 0) << "a leaving miner that was never counted";
    chest->AddMiningUser();
    EXPECT_EQ(chest->miners(), 1) << "the next miner counts";
    chest->RemoveMiningUser();
    chest->RemoveMiningUser();
    EXPECT_EQ(chest->miners(), 0);
    chest->Dispose();
}

TEST(MiningChestTest, AMineWithoutLayersFailsAtOnceAndOnlyOnce) {
    const auto preloader = New<MiningLayerPreloader>();
    int32_t loaded = 0;
    int32_t failed = 0;
    // With no layers to load, the failure is reported before Load returns. The callbacks hold the
    // counters by reference, so both counters have to outlive the preloader's use of them.
    preloader->Load({}, Callback<void()>([&loaded] { ++loaded; }), Callback<void()>([&failed] { ++failed; }));
    EXPECT_EQ(failed, 1) << "no waiting for the preparation's time limit";
    EXPECT_EQ(loaded, 0);
    preloader->onResourceError(nullptr);
    EXPECT_EQ(failed, 1) << "a later answer does nothing";
    preloader->Dispose();
}

TEST(MiningChestTest, EachKindOfChestHasItsModelAndAKindBeyondThemTheNearest) {
    EXPECT_STREQ(MiningChest::ModelOf(1), "mesh.mining.mining_treasure_01");
    EXPECT_STREQ(MiningChest::ModelOf(4), "mesh.mining.mining_treasure_04");
    // Kinds run from 1 to 4; 9 is brought down to 4, and 0 is brought up to 1.
    EXPECT_STREQ(MiningChest::ModelOf(9), "mesh.mining.mining_treasure_04");
    EXPECT_STREQ(MiningChest::ModelOf(0), "mesh.mining.mining_treasure_01");
}

TEST(MiningChestTest, CellKeysPackTheCellIntoOneNumber) {
    // x + y * 256 + z * 65536, here 3 + 512 + 65536 = 66051. Keys are distinct only while x and y
    // stay below 256: (255, 0, 0) gives 255 and (0, 1, 0) gives 256, but an x of 256 would give
    // 256 too.
    EXPECT_EQ(Handler::CellKey(3, 2, 1), 3 + 2 * 256 + 65536);
    EXPECT_NE(Handler::CellKey(255, 0, 0), Handler::CellKey(0, 1, 0));
}

}  // namespace
}  // namespace tl
