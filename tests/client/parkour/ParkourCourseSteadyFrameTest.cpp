// A course's frames, once its items' models have loaded and the lit checkpoint has ended its animation, allocate
// nothing: twenty robots, ten checkpoints with their floating diamonds and halos, the start and the end.
#include <gtest/gtest.h>

#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/parkour/ParkourCourseWorld.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using Checkpoint = ParkourRespawnPointItemBehavior;

// Several turns of the halos' pulses and of the diamonds' bobbing.
constexpr int32_t COURSE_MEASURED_FRAMES = 240;

TEST(ParkourCourseSteadyFrameTest, ACourseOfTwentyRobotsAndTenCheckpointsAllocatesNothing) {
    test::ParkourCourseWorld course;
    if (!course.world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << course.world.gpuError();
    }
    ASSERT_TRUE(course.scene) << "no play scene";
    ASSERT_EQ(course.robots(), static_cast<size_t>(test::ROOM_OF_ROBOTS));
    const std::vector<Ref<Checkpoint>> checkpoints = course.checkpoints();
    ASSERT_EQ(checkpoints.size(), static_cast<size_t>(test::ParkourCourseWorld::CHECKPOINTS));
    int32_t lit = 0;
    for (const Ref<Checkpoint>& checkpoint : checkpoints) {
        lit += checkpoint->toggled() ? 1 : 0;
        EXPECT_EQ(checkpoint->state(), checkpoint->toggled() ? Checkpoint::STATE_ACTIVE : Checkpoint::STATE_IDLE);
        EXPECT_EQ(static_cast<bool>(checkpoint->halo()), !checkpoint->toggled()) << "unlit ones show their halo";
    }
    EXPECT_EQ(lit, 1);
    course.world.save("parkour_course_steady");

    const int64_t before = test::CountedAllocations();
    course.world.frames(COURSE_MEASURED_FRAMES);
    EXPECT_EQ(test::CountedAllocations() - before, 0) << "allocations in " << COURSE_MEASURED_FRAMES << " frames";
}

}  // namespace
}  // namespace tl
