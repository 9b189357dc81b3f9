/*
 * Checks the arithmetic and text behind the battle's overlay: the clock, the ranking rows, the
 * angle and opacity of the hit mark, the health bar's share and the reticule's ring. The cases
 * call static functions with plain numbers or hand-made records, so no scene or HUD object has to
 * exist. They share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleImage.h"
#include "client/game/scenes/battle/ui/BattleHUD.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"
#include "client/game/scenes/battle/ui/UserBattleTooltip.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

TEST(BattleHudTest, TheClockReadsMinutesAndSecondsAndNeverBelowZero) {
    struct Case {
        double ms;
        const char* shown;
    };
    // The clock rounds up to whole seconds: 59001 ms is a little over 59 s and still reads "1:00",
    // while exactly 59000 drops to "0:59". So "0:00" appears only when no time is left. NaN has
    // its own entry because it is neither above nor below zero, and a plain comparison with zero
    // would not catch it.
    const Case cases[] = {
        {60000, "1:00"},   {59001, "1:00"},
        {59000, "0:59"},   {61000, "1:01"},
        {600000, "10:00"}, {999, "0:01"},
        {0, "0:00"},       {-1, "0:00"},
        {-45000, "0:00"},  {std::numeric_limits<double>::quiet_NaN(), "0:00"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(BattleTimerDisplayer::Format(entry.ms), entry.shown) << entry.ms;
    }
}

// Sets only the name and the score; a record's place comes from where the test puts it in the
// ranking vector.
Ref<GameModeUserData> Player(const char* name, int32_t score) {
    auto record = New<GameModeUserData>();
    record->setName(std::string(name));
    record->Score = score;
    return record;
}

TEST(BattleHudTest, ThePlaceRowsShowTheLeaderAndTheOwnPlace) {
    const Ref<GameModeUserData> own = Player("Me", 5);
    // Alone: only the leader's row, highlighted.
    BattleHUD::PlaceRows alone = BattleHUD::PlaceRowsFor({own}, own);
    EXPECT_TRUE(alone.first.visible);
    EXPECT_TRUE(alone.first.highlighted);
    EXPECT_EQ(alone.first.text, "1. Me");
    EXPECT_FALSE(alone.second.visible);

    const std::vector<Ref<GameModeUserData>> others = {Player("Ann", 9), Player("Bo", 7), Player("Cy", 6),
                                                       Player("Di", 1)};
    // Second of five: the leader in white, then the own row highlighted.
    const std::vector<Ref<GameModeUserData>> second = {others[0], own, others[1], others[2], others[3]};
    // The place follows the order of the list, not the scores: the own record with 5 points stands
    // ahead of Bo with 7 and is still expected as "2.".
    BattleHUD::PlaceRows rows = BattleHUD::PlaceRowsFor(second, own);
    EXPECT_EQ(rows.first.text, "1. Ann");
    EXPECT_FALSE(rows.first.highlighted);
    EXPECT_EQ(rows.second.text, "2. Me");
    EXPECT_TRUE(rows.second.highlighted);
    EXPECT_EQ(rows.second.score, 5);
    // Fourth: the place, a point and a blank before the name.
    const std::vector<Ref<GameModeUserData>> fourth = {others[0], others[1], others[2], own, others[3]};
    EXPECT_EQ(BattleHUD::PlaceRowsFor(fourth, own).second.text, "4. Me");
    // Leading: the runner-up follows in white.
    const std::vector<Ref<GameModeUserData>> leading = {own, others[3]};
    rows = BattleHUD::PlaceRowsFor(leading, own);
    EXPECT_TRUE(rows.first.highlighted);
    EXPECT_EQ(rows.second.text, "2. Di");
    EXPECT_FALSE(rows.second.highlighted);
}

TEST(BattleHudTest, ARankingWithoutTheOwnRecordShowsTheLeaderAndNoMissingRow) {
    const std::vector<Ref<GameModeUserData>> ranking = {Player("Ann", 9), Player("Bo", 7)};
    // With a null own record nothing is highlighted and the second row falls back to the
    // runner-up, just as when the own player leads. An empty ranking hides even the first row.
    const BattleHUD::PlaceRows rows = BattleHUD::PlaceRowsFor(ranking, nullptr);
    EXPECT_EQ(rows.first.text, "1. Ann");
    EXPECT_FALSE(rows.first.highlighted);
    EXPECT_EQ(rows.second.text, "2. Bo");
    EXPECT_FALSE(rows.second.highlighted);
    EXPECT_FALSE(BattleHUD::PlaceRowsFor({}, nullptr).first.visible);
}

TEST(BattleHudTest, TheHitSideTurnsTowardTheAttackerAndAnAttackerOnTheRobotShowsNone) {
    // The angle is zero along the second argument and grows to a quarter turn along the first, the
    // reverse of the usual order of x and y.
    EXPECT_NEAR(*BattleDamageCircleDisplayer::AngleOf(0, 10), 0, 1e-3);
    EXPECT_NEAR(*BattleDamageCircleDisplayer::AngleOf(10, 0), M_PI / 2, 1e-2);
    // Straight behind, the angle jumps between +pi and -pi, so a tiny offset to either side may
    // give either sign. Comparing the absolute value accepts both.
    EXPECT_NEAR(std::abs(*BattleDamageCircleDisplayer::AngleOf(0.001, -10)), M_PI, 1e-2);
    EXPECT_NEAR(std::abs(*BattleDamageCircleDisplayer::AngleOf(-0.001, -10)), M_PI, 1e-2);
    // Two equal positions have no direction, so the result is empty; a caller must test it before
    // dereferencing.
    EXPECT_FALSE(BattleDamageCircleDisplayer::AngleOf(0, 0));
}

TEST(BattleHudTest, TheHitSideMarkFlaresHoldsAndFadesWithinItsTime) {
    EXPECT_DOUBLE_EQ(BattleDamageCircleImage::AlphaAt(0), 0);
    EXPECT_DOUBLE_EQ(BattleDamageCircleImage::AlphaAt(BattleDamageCircleImage::FADE_IN), 1);
    EXPECT_DOUBLE_EQ(BattleDamageCircleImage::AlphaAt(400), 1);
    // Only a value strictly between 0 and 1 is asked for here, which leaves the shape of the fade
    // free to change.
    EXPECT_GT(BattleDamageCircleImage::AlphaAt(700), 0);
    EXPECT_LT(BattleDamageCircleImage::AlphaAt(700), 1);
    EXPECT_DOUBLE_EQ(BattleDamageCircleImage::AlphaAt(BattleDamageCircleImage::DURATION), 0);
}

TEST(BattleHudTest, ANameTagWithoutAMaximumShowsAnEmptyBarNotABrokenOne) {
    EXPECT_DOUBLE_EQ(UserBattleTooltip::HealthRatio(50, 100), 0.5);
    // Dividing by these maxima would give infinity, -50 and NaN; each has to come out as an empty
    // bar instead.
    EXPECT_DOUBLE_EQ(UserBattleTooltip::HealthRatio(50, 0), 0);
    EXPECT_DOUBLE_EQ(UserBattleTooltip::HealthRatio(50, -1), 0);
    EXPECT_DOUBLE_EQ(UserBattleTooltip::HealthRatio(50, std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(BattleHudTest, TheRingTurnsGreenOnlyForARobotWithinItAndInFront) {
    constexpr double FOCAL = 500;
    // A robot straight ahead, one beside the ring, one whose body reaches into it, one behind the camera.
    EXPECT_TRUE(BattleReticule::IsWithinRing(512, 384, 300, 512, 384, 56, FOCAL));
    EXPECT_FALSE(BattleReticule::IsWithinRing(800, 384, 300, 512, 384, 56, FOCAL));
    // The centre lies 88 pixels from the ring's middle, 32 beyond its radius of 56. At depth 100
    // and focal length 500 one unit spans 5 pixels, so a body reaching about 6.4 units sideways
    // touches the ring.
    EXPECT_TRUE(BattleReticule::IsWithinRing(600, 384, 100, 512, 384, 56, FOCAL));
    // The screen position is the ring's exact middle, so only the negative depth can reject this
    // robot.
    EXPECT_FALSE(BattleReticule::IsWithinRing(512, 384, -50, 512, 384, 56, FOCAL));
}

}  // namespace
}  // namespace tl
