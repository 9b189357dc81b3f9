/*
 * Fills the playground with robots, lets the scene settle, and checks that a further run of frames
 * leaves the allocation count where it was, so that drawing and moving a full room stays off the
 * heap.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr int32_t WARM_UP_FRAMES = 120;
constexpr int32_t MEASURED_FRAMES = 60;

TEST(TwentyRobotsSteadyFrameTest, AFrameOfARoomOfTwentyRobotsAllocatesNothing) {
    PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    // The flag is static, so it is lowered again right after entering and before the first
    // assertion can return.
    PlaygroundScene::WITH_PLAYER = true;
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    PlaygroundScene::WITH_PLAYER = false;
    ASSERT_TRUE(scene);
    test::FillTheRoom(*scene);
    ASSERT_EQ(scene->pRemoteRobotController->pAvatarList.size(), static_cast<size_t>(test::ROOM_OF_ROBOTS));
    world.frames(WARM_UP_FRAMES);
    world.save("twenty_robots");
    // Read after the picture is saved, so what saving allocates stays out of the count.
    const int64_t before = test::CountedAllocations();
    world.frames(MEASURED_FRAMES);
    EXPECT_EQ(test::CountedAllocations() - before, 0);
}

}  // namespace
}  // namespace tl
