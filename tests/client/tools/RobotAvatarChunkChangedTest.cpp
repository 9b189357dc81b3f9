// The world editor's behaviour that keeps the own robot standing when the chunks round it change: which changes
// concern the robot, and that it takes itself off anywhere but in the world editor.
#include <gtest/gtest.h>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/behaviors/RobotAvatarChunkChangedBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {
namespace {

TEST(RobotAvatarChunkChangedTest, OnlyTheRobotsChunkTheRowBelowOrItsColumnAboveTheTopConcernIt) {
    constexpr int32_t HEIGHT = 9;
    const struct {
        const char* what;
        int32_t x, y, z;
        int32_t robotY;
        bool concerns;
    } cases[] = {
        {"the robot's own chunk", 3, 2, 4, 2, true},
        {"the chunk below", 3, 1, 4, 2, true},
        {"two rows below", 3, 0, 4, 2, false},
        {"the chunk above", 3, 3, 4, 2, false},
        {"a neighbouring column", 4, 2, 4, 2, false},
        {"any chunk of its column while above the top row", 3, 5, 4, HEIGHT, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RobotAvatarChunkChangedBehavior::Concerns(c.x, c.y, c.z, 3, c.robotY, 4, HEIGHT), c.concerns)
            << c.what;
    }
    VoxelConfig config;
    config.pGridSizeInv = 1.0 / 16;
    config.pChunkSizeInv = 1.0 / 16;
    EXPECT_EQ(RobotAvatarChunkChangedBehavior::ChunkCoordinate(255.9, 0, config), 0);
    EXPECT_EQ(RobotAvatarChunkChangedBehavior::ChunkCoordinate(256, 0, config), 1);
    EXPECT_EQ(RobotAvatarChunkChangedBehavior::ChunkCoordinate(300, 256, config), 0) << "the world's offset counts";
}

TEST(RobotAvatarChunkChangedTest, OutsideTheWorldEditorItTakesItselfOff) {
    const Ref<GameObject> robot = New<GameObject>();
    robot->AddBehavior(New<RobotAvatarChunkChangedBehavior>());
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHUNK_CHANGED));
    robot->Dispose();
}

}  // namespace
}  // namespace tl
