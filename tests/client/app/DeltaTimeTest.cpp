/*
 * Steps the process clock by known amounts and checks the frame time and the deltas that DeltaTime
 * derives from it.
 */
#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "platform/Clock.h"

namespace tl {
namespace {

constexpr double ONE_FRAME = 16.666666666666668;

class DeltaTimeTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseRealClocks(); }
};

TEST_F(DeltaTimeTest, DeltasAreClampedToBetweenOneAndSixFrames) {
    struct Row {
        double delta;
        double lastDelta;
        double multiplier;
        double fixed;
    };
    // 25 ms is 1.5 frames and passes unchanged. 250 ms is 15 frames, so the multiplier stops at 6
    // and the fixed delta at 6 * 16.67 = 100 ms, while the last delta has a floor of one frame but
    // no ceiling.
    const Row rows[] = {
        {10, ONE_FRAME, 1, ONE_FRAME},
        {0, ONE_FRAME, 1, ONE_FRAME},
        {25, 25, 1.5, 25},
        {250, 250, 6, 100},
    };
    for (const Row& row : rows) {
        Clock::SetProcessMs(1000);
        DeltaTime::Init();
        Clock::AdvanceProcessMs(row.delta);
        DeltaTime::Update();
        EXPECT_DOUBLE_EQ(DeltaTime::pLastDeltaTime, row.lastDelta) << row.delta;
        EXPECT_DOUBLE_EQ(DeltaTime::pDeltaTimeMultiplier, row.multiplier) << row.delta;
        EXPECT_NEAR(DeltaTime::pFixedDeltaTime, row.fixed, 1e-9) << row.delta;
        // The frame time itself is not clamped: a 250 ms step reads as 1250.
        EXPECT_DOUBLE_EQ(DeltaTime::GetTime(), 1000 + row.delta);
    }
}

TEST_F(DeltaTimeTest, HoldsTheInitTimeUntilTheFirstUpdate) {
    Clock::SetProcessMs(5000);
    DeltaTime::Init();
    Clock::AdvanceProcessMs(40);
    EXPECT_DOUBLE_EQ(DeltaTime::GetTime(), 5000);
    EXPECT_DOUBLE_EQ(DeltaTime::pLastDeltaTime, ONE_FRAME);
}

}  // namespace
}  // namespace tl
