// The editors' camera ball ticks once for every ten degrees that it turns: a drag of 40 pixels turns it by exactly
// ten degrees, which is not yet a tick, and one of 41 pixels ticks. The turn is measured from where the last tick
// stood, in whole degrees, along both axes together.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/sound/SoundFixture.h"

namespace tl {
namespace {

/// A ball with a tick sound long enough to be still playing when the test counts the ticks.
class CameraBallTickTest : public test::SoundTest {
protected:
    static constexpr int32_t TICK_MS = 2000;
    static constexpr int32_t MANY_TICKS = 16;

    void SetUp() override {
        SoundTest::SetUp();
        mTick = MakeSound("sound.editor.test_tick", 1, MANY_TICKS, Tone(TICK_MS));
        mBall = New<RotationMeshDisplayer>(nullptr, "", mTick);
    }
    void TearDown() override {
        mBall->Dispose();
        SoundTest::TearDown();
    }

    static size_t ticks() { return Soma::GetInstance()->playingChannels().size(); }

    Ref<SoundConfig> mTick;
    Ref<RotationMeshDisplayer> mBall;
};

TEST_F(CameraBallTickTest, ADragTicksOncePastTenDegreesOfTurnOnBothAxesTogether) {
    struct Drag {
        double x;
        double y;
    };
    struct Row {
        const char* name;
        std::vector<Drag> drags;
        size_t ticks;
    };
    const Row rows[] = {
        {"40 pixels are ten degrees, no tick yet", {{40, 0}}, 0},
        {"41 pixels tick", {{41, 0}}, 1},
        {"41 pixels upwards tick", {{0, -41}}, 1},
        {"30 pixels on each axis are more than ten degrees along the diagonal", {{30, 30}}, 1},
        {"a slow drag ticks when its sum passes ten degrees", {{20, 0}, {20, 0}, {1, 0}}, 1},
        // After 10.25 degrees the tick stands at 10: 40 more pixels reach 20.25, past the next tick. Had it stood at
        // 11, they would be silent.
        {"the tick stands at the whole degrees it passed", {{41, 0}, {40, 0}}, 2},
        {"back and forth within ten degrees stays silent", {{30, 0}, {-30, 0}, {30, 0}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mBall->Dispose();
        mBall = New<RotationMeshDisplayer>(nullptr, "", mTick);
        const size_t before = ticks();
        for (const Drag& drag : row.drags) {
            mBall->RotateBall(drag.x, drag.y);
        }
        EXPECT_EQ(ticks() - before, row.ticks);
    }
}

TEST_F(CameraBallTickTest, ATurnWithoutReportTicksAsWellAndABallWithoutSoundTurnsSilently) {
    int32_t reports = 0;
    mBall->pChangeSignal->add([&reports](double, double) { ++reports; });
    mBall->RotateBall(0, 41, false);
    EXPECT_EQ(ticks(), 1U) << "the wheel at its bound turns, and ticks, without moving the camera";
    EXPECT_EQ(reports, 0);
    const Ref<RotationMeshDisplayer> silent = New<RotationMeshDisplayer>(nullptr, "", nullptr);
    silent->RotateBall(400, 0);
    EXPECT_DOUBLE_EQ(silent->turnX(), -100);
    EXPECT_EQ(ticks(), 1U);
    silent->Dispose();
}

}  // namespace
}  // namespace tl
