/*
 * Steps a RobotAvatar by hand through fixed time slices and checks the effects hung on it: a
 * highlight arrow, a photo camera at the front and an exclamation mark. Each test starts an
 * effect, samples positions or scales over some frames, then ends the effect and checks that its
 * mesh was disposed. The mesh reference is taken while the effect still runs, so that the mesh can
 * be asked about its disposal afterwards.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {
namespace {

class HighlightAndPropTest : public testing::Test {
protected:
    void TearDown() override { robot->Dispose(); }
    // The avatar's time advances only by what is passed here, so the steps of a test add up to an
    // exact age for its effects.
    void frame(double ms) {
        robot->Update(0, ms);
        robot->LateUpdate(0, ms);
    }

    Ref<RobotAvatar> robot = New<RobotAvatar>();
};

TEST_F(HighlightAndPropTest, TheArrowBobsOverTheTooltipPivotAndLeavesAfterFiveSeconds) {
    auto highlight = New<RobotAvatarHighlightBehavior>();
    robot->AddBehavior(highlight);
    const Ref<DynamicMesh> arrow = highlight->arrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), Ref<Pivot3D>(robot->pToolTipPivot));
    // Both start values lie outside the expected band of 18 to 20, so the first sample replaces
    // them.
    double lowest = 100;
    double highest = 0;
    // 249 steps of 20 ms make 4980 ms, one step short of five seconds, so the highlight is still
    // running when the second one is added.
    for (int32_t step = 0; step < 249; ++step) {
        frame(20);
        Vec3 at;
        arrow->getPosition(at);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_NEAR(lowest, 18, 0.05);
    EXPECT_NEAR(highest, 20, 0.05);
    // A second highlight while one runs is ignored.
    robot->AddBehavior(New<RobotAvatarHighlightBehavior>());
    EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT), Ref<Behavior>(highlight));
    // This step brings the total to 5000 ms. The ignored second highlight must not have restarted
    // the count, or the first would still be found here.
    frame(20);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HIGHLIGHT));
    EXPECT_TRUE(highlight->isDisposed());
    EXPECT_TRUE(arrow->isDisposed()) << "the arrow goes as a mesh, letting go of its model and its load";
}

TEST_F(HighlightAndPropTest, ThePhotoCameraSquashesWithTheBodyAndComesBackToTheFront) {
    robot->UpdateActivity(RobotAvatar::ACTIVITY_PHOTO_MODE_OPENED);
    ASSERT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_FRONT_PROP));
    // Read before the squash, as the unscaled place that both later comparisons start from.
    Vec3 front;
    robot->GetFrontPosition(front);
    robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_FLATTEN_SCALE, 1.5, 0.5, 1);
    frame(16);
    Vec3 at;
    robot->pFrontPivot->getPosition(at);
    // The expected place uses the scale in force after the frame, not the requested 1.5 and 0.5,
    // so the check is that pivot and body agree.
    EXPECT_NEAR(at.y, front.y * robot->pScaleData.pDynamicScaleY, 1e-9);
    EXPECT_NEAR(at.x, front.x * robot->pScaleData.pDynamicScaleX, 1e-9);
    robot->pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_FLATTEN_SCALE);
    frame(16);
    robot->pFrontPivot->getPosition(at);
    EXPECT_NEAR(at.y, front.y, 1e-9);
    const auto& hanging = robot->pFrontPivot->children();
    // An empty list becomes null, so the assertion below reports it instead of front() being
    // called on nothing.
    const Ref<DynamicMesh> camera = hanging.empty() ? nullptr : As<DynamicMesh>(hanging.front());
    ASSERT_TRUE(camera) << "the photo camera hangs at the front";
    robot->UpdateActivity(RobotAvatar::ACTIVITY_PHOTO_MODE_CLOSED);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_FRONT_PROP));
    EXPECT_TRUE(camera->isDisposed()) << "the camera goes as a mesh, letting go of its model and its load";
}

TEST_F(HighlightAndPropTest, TheExclamationMarkPulsesBetweenItsSizeAndHalfAgain) {
    auto mark = New<RobotAvatarExclamationMarkBehavior>();
    robot->AddBehavior(mark);
    ASSERT_EQ(mark->mark()->parent(), Ref<Pivot3D>(robot->pToolTipPivot));
    double smallest = 10;
    double largest = 0;
    for (int32_t step = 0; step < 120; ++step) {
        frame(16);
        Vec3 scale;
        mark->mark()->getScale(scale);
        smallest = std::min(smallest, scale.y);
        largest = std::max(largest, scale.y);
    }
    EXPECT_NEAR(smallest, 1, 0.01);
    EXPECT_NEAR(largest, 1.5, 0.01);
    // The behavior gives up its mark on removal, so mark() could no longer reach the mesh for the
    // last check.
    const Ref<DynamicMesh> shown = mark->mark();
    robot->RemoveBehavior(mark);
    EXPECT_FALSE(mark->mark());
    EXPECT_TRUE(shown->isDisposed()) << "the mark goes as a mesh, letting go of its model and its load";
}

}  // namespace
}  // namespace tl
