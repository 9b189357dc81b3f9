/*
 * Checks three parts of the mining display without a running scene: the colour of the loot
 * read-out, the progress of digging a block and the flashing frame of the mini map. The loot
 * colour is a pure function of amount and room, so a table covers it. The progress display
 * advances by the step passed to OnUpdate(), while the mini map compares the absolute time it is
 * given with the static frame clock read when the lava starts. That clock must therefore be set
 * before StartLava().
 */
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/config/VoxelConfig.h"
#include "client/game/scenes/mining/ui/MiniMapDisplayer.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

namespace tl {
namespace {

TEST(MiningHudTest, TheLootReadOutWarnsAsTheCanisterFills) {
    struct Case {
        int32_t current;
        int32_t storage;
        uint32_t color;
    };
    const Case cases[] = {
        {3, 5, MiningSceneHUD::LOOT_COLOR},
        {4, 5, MiningSceneHUD::LOOT_ALMOST_FULL_COLOR},
        {5, 5, MiningSceneHUD::LOOT_FULL_COLOR},
        {7, 5, MiningSceneHUD::LOOT_FULL_COLOR},
        // A canister of no room is empty while it holds nothing, and full as soon as it holds anything.
        {0, 0, MiningSceneHUD::LOOT_COLOR},
        {1, 0, MiningSceneHUD::LOOT_FULL_COLOR},
    };
    for (const Case& each : cases) {
        // 3 of 5 is still normal and 4 of 5 already warns, so the warning begins somewhere above
        // 60 and at or below 80 percent. Amounts over the room count as full.
        EXPECT_EQ(MiningSceneHUD::LootColorFor(each.current, each.storage), each.color)
            << each.current << " of " << each.storage;
    }
}

TEST(MiningHudTest, TheProgressRunsOverTheRoomsTimeAndGoesOnFromWhereItStandsWhenTheTimeChanges) {
    const auto progress = New<MiningProgressDisplayer>(nullptr);
    // Starts at 0.5 and spreads the remaining half over 1000 ms, so 500 ms add 0.25.
    progress->StartProgressOverrideTime(1000, 0.5);
    EXPECT_TRUE(progress->shown());
    progress->OnUpdate(0, 500);
    EXPECT_DOUBLE_EQ(progress->progress(), 0.75);
    // A second laser: the rest of the block in a quarter of a second.
    progress->UpdateProgressOverrideTime(250);
    // The remaining 0.25 now takes 250 ms from where the progress stood, so 125 ms add 0.125 to
    // 0.75.
    progress->OnUpdate(0, 125);
    EXPECT_DOUBLE_EQ(progress->progress(), 0.875);
    // Far more than the 125 ms that are left, to show that the value stops at 1.
    progress->OnUpdate(0, 1000);
    EXPECT_DOUBLE_EQ(progress->progress(), 1) << "never past full";
    progress->HideProgress();
    EXPECT_FALSE(progress->shown());
}

TEST(MiningHudTest, AnEndlessProgressStandsStill) {
    const auto progress = New<MiningProgressDisplayer>(nullptr);
    progress->StartProgressOverrideTime(MiningProgressDisplayer::ENDLESS, 0.25);
    // A whole minute passes, so even a very slow advance would show.
    progress->OnUpdate(0, 60000);
    EXPECT_DOUBLE_EQ(progress->progress(), 0.25);
}

TEST(MiningHudTest, TheGaugesFrameFlashesRedAndWhiteWhileTheLavaSurgesAndEndsWhite) {
    const auto config = New<VoxelConfig>();
    const auto miniMap = New<MiniMapDisplayer>(nullptr, *config, 0, 1);
    DeltaTime::pLastTime = 0;
    miniMap->StartLava();
    miniMap->OnUpdate(150);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR) << "not before 200 ms";
    miniMap->OnUpdate(250);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FLASH_COLOR);
    miniMap->OnUpdate(400);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FLASH_COLOR) << "200 ms since the last flip are not more";
    // 201 ms after the update at 250 that turned the frame red, just over the blink interval.
    miniMap->OnUpdate(451);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR);
    // This update turns the frame red again, so StopLava() has to reset the colour and not merely
    // stop the blinking.
    miniMap->OnUpdate(700);
    miniMap->StopLava();
    EXPECT_FALSE(miniMap->flashing());
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR) << "a stopped surge leaves the frame white";
    // Well over an interval after the stop: an update must not start the blinking again.
    miniMap->OnUpdate(1000);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR);
}

TEST(MiningHudTest, ASurgeThatBeginsLateInTheGameFlashesTheFrameOnlyABlinkPeriodLater) {
    const auto config = New<VoxelConfig>();
    const auto miniMap = New<MiniMapDisplayer>(nullptr, *config, 0, 1);
    constexpr double SURGE_START = 300000;
    // A late start matters because an interval counted from 0 would be long over, and the frame
    // would turn red at the surge's first update.
    DeltaTime::pLastTime = SURGE_START;
    miniMap->StartLava();
    miniMap->OnUpdate(SURGE_START + 17);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR) << "the first frame of the surge";
    miniMap->OnUpdate(SURGE_START + MiniMapDisplayer::LAVA_INTERVAL);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FRAME_COLOR) << "200 ms after the start are not more";
    miniMap->OnUpdate(SURGE_START + MiniMapDisplayer::LAVA_INTERVAL + 1);
    EXPECT_EQ(miniMap->frameColor(), MiniMapDisplayer::FLASH_COLOR);
    // The clock is static and outlives this test, so it is set back for the tests that run after
    // it.
    DeltaTime::pLastTime = 0;
}

}  // namespace
}  // namespace tl
