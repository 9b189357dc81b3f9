/*
 * Checks how the mining bot moves beside its owner, and the small rules for its chatter, canister
 * colour, laser hum and animation clips. The movement tests run a real bot through its updates and
 * read its position back, while the others ask a behavior directly and need no bot. In the
 * movement tests the first update places the bot at its spot, and later ones carry it towards its
 * target by a step scaled with a multiplier. That multiplier is kept from frame to frame, so the
 * number of updates already run affects the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {
namespace {

using Follow = MiningBotFollowRobotBehavior;

/// A bot beside a robot that stands at the origin looking along +z, whose right is +x.
class MiningBotFollowTest : public testing::Test {
protected:
    void SetUp() override {
        // The behavior has to be on the bot before the first frame, or that frame would not place
        // it.
        bot->AddBehavior(follow);
        // The first update puts the bot beside its owner; a time of 0 keeps it from bobbing.
        frame();
    }
    // The bot was built around the robot, so it is disposed first.
    void TearDown() override {
        bot->Dispose();
        robot->Dispose();
    }
    // The time stays 0 in every frame, so the height can be compared with HOVER_HEIGHT without any
    // bobbing in it.
    void frame() { bot->Update(0, 16); }
    Vec3 at() const {
        Vec3 out;
        return bot->getPosition(out, false);
    }

    // Members are built in the order they are declared, and the bot and its behavior both take the
    // robot, so it has to stay first.
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<MiningBot> bot = New<MiningBot>(robot);
    Ref<Follow> follow = New<Follow>(robot);
};

TEST_F(MiningBotFollowTest, TheFirstUpdatePutsTheBotOnTheOwnersLeftAboveItsFeet) {
    const Vec3 spot = at();
    EXPECT_DOUBLE_EQ(spot.x, -Follow::SIDE_DISTANCE);
    EXPECT_DOUBLE_EQ(spot.y, Follow::HOVER_HEIGHT);
    EXPECT_DOUBLE_EQ(spot.z, 0);
}

TEST_F(MiningBotFollowTest, ABotAsNearToBothSpotsGoesToTheRightOne) {
    // At x = 0 the left and right spots are equally far, whatever z is, so only the rule for a tie
    // decides the side.
    bot->setPosition(0, Follow::HOVER_HEIGHT, 20, false);
    frame();
    EXPECT_GT(at().x, 0) << "towards the right spot";
}

TEST_F(MiningBotFollowTest, ABotNearItsSpotLandsOnItAndItsMultiplierStartsAgain) {
    follow->SetMovementMultiplier(0.5);
    // One unit from the spot is near enough to land on it exactly in a single frame, without
    // overshooting.
    bot->setPosition(-Follow::SIDE_DISTANCE + 1, Follow::HOVER_HEIGHT, 0, false);
    frame();
    EXPECT_DOUBLE_EQ(at().x, -Follow::SIDE_DISTANCE);
    EXPECT_DOUBLE_EQ(follow->movementMultiplier(), Follow::START_MULTIPLIER);
}

TEST_F(MiningBotFollowTest, AFarBotTakesTheLargestStepAndItsMultiplierDoublesUpToOne) {
    follow->SetOverridePosition(-1000, Follow::HOVER_HEIGHT, 0);
    // A step grows with the squared distance to the target, but that distance is capped. Beyond
    // the cap each step has this same length before the multiplier is applied.
    const double largest = std::pow(Follow::STEP_BASE, Follow::MAX_SQUARED_DISTANCE * Follow::STEP_EXPONENT);
    // A frame moves by the current multiplier and doubles it afterwards: from 0.25 the steps would
    // be scaled by 0.25, 0.5, 1 and 1. The target shares the bot's height and depth, so the whole
    // step shows in x.
    double multiplier = Follow::START_MULTIPLIER;
    for (int32_t step = 0; step < 10; ++step) {
        const double before = at().x;
        frame();
        EXPECT_NEAR(before - at().x, largest * multiplier, 1e-9) << "step " << step;
        multiplier = std::min(1.0, multiplier * 2);
    }
    EXPECT_DOUBLE_EQ(follow->movementMultiplier(), 1);
}

TEST_F(MiningBotFollowTest, AForcedOverridePointPutsTheBotThereAndClearingItBringsItBack) {
    // The last argument moves the bot at once, so no frame is needed before the position is read.
    follow->SetOverridePosition(50, 60, 70, true);
    EXPECT_EQ(at(), Vec3(50, 60, 70));
    follow->ClearOverridePoint();
    for (int32_t step = 0; step < 40; ++step) {
        frame();
    }
    EXPECT_NEAR(at().x, Follow::SIDE_DISTANCE, 1e-9) << "the right spot is nearer from there";
    EXPECT_NEAR(at().y, Follow::HOVER_HEIGHT, 1e-9);
}

TEST(MiningBotTest, ChatterComesEveryFiveToTwentySeconds) {
    // The delay is drawn at random for each new behavior, hence the many draws. The shortest delay
    // can occur, while the upper end is excluded.
    for (int32_t draw = 0; draw < 200; ++draw) {
        const MiningBotTalkBehavior talk;
        EXPECT_GE(talk.delay(), MiningBotTalkBehavior::SHORTEST_DELAY_MS);
        EXPECT_LT(talk.delay(), MiningBotTalkBehavior::SHORTEST_DELAY_MS + MiningBotTalkBehavior::DELAY_SPREAD_MS);
    }
}

TEST(MiningBotTest, TheCanisterGlowsBrighterAsItFillsAndNoMoreWhenOverfull) {
    MiningBotCanisterBehavior canister;
    // Without a storage upgrade there is no capacity to take a share of, so the colour has to be
    // the empty one.
    EXPECT_EQ(canister.fillColor(), MiningBotCanisterBehavior::EMPTY_COLOR) << "no room at all";
    auto storage = New<MiningUpgradesCatalogItemValueObject>();
    storage->UpgradeType = std::string(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE);
    storage->GainedValue = 10;
    canister.SetMiningUpgrade(storage);
    ASSERT_EQ(canister.capacity(), 10);
    // Half full must differ from both ends, which shows that the colour is blended and does not
    // just switch.
    canister.pCurrentAmount = 5;
    const uint32_t half = canister.fillColor();
    EXPECT_NE(half, MiningBotCanisterBehavior::EMPTY_COLOR);
    EXPECT_NE(half, MiningBotCanisterBehavior::FULL_COLOR);
    canister.pCurrentAmount = 10;
    EXPECT_EQ(canister.fillColor(), MiningBotCanisterBehavior::FULL_COLOR);
    // An amount of 25 in room for 10 would be a share of 2.5; it counts as full, so the colour
    // does not run past its end.
    canister.pCurrentAmount = 25;
    EXPECT_EQ(canister.fillColor(), MiningBotCanisterBehavior::FULL_COLOR);
    auto laser = New<MiningUpgradesCatalogItemValueObject>();
    laser->UpgradeType = std::string(MiningUpgradesCatalogItemValueObject::TYPE_LASER);
    laser->GainedValue = 3;
    // The laser's gained value of 3 must not replace the room of 10, as only a storage upgrade
    // sets it.
    canister.SetMiningUpgrade(laser);
    EXPECT_EQ(canister.capacity(), 10) << "a laser changes no room";
}

TEST(MiningBotTest, EachLaserHasItsHumAndOtherIdsNone) {
    EXPECT_EQ(MiningBotLaserBehavior::SoundOf(1), SoundConfig::MINING_LASER_1());
    EXPECT_EQ(MiningBotLaserBehavior::SoundOf(6), SoundConfig::MINING_LASER_6());
    // The ids run from 1 to 6, and the first one outside on either side gives an empty result.
    EXPECT_FALSE(MiningBotLaserBehavior::SoundOf(0));
    EXPECT_FALSE(MiningBotLaserBehavior::SoundOf(7));
}

TEST(MiningBotTest, EveryStatusPlaysAClipOfTheBotsGroup) {
    EXPECT_STREQ(MiningBotAnimationBehavior::ClipOf(MiningBot::STATUS_IDLE), "idle");
    EXPECT_STREQ(MiningBotAnimationBehavior::ClipOf(MiningBot::STATUS_MINING), "mining");
    EXPECT_STREQ(MiningBotAnimationBehavior::ClipOf(MiningBot::STATUS_EXTRACTING), "extracting");
    // This clip is not called after its status, so it cannot be derived from the status name.
    EXPECT_STREQ(MiningBotAnimationBehavior::ClipOf(MiningBot::STATUS_CANNOT_MINE), "sad");
}

}  // namespace
}  // namespace tl
