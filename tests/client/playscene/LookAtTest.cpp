/*
 * Checks behaviors that depend on where something stands relative to an object: one that faces a
 * target at once, one that starts turning within a limit, and a trigger that fires as a robot
 * comes and goes. The two look-at behaviors ignore height, while the distance trigger counts it.
 * Each test moves the target or the robot, runs one frame and reads the result.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// A distance trigger around an object, watching a robot given to it, that counts its calls.
class CountingTrigger final : public DistanceBasedObjectBehavior {
public:
    explicit CountingTrigger(const Ref<RobotAvatar>& robot) : DistanceBasedObjectBehavior(1006) {
        mRobotToWatch = robot;
    }
    void setReady(bool ready) { mReady = ready; }
    int32_t pTriggers = 0;
    int32_t pUntriggers = 0;

protected:
    // mRobot is what the base class watches. It is filled in here from the robot kept by the
    // constructor.
    void OnLateInitialize() override { mRobot = mRobotToWatch; }
    void OnTrigger() override { ++pTriggers; }
    void OnUntriggered() override { ++pUntriggers; }

private:
    Ref<RobotAvatar> mRobotToWatch;
};

class LookAtTest : public testing::Test {
protected:
    void TearDown() override {
        object->Dispose();
        robot->Dispose();
    }
    // The robot goes first in both phases, and both updates finish before either late update, so
    // the object reacts to a robot already updated in this frame.
    void frame() {
        robot->Update(0, 16);
        object->Update(0, 16);
        robot->LateUpdate(0, 16);
        object->LateUpdate(0, 16);
    }
    Vec3 forward() const {
        Vec3 out;
        return object->getDir(out, false);
    }

    Ref<GameObject> object = New<GameObject>();
    Ref<RobotAvatar> robot = New<RobotAvatar>();
};

TEST_F(LookAtTest, ATargetStraightAboveIsFacedAlongTheDiagonalAndAnotherFullyAtOnce) {
    object->setPosition(10, 0, 10);
    auto target = New<Pivot3D>();
    target->setPosition(10, 50, 10);
    object->AddBehavior(New<LookAtBehavior>(target));
    frame();
    const Vec3 diagonal = forward();
    // With the target straight above, the level offset is zero and gives no heading. The expected
    // fallback has equal x and z, each about 0.707, and no tilt.
    EXPECT_NEAR(diagonal.x, diagonal.z, 1e-9);
    EXPECT_GT(diagonal.x, 0.7);
    EXPECT_NEAR(diagonal.y, 0, 1e-9);
    // The offset is now -100 in x and 0 in z, so the level heading is (-1, 0). One frame must
    // reach it, whatever the height of 300.
    target->setPosition(-90, 300, 10);
    frame();
    EXPECT_NEAR(forward().x, -1, 1e-9);
}

TEST_F(LookAtTest, TheSlowTurnStartsStrictlyInsideItsLimitWhateverTheHeight) {
    auto target = New<Pivot3D>();
    // The limit is a squared distance: 16384 is 128 * 128. At 128 the turn must not start, while
    // 127.9 squared is about 16358 and falls inside.
    auto look = New<LookAtBehaviorByDistance>(target, 16384);
    object->AddBehavior(look);
    struct Case {
        double x;
        double y;
        bool triggered;
    };
    // The same behavior serves all cases in order, so the last one also checks that a running turn
    // ends once the target is out at 200.
    for (const Case& c : {Case{128, 0, false}, Case{127.9, 0, true}, Case{127.9, 500, true}, Case{200, 0, false}}) {
        target->setPosition(c.x, c.y, 0);
        frame();
        EXPECT_EQ(look->triggered(), c.triggered) << c.x << " " << c.y;
    }
}

TEST_F(LookAtTest, TheDistanceTriggerEntersAtItsRangeLeavesBeyondItAndWaitsWhileNotReady) {
    auto trigger = New<CountingTrigger>(robot);
    object->AddBehavior(trigger);
    robot->setPosition(0, 0, 10);
    frame();
    EXPECT_EQ(trigger->pTriggers, 0) << "no range set";
    trigger->setRange(128);
    // The distance lies wholly in y and equals the range, so this shows both that height counts
    // and that the limit itself is inside.
    robot->setPosition(0, 128, 0);
    frame();
    EXPECT_EQ(trigger->pTriggers, 1);
    robot->setPosition(0, 128.01, 0);
    frame();
    EXPECT_EQ(trigger->pUntriggers, 1);
    trigger->setReady(false);
    robot->setPosition(0, 0, 5);
    frame();
    EXPECT_EQ(trigger->pTriggers, 1);
    // The robot has not moved since the trigger was held back, so becoming ready is enough to fire
    // for one already in range.
    trigger->setReady(true);
    frame();
    EXPECT_EQ(trigger->pTriggers, 2);
}

}  // namespace
}  // namespace tl
