// A steady frame of the hazard park, the chat rooms' world, with a room of twenty robots among its tesla towers,
// flames, portals, fans, trampolines, gates, key and door: once warmed up, a frame allocates nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserArena.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr const char* PARK_WORLD_FILE = "build/content/assets/worlds/hazard_park.world";
constexpr int32_t PARK_WARM_UP_FRAMES = 180;
constexpr int32_t PARK_MEASURED_FRAMES = 60;

TEST(HazardParkSteadyFrameTest, AFrameOfTwentyRobotsInTheParkAllocatesNothing) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    std::ifstream file(PARK_WORLD_FILE, std::ios::binary);
    const Bytes blob(std::istreambuf_iterator<char>(file), {});
    Result<Ref<UserArenaValueObject>> park = ContentBlobParserArena().Import(blob);
    ASSERT_TRUE(park) << "the compiled park";
    for (const char* kind : {"world", "mesh"}) {
        test::RegisterCompiledModels(kind);
    }
    test::PlaygroundScene::WITH_PLAYER = true;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, park.value());
    test::PlaygroundScene::WITH_PLAYER = false;
    ASSERT_TRUE(scene);
    test::FillTheRoom(*scene);
    ASSERT_EQ(scene->pRemoteRobotController->pAvatarList.size(), static_cast<size_t>(test::ROOM_OF_ROBOTS));
    world.frames(PARK_WARM_UP_FRAMES);
    world.save("hubs_park_twenty_robots");
    const int64_t before = test::CountedAllocations();
    world.frames(PARK_MEASURED_FRAMES);
    EXPECT_EQ(test::CountedAllocations() - before, 0);
}

}  // namespace
}  // namespace tl
