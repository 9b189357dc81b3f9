/*
 * Checks which game mode a quick-play item hands to its portal, for which modes the training popup
 * opens, and what is taken away when the own robot drives into a ready portal. The scene tests put
 * the item into the arena record before they enter the playground, because the arena is built from
 * that record, and then find the portal among the behaviours of the mesh placed in that cell. The
 * popup test enters no scene and needs only the catalogues. Popups and the player switch outlive a
 * single test, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/portals/LobbyQuickPlayGameModeWorldItemBehavior.h"
#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"
#include "client/input/InputScheme.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr int32_t GROUND = 3;
// Stands for a mode without training texts, for which the popup refuses to open.
constexpr int32_t LOBBY_MODE = 1;
constexpr int32_t DEATHMATCH_MODE = 0;
// Not zero on purpose in the quick-play test: a portal whose mode id had stayed at 0 would be
// noticed.
constexpr int32_t MINING_MODE = 8;

class PortalTest : public testing::Test {
protected:
    // Only sets the player switch and enters no scene, since each scene test first has to put its
    // item into the arena record.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll(true);
        PlaygroundScene::WITH_PLAYER = false;
    }

    PlaySceneWorld world;
};

TEST_F(PortalTest, AQuickPlayItemLeadsItsPortalToThePlacementsGameMode) {
    // Called by hand because the scene itself loads the catalogues only with the player's robot,
    // after its arena has been initialised. Further calls return at once.
    test::LoadRobotCatalogues();
    Ref<BaseVoxelMeshValueObject> item = PlacedItem("world_item_lobby_quick_play_gamemode", 6, GROUND, 6);
    item->ExtraData->pGameMode = MINING_MODE;
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData = std::vector<Ref<BaseVoxelMeshValueObject>>{item};
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> placed = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(placed);
    // Two behaviours sit on the same mesh: the portal, which holds the mode's id, and the
    // quick-play companion, which gives the mode's catalogue record.
    const auto portal = As<PortalToGameModeBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA));
    const auto companion = As<LobbyQuickPlayGameModeWorldItemBehavior>(
        placed->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_QUICK_PLAY));
    ASSERT_TRUE(portal && companion);
    EXPECT_EQ(portal->gameModeId(), MINING_MODE);
    ASSERT_TRUE(companion->gameMode());
    EXPECT_EQ(companion->gameMode()->TrainingId, "mining_training") << "the step \"tutorial_mining_training\" exists";
}

TEST_F(PortalTest, TheTrainingOfferOpensOnlyForAModeWithTrainingTexts) {
    test::LoadRobotCatalogues();
    int32_t calls = 0;
    // The same callback is passed for both callback arguments, so a call of either one would be
    // counted.
    const Callback<void()> count = [&calls]() {
        ++calls;
    };
    // A refusal is told by the return value alone and neither callback runs, so a caller has to
    // carry on by itself when it gets false.
    EXPECT_FALSE(TrainingPopup::OpenWith(LOBBY_MODE, nullptr, count, count)) << "nothing opens";
    EXPECT_EQ(calls, 0);
    // The popup that opens here stays up until TearDown removes it.
    EXPECT_TRUE(TrainingPopup::OpenWith(DEATHMATCH_MODE, nullptr, count, count));
    EXPECT_FALSE(TutorialManager::GetInstance()->IsStepCompleted("tutorial_battle_training"))
        << "nobody has done it here";
    EXPECT_TRUE(TutorialManager::GetInstance()->IsStepCompleted("tutorial_the_catalogue_lacks"))
        << "a training without a step is never offered";
}

// Driving into a ready portal: the own robot leaves the roster and the view, the camera and the controls stop, and
// the own pet, which would otherwise wait at the portal, is hidden.
TEST_F(PortalTest, DrivingIntoAReadyPortalTakesTheRobotAndTheControlsAwayAndHidesTheOwnPet) {
    test::LoadRobotCatalogues();
    Ref<BaseVoxelMeshValueObject> item = PlacedItem("world_item_lobby_quick_play_gamemode", 6, GROUND, 6);
    item->ExtraData->pGameMode = DEATHMATCH_MODE;
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData = std::vector<Ref<BaseVoxelMeshValueObject>>{item};
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, record);
    ASSERT_TRUE(scene && scene->pRemotePetController);
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    auto petRecord = New<UserPetValueObject>();
    petRecord->ContentId = 77;
    // The owner id makes this the own pet: the pet roster finds it under the player's actor id, as
    // the assertion below confirms.
    petRecord->OwnerId = test::PLAYER_ACTOR_ID;
    auto petData = New<GameModePetData>();
    petData->VO = petRecord;
    auto pet = New<PetAvatar>();
    pet->Init(petRecord);
    scene->pRemotePetController->AddPet(pet, petData, robot);
    ASSERT_EQ(scene->pRemotePetController->GetPetByOwnerId(test::PLAYER_ACTOR_ID), pet);
    world.frames(10);
    // The pet has to be visible beforehand, or finding it hidden at the end would prove nothing.
    ASSERT_TRUE(pet->pVisible());

    const Ref<VoxelMeshObject> placed = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(placed);
    const auto portal = As<PortalToGameModeBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA));
    ASSERT_TRUE(portal);
    // The test world has no file for the portal's model: the item is told that it is ready, as its load would.
    placed->pIsReady = true;
    placed->DispatchReady();
    // Gives the scene a frame after the signal. Readiness is asserted before the robot is moved,
    // so that a portal that is not ready fails here and not as a robot that never left.
    world.frame();
    ASSERT_TRUE(portal->ready());
    const auto body = As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    ASSERT_TRUE(body);
    // The portal takes the robot one cell in front of it, against the way it faces.
    Vec3 facing;
    placed->referenceMesh()->getDir(facing, false);
    const double grid = scene->pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const Vec3 at = placed->pPosition;
    // Rounding turns a direction that is slightly off its axis into a whole cell. With a facing of
    // (0, 0, 0.9999) and a grid of g, the robot is put at (x, y, z - g), exactly one cell away.
    body->ForceWorldPosition(at.x - std::round(facing.x) * grid, at.y, at.z - std::round(facing.z) * grid,
                             RobotAvatarPhysicsBehavior::KEEP_ANGLE, true);
    // A reference to the roster's own list, so the lambda below sees the robot disappear. A copy
    // would keep it forever.
    const auto& roster = scene->pRemoteRobotController->pAvatarList;
    auto onRoster = [&] {
        return std::find(roster.begin(), roster.end(), robot) != roster.end();
    };
    // Stops in the frame in which the robot leaves the roster. If it never leaves, the loop ends
    // after 30 frames and the expectation fails instead of the test hanging.
    for (int32_t frame = 0; frame < 30 && onRoster(); ++frame) {
        world.frame();
    }
    EXPECT_FALSE(onRoster()) << "the robot went through the portal";
    // No frame runs between the robot leaving the roster and these checks, so the camera, the
    // controls and the pet must have been dealt with by the end of that same frame.
    EXPECT_FALSE(scene->pCameraController->active());
    EXPECT_FALSE(scene->pInputScheme->enabled());
    EXPECT_FALSE(pet->pVisible());
}

}  // namespace
}  // namespace tl
