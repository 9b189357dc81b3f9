/*
 * Plays the mining tutorial without a room server: its command handler stands in for one, and the
 * robot and lava lifecycles run beside it. Time moves only through Update calls, so the tests can
 * stop right before or on a deadline. Most tests build a part alone with a null scene or server;
 * the blast test needs a whole scene, because block, crystal and running mining job must change
 * together.
 */
#include <gtest/gtest.h>

#include "BareMine.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialChestInteractionTooltip.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialProcesses.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/online/models/room/LavaStateData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 16.667;

TEST(MiningTrainingTest, ABlockTakesItsTimeByTheLaserAndNeverLessThanTheFloor) {
    struct Case {
        double multiplier;
        int32_t ms;
    };
    // The time is 625 ms divided by the multiplier, cut to whole milliseconds, with a floor of
    // 200. So 2 gives 312.5, cut to 312, while 4 would give 156 and 8 would give 78, and both are
    // raised to 200.
    for (const Case& which : {Case{1, 625}, Case{2, 312}, Case{4, 200}, Case{8, 200}}) {
        EXPECT_EQ(MiningTutorialCommandHandler::BlockTimeFor(which.multiplier), which.ms) << which.multiplier;
    }
}

TEST(MiningTrainingTest, EverySticksFuseBurnsOnItsOwnAndASecondNeverCancelsTheFirst) {
    const auto server = New<MiningTutorialCommandHandler>(nullptr);
    const auto dynamite = New<ZozozaVadmCatalogItemValueObject>();
    dynamite->Id = "mining_tool_dynamite_normal";
    // The duration counts in minutes: 0.05 of 60,000 ms is a fuse of 3000 ms.
    dynamite->Duration = 0.05;  // three seconds
    dynamite->SetPropertyAsInt("radius", 3);
    const auto place = [&](int32_t x) {
        const auto record = New<BaseVoxelMeshValueObject>();
        record->GridX = x;
        record->GridY = 100;
        record->GridZ = 30;
        server->PlaceTutorialZozozaVadm(dynamite, record);
    };
    // The sticks lie 1000 ms apart. After the next 2000 ms the first has burnt its full 3000 and
    // the second has 1000 left, which the last update uses up. A single shared fuse would show one
    // burning where two are expected.
    place(10);
    server->Update(0, 1000);
    place(20);
    EXPECT_EQ(server->fusesBurning(), 2U) << "the first stick still burns";
    server->Update(0, 2000);
    EXPECT_EQ(server->fusesBurning(), 1U) << "the first goes off at its own time";
    server->Update(0, 1000);
    EXPECT_EQ(server->fusesBurning(), 0U) << "and the second at its own";
    server->Dispose();
}

TEST(MiningTrainingTest, TheRobotDiesAtNoHealthComesBackWholeAndIsUnhurtMeanwhile) {
    const auto server = New<MiningTutorialCommandHandler>(nullptr);
    const auto life = New<MiningTutorialRobotLifecycle>(server);
    // Health starts at 2000, so this leaves 800. The later hit of 900 takes it to -100, as health
    // isn't clamped at zero, and that odd value proves that the 500 dealt while dead is ignored.
    life->ApplyDamage(1200);
    EXPECT_EQ(life->health(), 800);
    EXPECT_TRUE(life->pAlive);
    life->ApplyDamage(900);
    EXPECT_FALSE(life->pAlive);
    EXPECT_EQ(life->state(), MiningTutorialRobotLifecycle::STATE_DEAD);
    life->ApplyDamage(500);
    EXPECT_EQ(life->health(), -100) << "no damage while dead";
    int32_t frames = 0;
    // The frame cap keeps a robot that stays dead from hanging the test. Each 16.667 ms frame
    // counts as 17 ms, so 117 frames reach 1989 ms and the 118th passes 2000.
    while (life->state() == MiningTutorialRobotLifecycle::STATE_DEAD && frames < 1000) {
        life->Update(0, FRAME_MS);
        ++frames;
    }
    EXPECT_EQ(frames, 118) << "2000 ms, 17 whole ms a frame";
    EXPECT_EQ(life->state(), MiningTutorialRobotLifecycle::STATE_RESPAWNED);
    EXPECT_EQ(life->health(), MiningTutorialRobotLifecycle::MAX_HEALTH);
    life->ApplyDamage(500);
    EXPECT_EQ(life->health(), MiningTutorialRobotLifecycle::MAX_HEALTH) << "unhurt just after coming back";
    // 180 frames of 17 ms are 3060 ms, by which time the protection after coming back has run out
    // and the next 500 counts again.
    for (int32_t frame = 0; frame < 180; ++frame) {
        life->Update(0, FRAME_MS);
    }
    EXPECT_EQ(life->state(), MiningTutorialRobotLifecycle::STATE_PLAYING);
    life->ApplyDamage(500);
    EXPECT_EQ(life->health(), 1500);
    server->Dispose();
}

TEST(MiningTrainingTest, TheLavaRisesHoldsAtItsPeakThenRecedesAndRests) {
    const auto lava = New<MiningTutorialLavaLifecycle>(nullptr);
    const Ref<LavaStateData> start = MiningTutorialLavaLifecycle::GetLavaStateData();
    EXPECT_EQ(start->pLavaState, LavaSurgeHandler::STATE_DORMANT);
    EXPECT_EQ(start->pLavaHeight, MiningTutorialLavaLifecycle::START_HEIGHT);
    EXPECT_EQ(start->pLavaTime, 0);
    lava->ShowSurgeWarning();
    EXPECT_EQ(lava->state(), LavaSurgeHandler::STATE_ACTIVATING);
    lava->RiseSurge(1000);
    // One millisecond short of the rise time the lava must still be rising; the next one brings it
    // to its peak. It then recedes on a separate call, with a duration of its own.
    lava->Update(0, 999);
    EXPECT_EQ(lava->state(), LavaSurgeHandler::STATE_RISING);
    lava->Update(0, 1);
    EXPECT_EQ(lava->state(), LavaSurgeHandler::STATE_AT_PEAK);
    lava->RecedeSurge(500);
    lava->Update(0, 500);
    EXPECT_EQ(lava->state(), LavaSurgeHandler::STATE_DORMANT);
}

TEST(MiningTrainingTest, TheTrainingsMineHasOneChestForTwoAndTheLevelDataOfItsSlots) {
    const Ref<MiningGameData> record = ProcessGetMiningTutorialData::MakeRecord();
    ASSERT_EQ(record->pChests->size(), 1U);
    const Ref<MiningChestData>& chest = record->pChests->front();
    EXPECT_EQ(chest->pX, 28);
    EXPECT_EQ(chest->pY, 98);
    EXPECT_EQ(chest->pZ, 12);
    EXPECT_EQ(chest->pPlayersRequired, 2);
    EXPECT_EQ(chest->pState, MiningChestData::CLOSED);
    EXPECT_TRUE(As<MiningTutorialChestInteractionTooltip>(chest->pTooltipClass.create())) << "the training's own claim";
    EXPECT_TRUE(record->pMiningPets.empty());
    constexpr size_t SLOT = 4096;
    ASSERT_EQ(record->pLevelData.size(), 72 * SLOT);
    // Tests each cell of one 4096-cell slot together with its row. Cells run in groups of 256 with
    // 16 to a row, so index 37 of a slot is in row 37 / 16 = 2. The whole-array index serves here
    // because a slot's start is a multiple of 256.
    const auto slotHolds = [&](size_t slot, auto test) {
        for (size_t index = slot * SLOT; index < (slot + 1) * SLOT; ++index) {
            if (!test(record->pLevelData[index], index % 256 / 16)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(slotHolds(0, [](uint8_t cell, size_t) { return cell == 0; })) << "an empty slot";
    EXPECT_TRUE(slotHolds(21, [](uint8_t cell, size_t) { return cell == 1; })) << "a slot of rock";
    EXPECT_TRUE(slotHolds(15, [](uint8_t cell, size_t row) { return cell == 1 || (cell == 5 && row > 0); }))
        << "crystals never in a group's first row";
}

TEST(MiningTrainingTest, ABlastOfTheBlockBeingMinedEndsItsMiningAndTakesItsCrystalWithIt) {
    constexpr int32_t X = 20;
    constexpr int32_t Y = 100;
    constexpr int32_t Z = 20;
    constexpr int32_t RADIUS = 2;
    const auto scene = New<MiningTutorialScene>(Value());
    scene->pArena = New<Arena>();
    scene->pArena->pChunkManager = test::BareMine();
    ChunkManager& mine = *scene->pArena->pChunkManager;
    ASSERT_TRUE(test::PutBlock(mine, X, Y, Z, test::DIRT_BLOCK));
    // A crystal in that block's cell of its chunk's map.
    constexpr int32_t EDGE = MiningModeCrystals::CHUNK_EDGE;
    // Chunk ids count along x first, then y, then z. The cell inside the chunk uses the remainders
    // in the same order. With an edge of 16, for instance, the block at 20, 100, 20 would be in
    // chunk column 1, 6, 1 at cell 4, 4, 4, which is index 4 + 16 * (4 + 16 * 4) = 1092. Both must
    // match the block's position, or the crystal would belong to another block.
    const int32_t chunkId =
        ((Z / EDGE) * mine.pVoxelsConfig->pHeight + Y / EDGE) * mine.pVoxelsConfig->pWidth + X / EDGE;
    scene->pMiningModeCrystals->AddChunkWithId(chunkId).SetByRealIndex(X % EDGE + EDGE * (Y % EDGE + EDGE * (Z % EDGE)),
                                                                       1);
    ASSERT_TRUE(scene->IsMiningCrystal(X, Y, Z));
    const auto server = As<MiningTutorialCommandHandler>(Ref<Object>(scene->miningCommandHandler()));
    ASSERT_TRUE(server);
    server->StartTutorialMining(X, Y, Z, ChunkConstants::FACE_TOP);
    ASSERT_TRUE(server->mining());
    server->OnDynamiteExploded(X, Y, Z, RADIUS);
    EXPECT_EQ(mine.GetVoxelInTile(X, Y, Z), 0) << "the blast clears the block";
    EXPECT_FALSE(server->mining()) << "nothing is left to mine";
    EXPECT_FALSE(scene->IsMiningCrystal(X, Y, Z)) << "the crystal went with its block";
    // Runs the full 625 ms the block would have needed, so a mining job that outlived the blast
    // would finish here and raise the count.
    server->Update(0, MiningTutorialCommandHandler::BlockTimeFor(1));
    EXPECT_EQ(scene->pCrystalMinedCount, 0) << "no mined block is credited afterwards";
    scene->Dispose();
}

}  // namespace
}  // namespace tl
