// A player's visit to the hazard park in the real program against the real backend: the lobby's chat portal opens a
// chat room of the park, whose room drives its items. The low-gravity spot lightens the robot with one toast, a
// portal end sends it to the other one and the room hears its confirmation, the tesla tower charges and strikes
// it, and the hut's door swings open when the room says so. Then the homes' portal takes the player home, where the
// owner locks the home and keeps the guests. Pictures in build/screens/hubs-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include <SDL.h>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"
#include "client/game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"
#include "client/game/scenes/chat/ChatScene.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/game/scenes/home/ui/HomeSceneHUD.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/ExpectLog.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Parkgoer";
constexpr const char* PASSWORD = "gadgets-galore-4";
constexpr const char* CHAT_PORTAL = "world_item_lobby_chat_portal";
constexpr const char* HOME_PORTAL = "world_item_lobby_home_portal";
// What the backend's rooms answer (a scene entered, a door, a portal's send-off), on the machine's clock.
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;
constexpr std::chrono::milliseconds THROUGH_THE_PORTAL_WAIT{60000};
/// What a question takes to come in, its layout from the backend, on the machine's clock.
constexpr std::chrono::milliseconds POPUP_WAIT{60000};
/// Longer than a tower takes to charge fully and strike: three levels a second apart, then a second more.
constexpr std::chrono::milliseconds TESLA_WAIT{30000};
// The park's items, as content/worlds/hazard_park.py places them.
constexpr int32_t ON_GROUND = 7;
constexpr int32_t GRAVITY_SPOT[] = {30, 40};
constexpr int32_t PORTAL_A[] = {12, 20};
constexpr int32_t PORTAL_B[] = {50, 44};
constexpr int32_t TESLA[] = {44, 16};
constexpr int32_t DOOR[] = {31, 50};

/// Taps the button of that name once the popup that holds it has come in, and has settled as a player waits for it;
/// whether it came.
bool TapWhenShown(ProgramWorld& world, const std::string& name) {
    if (!world.TurnUntil([&world, &name] { return static_cast<bool>(world.FindShown(name)); }, POPUP_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return world.TapOn(name);
}

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("hubs-" + name, *world.context()->drawToBitmap());
}

/// The placed item of a catalogue id in the running play scene's arena, or null.
Ref<VoxelMeshObject> ItemOf(const std::string& catalogId) {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return nullptr;
    }
    for (const Ref<GameObject>& child : scene->pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        if (item && item->baseCatalogItem() && item->baseCatalogItem()->Id == catalogId) {
            return item;
        }
    }
    return nullptr;
}

/// The floor middle of a cell of the running scene's world, in world units.
Vec3 FloorOf(int32_t x, int32_t y, int32_t z) {
    const VoxelConfig& config = *GameScene::current()->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    return Vec3(config.pOffsetTileXInUnits + (x + 0.5) * grid, config.pOffsetTileYInUnits + y * grid,
                config.pOffsetTileZInUnits + (z + 0.5) * grid);
}

/// Puts the own robot on a cell of the park and lets the room hear where it is.
void StandOn(ProgramWorld& world, int32_t x, int32_t z, double heading = 0) {
    const Ref<GameScene> scene = GameScene::current();
    const Vec3 at = FloorOf(x, ON_GROUND, z);
    scene->Spawn(scene->pMainUserRobot, at.x, at.y, at.z, heading);
    world.Turns(SETTLE_TURNS);
}

double DistanceTo(const Vec3& point) {
    const Vec3 at = GameScene::current()->pMainUserRobot->position();
    return std::hypot(at.x - point.x, at.z - point.z);
}

/// Drives the own robot from three cells before a portal of the lobby into it, until `arrived` holds.
bool DriveInto(ProgramWorld& world, const std::string& portalId, const std::function<bool()>& arrived) {
    const Ref<VoxelMeshObject> portal = ItemOf(portalId);
    if (!portal) {
        return false;
    }
    const BaseVoxelMeshValueObject& placed = *portal->pVO;
    const Vec3 before = FloorOf(placed.GridX, placed.GridY, placed.GridZ - 3);
    const Ref<GameScene> lobby = GameScene::current();
    lobby->Spawn(lobby->pMainUserRobot, before.x, before.y, before.z, 0);
    world.Turns(SETTLE_TURNS);
    world.KeyDown(SDLK_w);
    const bool entered = world.TurnUntil(arrived, THROUGH_THE_PORTAL_WAIT);
    world.KeyUp(SDLK_w);
    return entered;
}

template <class T>
Ref<T> BehaviorAt(int32_t x, int32_t z, int32_t type) {
    const Ref<VoxelMeshObject> item = GameScene::current()->pArena->GetMeshAt(x, ON_GROUND, z);
    return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
}

TEST(HubsScenario, APlayerVisitsTheHazardParkThroughTheLobbysChatPortal) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));

    // The chat portal stands in the lobby's eastern gate; the robot drives into it.
    const Ref<VoxelMeshObject> portal = ItemOf(CHAT_PORTAL);
    ASSERT_TRUE(portal) << "the lobby has its chat portal";
    const BaseVoxelMeshValueObject& placed = *portal->pVO;
    const Vec3 before = FloorOf(placed.GridX, placed.GridY, placed.GridZ - 3);
    const Ref<GameScene> lobby = GameScene::current();
    lobby->Spawn(lobby->pMainUserRobot, before.x, before.y, before.z, 0);
    world.Turns(SETTLE_TURNS);
    Save(world, "lobby-chat-portal");
    // The portal takes a robot that drives into the cell in front of it.
    world.KeyDown(SDLK_w);
    const bool entered =
        world.TurnUntil([] { return static_cast<bool>(ChatScene::current()); }, THROUGH_THE_PORTAL_WAIT);
    world.KeyUp(SDLK_w);
    ASSERT_TRUE(entered) << "the robot drove into the chat portal";
    ASSERT_TRUE(
        world.TurnUntil([] { return ChatScene::current() && SceneManager::GetInstance()->IsSceneReady(); }, ENTER_WAIT))
        << "the chat portal leads into a chat room";
    world.Turns(SETTLE_TURNS * 4);
    Save(world, "park-arrival");

    // The low-gravity spot: the robot's gravity halves while it stands there, with one toast.
    StandOn(world, GRAVITY_SPOT[0], GRAVITY_SPOT[1] - 2);
    Save(world, "park-gravity-spot");
    StandOn(world, GRAVITY_SPOT[0], GRAVITY_SPOT[1]);
    const Ref<RobotAvatar> robot = GameScene::current()->pMainUserRobot;
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), 0.5);
    Save(world, "park-low-gravity");

    // A portal end: the room sends the robot to the other end.
    const Vec3 exit = FloorOf(PORTAL_B[0], ON_GROUND, PORTAL_B[1]);
    StandOn(world, PORTAL_A[0], PORTAL_A[1]);
    EXPECT_TRUE(world.TurnUntil([&] { return DistanceTo(exit) < 40; }, ENTER_WAIT)) << "out of the other end";
    Save(world, "park-portal-exit");

    // The tesla tower charges and strikes the robot beside it.
    const auto tower =
        BehaviorAt<TeslaTowerWorldItemBehavior>(TESLA[0], TESLA[1], BehaviorType::BEHAVIOR_WORLD_ITEM_TESLA_TOWER);
    ASSERT_TRUE(tower);
    // Beside the tower, turned north: the tower stands at the robot's right in the picture, not hidden behind it.
    // A bolt lives a tenth of a second of the game's clock, less than a turn of a loaded machine: the strike is read
    // from the game's word.
    const RecordLoggedLines log;
    StandOn(world, TESLA[0] - 2, TESLA[1]);
    const std::string strike = std::string("tesla: the room's tower strikes ") + PLAYER;
    EXPECT_TRUE(world.TurnUntil([&] { return !log.containing(strike).empty(); }, TESLA_WAIT))
        << "the room's tower struck";
    Save(world, "park-tesla");

    // The hut's door: a tap asks the room, and the door swings when the room answers.
    const auto door = BehaviorAt<WorldItemDoorBehavior>(DOOR[0], DOOR[1], BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR);
    ASSERT_TRUE(door);
    StandOn(world, DOOR[0], DOOR[1] - 3);
    // A door of no known state answers its first tap with a close, and only the second opens it.
    door->TapSuccess();
    EXPECT_TRUE(world.TurnUntil([&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_CLOSED; }, ENTER_WAIT));
    door->TapSuccess();
    EXPECT_TRUE(world.TurnUntil([&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_OPENED; }, ENTER_WAIT))
        << "the room opened the door";
    world.Turns(SETTLE_TURNS * 2);
    Save(world, "park-door-open");

    // Back to the lobby by the HUD's button, and on into the player's own home through the homes' portal.
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(TapWhenShown(world, ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(world.TurnUntil([] { return LobbyScene::current() && SceneManager::GetInstance()->IsSceneReady(); },
                                ENTER_WAIT));
    world.Turns(SETTLE_TURNS * 4);
    ASSERT_TRUE(DriveInto(world, HOME_PORTAL, [] { return static_cast<bool>(HomeScene::current()); }))
        << "the homes' portal leads home";
    ASSERT_TRUE(world.TurnUntil([] { return SceneManager::GetInstance()->IsSceneReady(); }, ENTER_WAIT));
    world.Turns(SETTLE_TURNS * 4);
    Save(world, "home-arrival");

    // The owner locks the home, keeping the guests: the room stays, and the unlock shows.
    const Ref<HomeScene> home = HomeScene::current();
    ASSERT_TRUE(home->pHud() && home->pHud()->lockButton() && home->pHud()->lockButton()->visible())
        << "the owner sees the lock";
    ASSERT_TRUE(world.TapOn("lock_home_button"));
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); },
                                POPUP_WAIT));
    world.Turns(SETTLE_TURNS * 2);
    Save(world, "home-lock-question");
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    // The next question follows as the first goes.
    world.Turns(SETTLE_TURNS * 2);
    ASSERT_TRUE(TapWhenShown(world, ScenarioSteps::YES_BUTTON)) << "the guests may stay";
    world.Turns(SETTLE_TURNS * 2);
    EXPECT_TRUE(home->isLocked);
    EXPECT_EQ(HomeScene::current(), home) << "locking with the guests kept stays in the room";
    EXPECT_TRUE(home->pHud()->unlockButton()->visible());
    Save(world, "home-locked");
}

}  // namespace
}  // namespace tl::test
