/*
 * Checks the timing and geometry of a round's states: where robots are parked, how the end camera
 * circles the winner, how the round clock runs and when queued messages show. The first three are
 * static functions of their arguments. The message test instead drives a small state through
 * Enter, Update, Exit and Dispose with chosen clock readings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "client/app/DeltaTime.h"
#include "client/game/scenes/battle/states/BattleSceneInBattleState.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/states/GameSceneBaseState.h"
#include "client/game/scenes/game/states/GameSceneEndState.h"
#include "client/game/scenes/game/states/GameSceneLimboState.h"
#include "client/game/scenes/game/states/GameSceneMessage.h"

namespace tl {
namespace {

constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

TEST(RoundStatesTest, RobotsWaitHalfACellBesideTheMiddleAndHighAboveTheWorld) {
    // Half of the 16-unit cell is added to x and z, giving 408 and 308; the height of the look
    // point is not used.
    const Vec3 parking = GameSceneLimboState::ParkingPointFor(Vec3(400, 0, 300), 16);
    EXPECT_DOUBLE_EQ(parking.x, 408);
    EXPECT_DOUBLE_EQ(parking.y, GameSceneLimboState::PARKING_HEIGHT);
    EXPECT_DOUBLE_EQ(parking.z, 308);
}

TEST(RoundStatesTest, AWorldWithoutAMiddleInEitherDirectionParksAtTheFallback) {
    // One NaN is enough to discard both coordinates: (400, NaN) parks at x 1000, not at 408.
    for (const Vec3& look : {Vec3(NAN_VALUE, 0, NAN_VALUE), Vec3(NAN_VALUE, 0, 300), Vec3(400, 0, NAN_VALUE)}) {
        const Vec3 parking = GameSceneLimboState::ParkingPointFor(look, 16);
        EXPECT_DOUBLE_EQ(parking.x, 1000);
        EXPECT_DOUBLE_EQ(parking.y, 10000);
        EXPECT_DOUBLE_EQ(parking.z, 1000);
    }
}

TEST(RoundStatesTest, TheEndCameraIsPulledOntoItsCircleAndFollowsItFromNineTenthsOfASecond) {
    const Vec3 winner(100, 20, 50);
    const GameSceneEndState::OrbitStep start = GameSceneEndState::OrbitAt(winner, 0, 0);
    // The share is already above zero at the start, so the camera begins to move in the very first
    // step.
    EXPECT_GT(start.share, 0);
    EXPECT_LT(start.share, 0.1);
    const GameSceneEndState::OrbitStep held = GameSceneEndState::OrbitAt(winner, 0, 900);
    EXPECT_DOUBLE_EQ(held.share, 1);
    // The speed is in radians a second, and 900 ms are 0.9 s. The target lies 150 units out from
    // the winner and 100 above, hence y = 20 + 100 = 120.
    const double angle = GameSceneEndState::CAMERA_ROTATION_SPEED * 0.9;
    EXPECT_NEAR(held.target.x, 100 + std::sin(angle) * 150, 1e-9);
    EXPECT_DOUBLE_EQ(held.target.y, 120);
    EXPECT_NEAR(held.target.z, 50 + std::cos(angle) * 150, 1e-9);
    // The angle is converted to degrees, and the added half turn makes the camera look back from
    // the circle towards the winner.
    EXPECT_NEAR(held.yaw, angle * 57.29577951308232 + 180, 1e-9);
}

TEST(RoundStatesTest, TheRoundsClockCountsDownFromTheServersReportAndPassesZero) {
    EXPECT_DOUBLE_EQ(BattleSceneInBattleState::TimeLeftAt(60000, 1000, 1000), 60000);
    EXPECT_DOUBLE_EQ(BattleSceneInBattleState::TimeLeftAt(60000, 1000, 21000), 40000);
    // 500 ms reported at 0 and read at 2000 leave -1500: the value is not clamped here, and the
    // clock's Format turns negatives into "0:00".
    EXPECT_DOUBLE_EQ(BattleSceneInBattleState::TimeLeftAt(500, 0, 2000), -1500);
}

/// A state of no scene that queues one message on every entry, so that its message clock can be watched.
class QueueingState final : public GameSceneBaseState {
public:
    QueueingState() : GameSceneBaseState(nullptr) {}
    double delay = 1000;

protected:
    // Runs on each Enter, so every round queues a fresh message with the delay set at that moment.
    void OnEnter() override { QueueMessage(delay, GameSceneMessage::TYPE_COUNTDOWN); }
};

TEST(RoundStatesTest, AMessageShowsOnlyOnceItsDelayIsPastOnAClockThatNeverRestarts) {
    auto state = New<QueueingState>();
    DeltaTime::pLastTime = 5000;
    state->Enter();
    state->Update(5000, 16);  // the message clock starts here
    state->Update(6000, 16);  // exactly the delay: not yet
    EXPECT_FALSE(state->messages().front()->pShown);
    state->Update(6001, 16);
    EXPECT_TRUE(state->messages().front()->pShown);
    // A later round: the clock keeps counting from the first update, so the new message shows at once.
    state->Exit();
    state->Enter();
    // An unshown message at the front proves that the one shown in the first round did not survive
    // the exit and re-entry.
    EXPECT_FALSE(state->messages().front()->pShown);
    state->Update(90000, 16);
    EXPECT_TRUE(state->messages().front()->pShown);
    state->Dispose();
    EXPECT_TRUE(state->messages().empty());
}

}  // namespace
}  // namespace tl
