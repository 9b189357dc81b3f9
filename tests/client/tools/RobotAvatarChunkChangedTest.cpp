// The world editor's behaviour that keeps the own robot standing when the chunks round it change: which changes
// concern the robot, that it takes itself off anywhere but in the world editor, and that the editor's roster gives
// it to the own robot, which a block built where it stands then lifts.
#include <gtest/gtest.h>

#include "../voxel/VoxelTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarChunkChangedBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Checks the behaviour in three stages: its pure rules for which chunk concerns a robot and which
// chunk a position falls in, its removal outside the world editor, and its effect in a real editor
// scene. The last stage swaps the global user and the current scene for its own, lets the robot
// controller hand out the behaviour, then puts a block in the robot's cell and dispatches the
// chunk change by hand. Both globals are put back at the end, because the second stage counts on
// the current scene not being a world editor.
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
    // The robot stays in chunk column (3, 4) throughout. In row 2 it is concerned by rows 2 and 1
    // of that column, its own and the one it may stand on. With nine rows, 0 to 8, a robot in row
    // 9 is above the top, and then even row 5 concerns it.
    for (const auto& c : cases) {
        EXPECT_EQ(RobotAvatarChunkChangedBehavior::Concerns(c.x, c.y, c.z, 3, c.robotY, 4, HEIGHT), c.concerns)
            << c.what;
    }
    // Two inverses of 1/16 make a chunk 16 x 16 = 256 units wide. So 255.9 still falls in chunk 0
    // and 256 opens chunk 1, while 300 with an offset of 256 is only 44 units into the world and
    // falls in chunk 0 again.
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
    // The behaviour removes itself while it is being added, so it is already gone here without any
    // frame having run.
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHUNK_CHANGED));
    robot->Dispose();
}

TEST(RobotAvatarChunkChangedTest, InTheWorldEditorABlockBuiltWhereTheOwnRobotStandsLiftsIt) {
    constexpr int32_t OWN_ACTOR = 7;
    constexpr int32_t OTHER_ACTOR = 8;
    constexpr int32_t COLUMN = 5;
    constexpr int32_t ROW = 1;
    test::LoadStarterBlocks();
    const Ref<UserModel> savedUser = GameModels::pUser;
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->ActorId = OWN_ACTOR;
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    // A copy and not a reference, since the field is overwritten two lines on and a reference
    // would then name the editor.
    const Ref<BaseScene> savedScene = scenes->pCurrentScene;
    const Ref<ArenaCreatorScene> editor = New<ArenaCreatorScene>(Value::MakeMap());
    scenes->pCurrentScene = editor;
    const auto chunks = New<WorldChunkManager>(nullptr, test::WorldConfig(2, 2, 2), ChunkManagerConfig{});
    chunks->Init();
    editor->pArena->pChunkManager = chunks;
    const VoxelConfig& config = *chunks->pVoxelsConfig;
    const double grid = config.pGridSize;

    // The owner, record and position are set before Add, because adding is the moment when the
    // roster decides who gets the behaviour. The robot stands in the middle of its cell on x and
    // z, hence the 0.5, and on the floor of row 1, exactly where the block is going to be built.
    const auto join = [&](const Ref<RobotAvatar>& robot, int32_t actorId) {
        robot->pRobotVO = New<UserVehicleValueObject>();
        robot->pRobotVO->OwnerId = actorId;
        auto record = New<GameModeUserData>();
        record->ActorId = actorId;
        record->SmartfoxUserId = actorId;
        robot->pGameModeData = record;
        robot->setPosition(config.pOffsetTileXInUnits + (COLUMN + 0.5) * grid, config.pOffsetTileYInUnits + ROW * grid,
                           config.pOffsetTileZInUnits + (COLUMN + 0.5) * grid);
        editor->pRemoteRobotController->Add(record, robot);
    };
    const Ref<RobotAvatar> own = editor->pMainUserRobot;
    join(own, OWN_ACTOR);
    const Ref<RobotAvatar> other = New<RobotAvatar>();
    join(other, OTHER_ACTOR);
    EXPECT_TRUE(own->GetBehaviorByType(BehaviorType::BEHAVIOR_CHUNK_CHANGED)) << "the own robot keeps standing";
    EXPECT_FALSE(other->GetBehaviorByType(BehaviorType::BEHAVIOR_CHUNK_CHANGED))
        << "another's goes where the room says";

    // A frame of the editor takes the robot's place; then a co-builder's block lands in the robot's cell, and the
    // world tells of its chunk as it does at the next frame.
    own->Update(0, 0);
    const double before = own->position().y;
    // With the world's own dispatch off, the one change the robot hears of is the one dispatched
    // by hand below.
    chunks->pChunkchangedDispatchEnabled = false;
    ASSERT_TRUE(test::PutBlock(*chunks, COLUMN, ROW, COLUMN, test::DIRT_BLOCK));
    chunks->chunkChanged()->dispatch(chunks->GetChunkByVoxelPos(COLUMN, ROW, COLUMN), Chunk::CHUNK_CHANGED_TYPE_ADDED);
    EXPECT_GE(own->position().y, before + grid) << "the robot stands on the new block, not inside it";

    editor->pRemoteRobotController->Remove(OTHER_ACTOR, true);
    editor->pRemoteRobotController->Remove(OWN_ACTOR, false);
    // The saved scene returns before the editor is disposed, so the manager never points at a
    // disposed scene. The test's user stays until the editor is gone.
    scenes->pCurrentScene = savedScene;
    editor->Dispose();
    GameModels::pUser = savedUser;
}

}  // namespace
}  // namespace tl
