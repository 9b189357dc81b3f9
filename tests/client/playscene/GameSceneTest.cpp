/*
 * The play scene is tested here as a whole: what it creates and disposes, how it reacts to input,
 * water and reconnection, and how it places and changes the player's robot. The base fixture
 * supplies an off-screen world and each test enters a playground scene in it. A derived fixture
 * enters with the player's robot and adds helpers for walls and for other players. Much of the
 * state is static, such as the session, the services and the player flag, so tests that change it
 * put it back. Effects that need time are reached by running world frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/presentation/Sound3DListenerBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/managers/scene/SceneState.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Input3D.h"
#include "platform/textinput/TextEntry.h"

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlaygroundScene;
using test::PlaySceneWorld;

class GameSceneTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
    }

    // Entries are compared by identity, not by content, so only this very object counts. An empty
    // pass gives false.
    bool inAlphaPass(const Ref<Object>& entry) const {
        const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
        for (int32_t index = 0; index < pass->count(); ++index) {
            if (pass->entryAt(index) == entry) {
                return true;
            }
        }
        return false;
    }

    PlaySceneWorld world;
};

TEST_F(GameSceneTest, TheSceneOwnsItsPartsRunsItsHooksAndHoldsTheSessionsWorld) {
    Ref<UserArenaValueObject> record = test::FlatMeadow();
    Ref<PlaygroundScene> scene = EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pSelectedLevel, record);
    // Entering by an arena record alone selects the level but joins no room, so the session has no
    // room aggregate.
    EXPECT_FALSE(UserSessionHelper::pGame->pLevel->pAggregate);
    ASSERT_TRUE(scene->pMainUserRobot && scene->pArena && scene->pCameraController && scene->pDropManager);
    EXPECT_EQ(scene->pCamera, GlobalData::GetInstance()->camera());
    // The physics world of the program resolves the scene's own robot.
    auto physics = As<CustomPhysics>(world.scene3D()->physics());
    EXPECT_EQ(physics->pRobot.lock(), scene->pMainUserRobot);
    // The drop manager asked for the transparent batches while the scene was made: one collection, in the pass.
    const Ref<MeshBatchesCollection> batches = scene->meshAlphaRenderBatch();
    EXPECT_EQ(scene->meshAlphaRenderBatch(), batches);
    EXPECT_TRUE(inAlphaPass(batches));
    // The count is taken relative to now, because the frames used to enter the scene have already
    // been counted.
    const int32_t updates = scene->pUpdates;
    world.frames(3);
    EXPECT_EQ(scene->pUpdates, updates + 3);
    // Each update must have been followed by its late update, so the two counters agree whenever
    // no frame is under way.
    EXPECT_EQ(scene->pLateUpdates - scene->pUpdates, 0);
}

TEST_F(GameSceneTest, LeavingTheSceneDisposesEverythingItMade) {
    {
        // The strong reference lives only inside this block. Held any longer, it would keep the
        // scene alive and the weak reference below could never become empty.
        Ref<PlaygroundScene> scene = EnterPlayground(world, test::FlatMeadow());
        ASSERT_TRUE(scene);
        world.frames(2);
    }
    // Counts are compared as differences, one robot and one arena fewer, so objects alive for
    // other reasons do not disturb the result.
    const int64_t robots = LiveObjects::Count("RobotAvatar");
    const int64_t arenas = LiveObjects::Count("Arena");
    Weak<PlaygroundScene> left = PlaygroundScene::current();
    SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "TestEmptyScene", [](const Value& params) {
        return Ref<BaseScene>(New<TestEmptyScene>(params));
    });
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
    // The change of scene is not complete when the call returns; these frames let the old scene be
    // left and released.
    world.frames(16);
    EXPECT_FALSE(left.lock());
    EXPECT_EQ(LiveObjects::Count("RobotAvatar"), robots - 1);
    EXPECT_EQ(LiveObjects::Count("Arena"), arenas - 1);
    EXPECT_EQ(KorvaneRendererAlphaList::GetInstance()->count(), 0);
    EXPECT_FALSE(As<CustomPhysics>(world.scene3D()->physics())->pRobot.lock());
}

TEST_F(GameSceneTest, AModeWithoutRosterInputOrHandlerStillRunsAndLeaves) {
    // No arena record is given, so the session must end up with no selected level and the scene
    // must still run its frames.
    Ref<PlaygroundScene> scene = EnterPlayground(world, nullptr);
    ASSERT_TRUE(scene);
    EXPECT_FALSE(UserSessionHelper::pGame->pLevel->pSelectedLevel);
    world.frames(5);
    EXPECT_GE(scene->pUpdates, 5);
}

// The input looks at entry fields and popups only on a notice: a change of the scene's state is one.
TEST_F(GameSceneTest, AStateChangeOfTheSceneStopsTheInputWhileAnEntryFieldHasTheKeyboard) {
    constexpr uint32_t KEY_FORWARD = 87;
    constexpr int32_t SOME_STATE = 1;
    Ref<PlaygroundScene> scene = EnterPlayground(world, nullptr);
    ASSERT_TRUE(scene && scene->pStateManager);
    auto scheme = New<InputSchemeBattleDesktop>();
    scheme->Initialize(nullptr);
    scheme->Activate();
    auto entry = New<TextEntry>();
    // The field has the keyboard before the key goes down, yet the scheme still reports movement
    // on its first update, since it has not been told to look.
    entry->assignFocus();
    Input3D::onKeyDown(KEY_FORWARD);
    Input3D::Update();
    scheme->Update(0, 0);
    EXPECT_EQ(scheme->pMovementForward, 1) << "no notice yet";
    scene->pStateManager->RegisterState(New<SceneState>(), SOME_STATE);
    scene->pStateManager->ChangeState(SOME_STATE);
    // The movement is cleared by the state change itself, before the scheme's next update. The
    // update that follows must keep it at 0 although the key is still held down.
    EXPECT_EQ(scheme->pMovementForward, 0);
    scheme->Update(0, 0);
    EXPECT_EQ(scheme->pMovementForward, 0);
    Input3D::onKeyUp(KEY_FORWARD);
    entry->Dispose();
    scheme->Dispose();
}

// The settings' choice of aiming reaches the joystick of the mobile editions; the desktop's scheme has none.
TEST_F(GameSceneTest, TheSettingsAimingTypeReachesTheMobileJoystick) {
    Ref<PlaygroundScene> scene = EnterPlayground(world, nullptr);
    ASSERT_TRUE(scene);
    auto joystick = New<InputSchemeBattleJoystickMobile>();
    joystick->Initialize(nullptr);
    // The joystick takes the place of the scene's own scheme, because the setting is passed on to
    // whatever scheme the scene holds at that moment.
    scene->pInputScheme = joystick;
    const auto view = As<InputSchemeViewBaseJoystickMobile>(joystick->view());
    ASSERT_TRUE(view);
    scene->SetControlsType(InputSchemeBaseJoystickMobile::CONTROLS_TAP_SCREEN);
    EXPECT_EQ(view->pControlType, InputSchemeBaseJoystickMobile::CONTROLS_TAP_SCREEN);
    scene->SetControlsType(InputSchemeBaseJoystickMobile::CONTROLS_CROSSHAIR);
    EXPECT_EQ(view->pControlType, InputSchemeBaseJoystickMobile::CONTROLS_CROSSHAIR);
    // The scene lets go of the joystick before it is disposed, so it is not left holding a
    // disposed scheme.
    scene->pInputScheme = nullptr;
    joystick->Dispose();
}

TEST_F(GameSceneTest, ReconnectionWithNothingToRejoinSucceedsAndAnotherModesRoomFails) {
    Ref<PlaygroundScene> scene = EnterPlayground(world, test::FlatMeadow());
    ASSERT_TRUE(scene);
    // The counters are captured by reference and read straight after the call, so each outcome
    // must be reported before Reconnect returns.
    int32_t successes = 0;
    int32_t failures = 0;
    auto start = Callback<void()>([] {});
    auto success = Callback<void()>([&successes] { ++successes; });
    auto fail = Callback<void()>([&failures] { ++failures; });
    scene->Reconnect(start, success, fail);
    EXPECT_EQ(successes, 1);
    auto room = New<GameInstanceAggregate>();
    room->setUuid("room-1");
    // The room's mode differs from that of the scene, so this scene cannot rejoin it: the failure
    // count goes to 1 and the success count stays where it was.
    room->setGameMode(2);
    UserSessionHelper::pGame->pLevel->pAggregate = room;
    scene->Reconnect(start, success, fail);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 1);
    // The session outlives the test, so the room is taken out again for the tests that follow.
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
}

TEST_F(GameSceneTest, UnderWaterTheScreenTakesTheWatersTintAndLosesItAbove) {
    auto root = New<PlovetteRoot>();
    // The interface root carries the colour overlay and must be registered before the scene looks
    // for it.
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    Ref<UserArenaValueObject> record = test::FlatMeadow();
    // With the level at 1000 the camera, placed at a height of 10, is deep under water. Setting
    // the level to 0 later puts the same camera above it without moving it.
    record->WaterLevel = 1000;
    record->WaterFogColor = 0x2060A0;
    Ref<PlaygroundScene> scene = EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    scene->AddCameraBehaviors();
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // Half the sum of the two bounds is the middle of the world on each axis, so bounds of -100
    // and 300 would give 100. The camera has to be over the arena to count as under its water.
    scene->pCamera->setPosition((config.pOffsetTileXInUnits + config.pWorldWidthWithOffset) / 2, 10,
                                (config.pOffsetTileZInUnits + config.pWorldDepthWithOffset) / 2);
    world.frames(2);
    ASSERT_TRUE(scene->IsCameraUnderWater());
    EXPECT_TRUE(root->pColorOverlay->IsVisible());
    EXPECT_EQ(0x2060A0u, root->pColorOverlay->color().value_or(0));
    // A new water colour tints the screen at once.
    scene->pArena->ChangeWaterFogColor(0x103050);
    EXPECT_EQ(0x103050u, root->pColorOverlay->color().value_or(0));
    scene->pArena->ChangeWaterLevel(0);
    world.frames(2);
    EXPECT_FALSE(scene->IsCameraUnderWater());
    EXPECT_FALSE(root->pColorOverlay->IsVisible());
    // Outside the water a colour change leaves the screen alone.
    scene->pArena->ChangeWaterFogColor(0x405060);
    EXPECT_FALSE(root->pColorOverlay->IsVisible());
}

/// The play scene with the player's robot on the meadow.
class GameSceneServicesTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The static flag is read while the scene is being entered. It is reset before the
        // assertion, so a failed entry does not leave it set for other tests.
        PlaygroundScene::WITH_PLAYER = true;
        scene = EnterPlayground(world, test::FlatMeadow());
        PlaygroundScene::WITH_PLAYER = false;
        ASSERT_TRUE(scene);
        world.frames(2);
    }

    /// Fills (or with tile 0 empties) a closed shell of blocks round the cell of an anchor: every line to the anchor
    /// from outside is then blocked.
    void Shell(const Ref<Pivot3D>& anchor, int32_t tile) {
        const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        Vec3 at;
        anchor->getPosition(at, false);
        // Subtracting the world's offset and dividing by the grid gives the cell. With an offset
        // of -100 and a grid of 20, x = 35 gives 135 / 20 = 6.75, so cell 6, and the loops cover
        // cells 5 to 7.
        const int32_t cx = ToInt32((at.x - config.pOffsetTileXInUnits) / grid);
        const int32_t cy = ToInt32((at.y - config.pOffsetTileYInUnits) / grid);
        const int32_t cz = ToInt32((at.z - config.pOffsetTileZInUnits) / grid);
        for (int32_t x = cx - 1; x <= cx + 1; ++x) {
            for (int32_t y = cy - 1; y <= cy + 1; ++y) {
                for (int32_t z = cz - 1; z <= cz + 1; ++z) {
                    // The anchor's own cell is left out, so 27 - 1 = 26 blocks are written. Edges
                    // and corners are included, which leaves no diagonal gap for a line of sight.
                    if (x != cx || y != cy || z != cz) {
                        test::PutBlock(*scene->pArena->pChunkManager, x, y, z, tile);
                    }
                }
            }
        }
    }

    /// Another player's robot, standing a few cells from the own one and facing it.
    Ref<RobotAvatar> AnotherRobot(int32_t index) {
        // The new robot stands four cells away on both axes, at the height of the own one. The
        // record must be complete before it is added, since the roster builds and places the robot
        // from it.
        const Vec3 own = scene->pMainUserRobot->position();
        const double grid = scene->pArena->pChunkManager->pVoxelsConfig->pGridSize;
        Ref<GameModeUserData> record = test::Participant(index, test::PLAYER_ACTOR_ID + index);
        record->VehicleData = test::RobotRecord(record->ActorId);
        record->InitialPositionXZ = test::Packed(own.x + 4 * grid, own.z + 4 * grid);
        // The direction is given as a point to look at, not as an angle: it is the own robot's
        // position, and the equal heights below keep the look level.
        record->InitialDirectionXZ = test::Packed(own.x, own.z);
        record->InitialPositionDirectionY = test::Packed(own.y, own.y);
        return scene->pRemoteRobotController->Add(record);
    }

    Ref<PlaygroundScene> scene;
};

TEST_F(GameSceneServicesTest, TheRobotIsPlacedOnTheColumnUnderTheCameraAndNeverOutsideTheWorld) {
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    // The meadow is three layers deep, numbered 0 to 2, so its surface lies at three times the
    // grid.
    const double groundTop = 3 * grid;
    struct Case {
        double x;
        double y;
        double z;
        int32_t column;
        int32_t row;
        double height;
    };
    const double left = config.pOffsetTileXInUnits;
    const double near = config.pOffsetTileZInUnits;
    // In the first case cell position 5.5 and 7.2 means column 5 and row 7. The others lie outside
    // a world of 32 cells: -900 units becomes column 0, cell 40 becomes row 31, cell 80 becomes
    // column 31. A camera at 300 keeps its height, while one at 20 or 10 is inside the ground and
    // the robot goes to the surface.
    for (const Case& c : {Case{left + 5.5 * grid, 20, near + 7.2 * grid, 5, 7, groundTop},
                          Case{left - 900, 300, near + 40 * grid, 0, 31, 300},
                          Case{left + 80 * grid, 10, near - 50, 31, 0, groundTop}}) {
        scene->pCamera->setPosition(c.x, c.y, c.z);
        EXPECT_TRUE(scene->SpawnRobotNearCamera());
        const Vec3& at = scene->pMainUserRobot->pPosition;
        // Half a cell is added so that the robot stands at the centre of its column and not on the
        // edge between two.
        EXPECT_DOUBLE_EQ(at.x, left + (c.column + 0.5) * grid) << c.x;
        EXPECT_DOUBLE_EQ(at.z, near + (c.row + 0.5) * grid) << c.z;
        EXPECT_DOUBLE_EQ(at.y, c.height) << c.y;
    }
}

TEST_F(GameSceneServicesTest, ARobotWithoutPhysicsIsMovedToTheColumnButKeepsItsHeading) {
    // The behaviour is taken off after the scene has set the robot up, which leaves a robot whose
    // position can be set but whose heading has nothing to turn it.
    scene->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS);
    ASSERT_EQ(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS), nullptr);
    scene->pMainUserRobot->setRotation(0, 33, 0);
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    scene->pCamera->setPosition(config.pOffsetTileXInUnits + 5.5 * grid, 20, config.pOffsetTileZInUnits + 7.2 * grid);
    EXPECT_TRUE(scene->SpawnRobotNearCamera());
    // The camera is at cell position 5.5, which already is the centre of column 5, so the expected
    // x equals the camera's.
    EXPECT_DOUBLE_EQ(scene->pMainUserRobot->x(), config.pOffsetTileXInUnits + 5.5 * grid);
    Vec3 rotation;
    scene->pMainUserRobot->getRotation(rotation);
    EXPECT_NEAR(rotation.y, 33, 1e-9) << "only the physics behaviour turns the robot";
}

TEST_F(GameSceneServicesTest, ARandomPlacementNeedsASafeBlockOnTop) {
    EXPECT_TRUE(scene->SpawnRobotOnRandomValidVoxel());
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    EXPECT_DOUBLE_EQ(scene->pMainUserRobot->pPosition.y, 3 * config.pGridSize);
    constexpr int32_t LAVA_BLOCK = 27;
    const Ref<WorldChunkManager>& ground = scene->pArena->pChunkManager;
    // Only the top layer, number 2, is replaced. The columns keep their height, so the placement
    // can fail only because of the kind of block and not for want of ground.
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            test::PutBlock(*ground, x, 2, z, LAVA_BLOCK);
        }
    }
    // With no valid column left the call must return false instead of settling for an unsafe one.
    // The two calls after it find no matching place on this meadow and report failure in the same
    // way.
    EXPECT_FALSE(scene->SpawnRobotOnRandomValidVoxel());
    EXPECT_FALSE(scene->SpawnRobotByWorldItemType(86));
    EXPECT_FALSE(scene->SpawnRobotByRelatedGameMode());
}

TEST_F(GameSceneServicesTest, AChangeOfTheOwnRobotIsAnnouncedOnce5000MsAfterTheLatestChange) {
    EXPECT_EQ(scene->robotChangeTimeLeft(), GameScene::ROBOT_CHANGE_IDLE);
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    scene->ApplyVOToRobot(robot, test::RobotRecord(test::PLAYER_ACTOR_ID, "body_treads_skin_default"));
    EXPECT_EQ(scene->robotChangeTimeLeft(), GameScene::CHANGE_ROBOT_WAIT_TIME);
    // About 3000 ms of the wait pass here, so the change that follows meets a running countdown
    // and must set it back to its full length.
    world.frames(180);
    scene->ApplyVOToRobot(robot, test::RobotRecord(test::PLAYER_ACTOR_ID));
    EXPECT_EQ(scene->robotChangeTimeLeft(), GameScene::CHANGE_ROBOT_WAIT_TIME);
    // The robot is on the roster again with its whole set.
    const auto& list = scene->pRemoteRobotController->pAvatarList;
    EXPECT_NE(std::find(list.begin(), list.end(), robot), list.end());
    EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    // The scene counts whole milliseconds of frame time, 16 or 17 a frame, from the frame after the change.
    int32_t frames = 0;
    // The limit of 400 frames ends the loop if the countdown never finishes; the expected number
    // is near 300.
    while (frames < 400 && scene->robotChangeTimeLeft() != GameScene::ROBOT_CHANGE_IDLE) {
        world.frame();
        ++frames;
    }
    EXPECT_EQ(scene->robotChangeTimeLeft(), GameScene::ROBOT_CHANGE_IDLE);
    // In whole numbers 5000 / 17 is 294 and 5000 / 16 is 312, so between 295 and 314 frames are
    // accepted. The spare frames cover the start in the next frame and the last partial step.
    EXPECT_GE(frames, 5000 / 17 + 1);
    EXPECT_LE(frames, 5000 / 16 + 2);
    // Another player's robot changing starts nothing.
    Ref<RobotAvatar> other = scene->pRemoteRobotController->Add(test::Participant(3, test::PLAYER_ACTOR_ID + 3));
    ASSERT_TRUE(other);
    // The countdown concerns the own robot alone, so it must still be idle after this change.
    scene->ApplyVOToRobot(other, test::RobotRecord(test::PLAYER_ACTOR_ID + 3));
    EXPECT_EQ(scene->robotChangeTimeLeft(), GameScene::ROBOT_CHANGE_IDLE);
}

TEST_F(GameSceneServicesTest, ANewRoomIdReKeysTheOwnRobotItsRecordAndItsTooltips) {
    BaseRemoteRobotController& roster = *scene->pRemoteRobotController;
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    const Ref<GameModeUserData> own = robot->pGameModeData;
    // The old id is copied as a number, because the record is shared and will carry the new id
    // after the call.
    const int32_t old = own->SmartfoxUserId;
    // The entries stand for the robot's speech bubble and name tag; what they hold does not matter here.
    scene->pTextBubblesTooltips[old] = nullptr;
    scene->pNameTagsTooltips[old] = nullptr;
    constexpr int32_t NEW_ID = 42;
    scene->UpdateCredentials(NEW_ID);
    EXPECT_EQ(own->SmartfoxUserId, NEW_ID);
    // The lookup must return the same record under the new id and nothing under the old one. A
    // stale key would let messages for the old id still reach this robot.
    EXPECT_EQ(roster.GetGameUserBySmartfoxId(NEW_ID), own);
    EXPECT_FALSE(roster.GetGameUserBySmartfoxId(old));
    EXPECT_EQ(roster.pAvatarMap.at(NEW_ID), robot);
    EXPECT_EQ(roster.pAvatarMap.count(old), 0u);
    EXPECT_EQ(scene->pTextBubblesTooltips.count(NEW_ID), 1u);
    EXPECT_EQ(scene->pNameTagsTooltips.count(NEW_ID), 1u);
    EXPECT_EQ(scene->pTextBubblesTooltips.count(old), 0u);
    // The list is not keyed by id, so the robot must appear in it exactly once and not be added a
    // second time by the move.
    EXPECT_EQ(std::count(roster.pAvatarList.begin(), roster.pAvatarList.end(), robot), 1);
    // The null entries are taken out before the scene is left, so its cleanup meets no empty
    // tooltip.
    scene->pTextBubblesTooltips.clear();
    scene->pNameTagsTooltips.clear();
}

TEST_F(GameSceneServicesTest, AnotherPlayersTagsHideWhileAWallStandsBetweenTheCameraAndTheRobot) {
    const Ref<RobotAvatar> other = AnotherRobot(5);
    ASSERT_TRUE(other);
    // Only other players' robots get the sight check. The own robot has none, so its tags are not
    // hidden by walls.
    EXPECT_TRUE(other->GetBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT));
    EXPECT_FALSE(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT));
    // The check need not run in each frame; 20 frames, about a third of a second, leave it time to
    // run before the anchor is read. The same wait follows each change of the wall.
    world.frames(20);
    const Ref<Pivot3D>& anchor = other->pToolTipPivot;
    EXPECT_TRUE(anchor->visible());
    Shell(anchor, test::DIRT_BLOCK);
    world.frames(20);
    EXPECT_FALSE(anchor->visible()) << "behind the wall the tags go";
    Shell(anchor, 0);
    world.frames(20);
    EXPECT_TRUE(anchor->visible()) << "and come back once it is gone";
}

TEST_F(GameSceneServicesTest, AnotherPlayersPetsNameTagHidesWhileAWallStandsBetweenTheCameraAndThePet) {
    const Ref<RobotAvatar> owner = AnotherRobot(7);
    ASSERT_TRUE(owner);
    const Vec3 at = owner->position();
    // The pet's record names its owner by actor id and starts at the owner's place in whole units,
    // which puts it near the own robot and in open view.
    auto record = New<GameModePetData>();
    record->VO = New<UserPetValueObject>();
    record->VO->ContentId = 31;
    record->VO->OwnerId = owner->pGameModeData->ActorId;
    record->InitialPosX = ToInt32(at.x);
    record->InitialPosY = ToInt32(at.y);
    record->InitialPosZ = ToInt32(at.z);
    const Ref<PetAvatar> pet = New<PetAvatar>();
    // The pet is initialised from its record before it is added, because the roster expects a
    // finished pet to place and equip.
    pet->Init(record->VO);
    scene->pRemotePetController->AddPet(pet, record, owner);
    world.frames(20);
    // The anchor is held by its own reference, so the wall is built round the pet's tooltip point
    // and not round that of its owner.
    const Ref<Pivot3D> anchor = pet->pToolTipPivot;
    EXPECT_TRUE(anchor->visible());
    Shell(anchor, test::DIRT_BLOCK);
    world.frames(20);
    EXPECT_FALSE(anchor->visible()) << "behind the wall the pet's name tag goes";
    Shell(anchor, 0);
    world.frames(20);
    EXPECT_TRUE(anchor->visible()) << "and comes back once it is gone";
}

TEST_F(GameSceneServicesTest, PositionalSoundIsHeardFromTheOwnRobotAndFromTheCameraOnceTheRobotIsGone) {
    const auto ear =
        As<Sound3DListenerBehavior>(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER));
    ASSERT_TRUE(ear);
    const Ref<Sound3DHandler>& handler = Sound3DHandler::GetInstance();
    // The handler must use the very pivot of the robot's listener behaviour, so identity is
    // compared and not position.
    EXPECT_EQ(handler->listener(), ear->listener());
    world.frames(3);
    // The ear stands at the robot, not at the camera behind it, and looks where the camera looks.
    Vec3 at;
    ear->listener()->getPosition(at, false);
    const Vec3 robot = scene->pMainUserRobot->position();
    EXPECT_NEAR(at.x, robot.x, 0.01);
    EXPECT_NEAR(at.y, robot.y, 0.01);
    EXPECT_NEAR(at.z, robot.z, 0.01);
    Vec3 earForward;
    Vec3 cameraForward;
    ear->listener()->getDir(earForward, false);
    scene->pCamera->getDir(cameraForward, false);
    // Only x and z are compared: they show that the ear turns with the camera, and the height of
    // the look is left open.
    EXPECT_NEAR(earForward.x, cameraForward.x, 1e-6);
    EXPECT_NEAR(earForward.z, cameraForward.z, 1e-6);
    // Another player's robot is no ear.
    Ref<GameModeUserData> record = test::Participant(6, test::PLAYER_ACTOR_ID + 6);
    record->VehicleData = test::RobotRecord(record->ActorId);
    const Ref<RobotAvatar> other = scene->pRemoteRobotController->Add(record);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->GetBehaviorByType(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER));
    EXPECT_EQ(handler->listener(), ear->listener());
    // Removing the behaviour stands for the loss of the robot. The handler must fall back to the
    // camera at once, with no frame in between.
    scene->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER);
    EXPECT_EQ(handler->listener(), Ref<Pivot3D>(scene->pCamera));
}

TEST_F(GameSceneServicesTest, AHardLandingFlattensTheRobotForAMomentAndAShortDropDoesNot) {
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    const Vec3 ground = robot->position();
    const auto fallFrom = [&](double height) {
        scene->Spawn(robot, ground.x, ground.y + height, ground.z, 0);
        // The loop ends as soon as the flattening appears and gives up after 240 frames, about
        // four seconds.
        for (int32_t frame = 0; frame < 240 && !robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLATTEN_LANDING);
             ++frame) {
            world.frame();
            // The floor flag may still be set from standing before the fall, so it is trusted only
            // after the first frames. Otherwise the loop could stop while the robot is still in
            // the air.
            if (frame > 10 && robot->pMovementData.pOnFloor) {
                break;
            }
        }
        // The landing is noticed in the frame after the robot touches the floor.
        world.frame();
    };
    fallFrom(100);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLATTEN_LANDING)) << "a short drop";

    // The extra 140 units take the fall clearly over the threshold, so small differences in where
    // the floor contact is noticed do not matter.
    fallFrom(RobotAvatarInterpolatedFlattenBehavior::FLATTEN_THRESHOLD + 140);
    ASSERT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLATTEN_LANDING));
    world.frame();
    // Other squashes (of speed) multiply in too: the flattening shows in the shape, far wider than tall.
    const RobotAvatarScaleData& scale = robot->pScaleData;
    EXPECT_GT(scale.pDynamicScaleX, 1.5 * scale.pDynamicScaleY) << "squashed and spread";
    EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, RobotAvatarFlattenLandingBehavior::FLAT_SPEED)
        << "and slowed";
    // The wait is the flat time plus the time to spring back, turned into frames, with five to
    // spare. If the two came to 510 ms, that would be 30 whole frames and 35 in all.
    world.frames(ToInt32((RobotAvatarFlattenLandingBehavior::FLAT_MS + RobotAvatarFlattenLandingBehavior::SPRING_MS) /
                         PlaySceneWorld::FRAME_MS) +
                 5);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLATTEN_LANDING)) << "it takes itself away";
    // The ratio of width to height is compared, with a tolerance, because squashes of speed may
    // still leave a small difference.
    EXPECT_NEAR(scale.pDynamicScaleX / scale.pDynamicScaleY, 1, 0.15) << "back in shape";
    EXPECT_DOUBLE_EQ(robot->pMovementData.pMovementMultiplier, 1);
}

TEST_F(GameSceneServicesTest, ThePlayersOfTheRoomAreOfferedFriendsFirstThenTheOthersEachByName) {
    ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    const Ref<UserModel>& user = GameModels::pUser;
    user->Country = "de";
    user->Halvane->ProfileId = "me";
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // Each joining player gets a full record before being added to the roster. Name, profile and
    // country are what the later search sorts and filters by.
    const auto join = [&](int32_t roomId, const std::string& name, const std::string& profileId,
                          const std::string& country) {
        Ref<GameModeUserData> record = test::Participant(roomId, test::PLAYER_ACTOR_ID + roomId);
        record->VehicleData = test::RobotRecord(record->ActorId);
        record->setName(name);
        record->ProfileId = profileId;
        record->SocialRegion = country;
        scene->pRemoteRobotController->Add(record);
    };
    // The names mix upper and lower case on purpose. In plain character order Bea would come
    // before adam, so the expected list shows that case is ignored, and DE must match de in the
    // same way.
    join(11, "zoe", "p-zoe", "de");
    join(12, "Bea", "p-bea", "DE");
    join(13, "adam", "p-adam", "de");
    join(14, "Pierre", "p-pierre", "fr");
    join(15, "me again", "me", "de");
    const Ref<IFriend> zoe = social->GetUserFromCache("p-zoe");
    ASSERT_TRUE(zoe);
    // Zoe becomes a friend with a matching country, so she must move ahead of adam and Bea
    // although her name comes last in the alphabet.
    zoe->relationship().initializeWithData(FriendRelationshipInfo::FRIEND);
    zoe->setSite(std::string("de"));
    social->pFriends.push_back(zoe);

    // The list already holds one profile when it is handed in. The search must add to it and leave
    // this entry in front.
    SocialModel::FriendList found{social->GetUserFromCache("already-listed")};
    social->GetUsersInTheSameGame(found);
    std::vector<std::string> ids;
    for (const Ref<IFriend>& profile : found) {
        ids.push_back(profile->profileId());
    }
    // Another country and the player's own profile are left out; the list handed in is kept.
    EXPECT_EQ(ids, (std::vector<std::string>{"already-listed", "p-zoe", "p-adam", "p-bea"}));
    EXPECT_EQ(social->GetUserFromCache("p-bea")->name(), "Bea") << "named as the room names them";
    // The friends list and the social service are static, so both are emptied for the tests that
    // follow.
    social->pFriends.clear();
    ServiceManager::pSocialService = nullptr;
}

}  // namespace
}  // namespace tl
