// The VIP garden against the real backend, each game in a process of its own: the plaza's golden portal turns away
// Ann, the whole client in this process, while she has no VIP membership, and once she has one and has logged in
// again, it leads her into the VIP lobby, where the butler and the bouncer stand and the VIP gate is open. Bob, the
// real game program on a display of its own and without a membership, drives up the terrace into the same portal
// and is refused: he stays in the plaza, and Ann's garden holds her alone. The HUD's lobby button leads Ann back.
// Pictures in build/screens/hubs-vip-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <SDL.h>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/viplobby/VipLobbyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Gardenguest";
constexpr const char* PASSWORD = "golden-gate-9";
constexpr const char* BOB_PASSWORD = "velvet-rope-3";
constexpr const char* BOB_REFUSED = "portal: the way to game mode 6 is closed to the player";
constexpr const char* VIP_TIER = "VIP";
constexpr const char* BUTLER = "world_item_lobby_robot_butler";
constexpr const char* BOUNCER = "world_item_lobby_robot_bouncer";
constexpr const char* VIP_GATE = "world_item_vip_gate";
// What waits for the backend (a room entered, a scene ready), on the machine's clock.
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("hubs-vip-" + name, *world.context()->drawToBitmap());
}

Vec3 FloorOf(int32_t x, int32_t y, int32_t z) {
    const VoxelConfig& config = *GameScene::current()->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    return Vec3(config.pOffsetTileXInUnits + (x + 0.5) * grid, config.pOffsetTileYInUnits + y * grid,
                config.pOffsetTileZInUnits + (z + 0.5) * grid);
}

bool InTheLobby() {
    return LobbyScene::current() && SceneManager::GetInstance()->IsSceneReady();
}

size_t RobotsInTheRoom() {
    return GameScene::current()->pRemoteRobotController->pAvatarMap.size();
}

TEST(VipLobbyScenario, TheGoldenPortalLeadsOnlyAVipPlayerIntoTheGarden) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    PlayerWindow bob("Bob", world.root() / "bob", world.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));

    // Without a membership the portal keeps the player in the plaza.
    EXPECT_FALSE(DriveAnnIntoTheVipPortal(world)) << "a player without a membership stays out";
    world.Turns(SETTLE_TURNS * 4);
    EXPECT_TRUE(InTheLobby());
    Save(world, "refused");

    // With a membership, from the next login on, the portal leads into the garden.
    world.backend().GrantVipTier(PLAYER, VIP_TIER);
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ASSERT_TRUE(DriveAnnIntoTheVipPortal(world)) << "the VIP portal leads a VIP player on";
    ASSERT_TRUE(world.TurnUntil([] { return VipLobbyScene::current() && SceneManager::GetInstance()->IsSceneReady(); },
                                ENTER_WAIT))
        << "the VIP lobby is entered";
    world.Turns(SETTLE_TURNS * 4);
    const Ref<VipLobbyScene> garden = VipLobbyScene::current();
    EXPECT_GE(garden->pMainUserRobot->pGameModeData->SmartfoxUserId, 0) << "in the VIP lobby's room";
    Save(world, "arrival");

    // Bob has no membership: the same portal keeps him in the plaza, and the garden's room never holds him.
    bob.program().SkipWrittenLines();
    ASSERT_TRUE(WhileAnnTurns(world, [&bob] { return DriveIntoTheVipPortal(bob); })) << bob.program().Tail(30);
    EXPECT_GT(bob.program().CountLines(BOB_REFUSED), 0) << "Bob is refused";
    world.Turns(SETTLE_TURNS * 4);
    EXPECT_EQ(bob.program().CountLines("scene: changing to VipLobbyScene"), 0) << "Bob stays in the plaza";
    EXPECT_EQ(RobotsInTheRoom(), 1u) << "Ann is alone in the garden";
    SaveBoth(world, bob, "hubs-vip-bob-refused");

    // The garden's characters stand with their robots, and the VIP gate lets a VIP through.
    for (const char* character : {BUTLER, BOUNCER}) {
        const Ref<VoxelMeshObject> item = ItemOf(character);
        ASSERT_TRUE(item) << character;
        const auto npc =
            As<LobbyRobotBaseNPCBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC));
        ASSERT_TRUE(npc) << character;
        EXPECT_TRUE(world.TurnUntil([&] { return static_cast<bool>(npc->robot()); }, ENTER_WAIT)) << character;
    }
    const Ref<VoxelMeshObject> gate = ItemOf(VIP_GATE);
    ASSERT_TRUE(gate);
    const auto vipGate = As<VipGateWorldItemBehavior>(gate->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_GATE));
    ASSERT_TRUE(vipGate);
    EXPECT_TRUE(vipGate->IsUnlocked()) << "the VIP gate is open to a VIP";
    const BaseVoxelMeshValueObject& at = *gate->pVO;
    const Vec3 beforeGate = FloorOf(at.GridX + 4, at.GridY, at.GridZ + 1);
    garden->Spawn(garden->pMainUserRobot, beforeGate.x, beforeGate.y, beforeGate.z, -90);
    world.Turns(SETTLE_TURNS * 2);
    Save(world, "gate");

    // Back to the plaza by the HUD's button.
    ASSERT_TRUE(world.TapOn("lobby_button"));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    EXPECT_TRUE(world.TurnUntil(InTheLobby, ENTER_WAIT)) << "the lobby button leads back to the plaza";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
}

}  // namespace
}  // namespace tl::test
