/*
 * Follows a mining bot's visit to an extractor frame by frame, and checks the extractor's action
 * reading and halo on their own. A visit is a behavior added to the bot: it flies to the dock,
 * counts the bot in at the extractor, drains the canister that the bot's canister behavior holds,
 * then counts the bot out and removes itself. The follow behavior brings the bot back beside its
 * robot afterwards. The tests read progress from three places that have to agree: the visit, the
 * extractor's bot count and the bot's status.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/mining_bot/behavior/MiningBotEmptyCanisterBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/mining/MiningExtractorBehavior.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using Visit = MiningBotEmptyCanisterBehavior;

/// A bot beside a robot at the origin, carrying four crystals, and an extractor whose docking node stands 40 units
/// away.
class MiningExtractorVisitTest : public testing::Test {
protected:
    void SetUp() override {
        bot->AddBehavior(follow);
        bot->AddBehavior(canister);
        canister->pCurrentAmount = 4;
        dock->setPosition(40, 16, 0);
        extractor->pBotPoint = dock;
        // One frame lets the follow behavior put the bot at its place beside the robot, so that
        // each visit starts from a known spot.
        frame();
    }
    void TearDown() override {
        bot->Dispose();
        robot->Dispose();
    }
    // The time stays 0 and only the 17 ms step counts, so the behaviors under test have to advance
    // by the step.
    void frame() { bot->Update(0, 17); }
    // Looked up afresh on each call, because the visit removes itself when it is done; the result
    // is then null, which the tests use as the sign of its end.
    Ref<Visit> visit() const { return As<Visit>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_EXTRACTING)); }
    void startVisit() { bot->AddBehavior(New<Visit>(nullptr, extractor, true)); }

    // The order of these members matters: the bot and its follow behavior are built from the
    // robot, which must be declared before them.
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<MiningBot> bot = New<MiningBot>(robot);
    Ref<MiningBotFollowRobotBehavior> follow = New<MiningBotFollowRobotBehavior>(robot);
    Ref<MiningBotCanisterBehavior> canister = New<MiningBotCanisterBehavior>();
    Ref<MiningExtractorBehavior> extractor = New<MiningExtractorBehavior>();
    Ref<Pivot3D> dock = New<Pivot3D>();
};

TEST_F(MiningExtractorVisitTest, TheBotFliesToTheExtractorDocksWhileItsCanisterDrainsAndGoesHome) {
    startVisit();
    EXPECT_EQ(bot->pStatus, MiningBot::STATUS_EXTRACTING);
    int32_t frames = 0;
    // The frame limit turns a bot that never docks into a failed assertion instead of an endless
    // loop.
    while (!visit()->docked() && frames < 1000) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(visit()->docked());
    EXPECT_EQ(extractor->botCount(), 1);
    // 20 frames of 17 ms are 340 ms, long enough to see the amount fall below 4 and too short to
    // empty the canister.
    for (int32_t step = 0; step < 20; ++step) {
        frame();
    }
    EXPECT_LT(canister->pCurrentAmount, 4) << "the canister drains while docked";
    EXPECT_GT(canister->pCurrentAmount, 0);
    // The count goes on from the flight's frames, so flight and draining share the limit of 2000,
    // apart from the 20 frames above.
    while (visit() && frames < 2000) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(visit()) << "the visit takes itself away";
    EXPECT_EQ(extractor->botCount(), 0);
    EXPECT_EQ(canister->pCurrentAmount, 0);
    EXPECT_EQ(bot->pStatus, MiningBot::STATUS_IDLE);
    // Back beside the owner, on the side nearer to the extractor.
    for (int32_t step = 0; step < 200; ++step) {
        frame();
    }
    Vec3 at;
    bot->getPosition(at, false);
    EXPECT_NEAR(at.x, MiningBotFollowRobotBehavior::SIDE_DISTANCE, 1);
}

TEST_F(MiningExtractorVisitTest, ABotHeldUpDocksWhereItIsWhenItsFlightRunsOut) {
    // Too far to reach within the flight limit, so only the time limit can bring about the
    // docking.
    dock->setPosition(100000, 16, 0);
    startVisit();
    for (int32_t elapsed = 0; elapsed < Visit::FLIGHT_LIMIT_MS; elapsed += 17) {
        frame();
    }
    EXPECT_TRUE(visit()->docked());
    EXPECT_EQ(extractor->botCount(), 1);
}

TEST_F(MiningExtractorVisitTest, ABotTakenAwayWhileDockedStillClosesTheExtractor) {
    // The dock lies exactly where the bot already hovers, on the robot's negative x side, so a
    // single frame is enough to dock.
    dock->setPosition(-MiningBotFollowRobotBehavior::SIDE_DISTANCE, MiningBotFollowRobotBehavior::HOVER_HEIGHT, 0);
    startVisit();
    frame();
    ASSERT_TRUE(visit()->docked());
    // The visit is cut off from outside before it can finish, so its removal has to count the bot
    // out.
    bot->RemoveBehavior(visit());
    EXPECT_EQ(extractor->botCount(), 0);
}

TEST(MiningExtractorTest, AClaimOutsideAMiningRosterStillReadsItsUserIdSoTheNextItemReadsRight) {
    const auto extractor = New<MiningExtractorBehavior>();
    // One byte of action 0, four bytes of user id (42) and a 7 that belongs to the next item:
    // reading has to stop at 1 + 4 = 5.
    ByteArray update(Bytes{0, 0, 0, 0, 42, 7});
    extractor->ApplyAction(update);
    EXPECT_EQ(update.position(), 5u);
    ByteArray other(Bytes{3, 7});
    extractor->ApplyAction(other);
    EXPECT_EQ(other.position(), 1u) << "another action reads nothing more";
}

TEST(MiningExtractorTest, TheHaloGoesOnAndOffAndStaysForTheNextTime) {
    const auto extractor = New<MiningExtractorBehavior>();
    extractor->ActivateHalo();
    EXPECT_TRUE(extractor->haloShown());
    extractor->RemoveHalo();
    EXPECT_FALSE(extractor->haloShown());
    extractor->ActivateHalo();
    EXPECT_TRUE(extractor->haloShown());
    extractor->Dispose();
}

}  // namespace
}  // namespace tl
