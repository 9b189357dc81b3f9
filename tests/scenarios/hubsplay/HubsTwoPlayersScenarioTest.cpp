// Two players in the hazard park, each game in a process of its own against the real backend: Bob, the real game
// program on a display of its own, takes the menu's quick play into the chat rooms by clicks; Ann, the whole client
// in this process, drives into the lobby's chat portal and lands in Bob's room. Each sees the other's robot; Ann
// walks into a portal end and comes out of the other, and when she taps the hut's door the room swings it on both
// screens. Bob drives up to the tesla tower, which the room has strike him in both games; the room's flames burn
// and pause in both. Ann rides the fan's air and the trampoline, gets one toast from the low-gravity spot, finds
// the pen's gate shut until the room gives her the key, and crosses the gravity gate both ways. Pictures of both
// screens in build/screens/hubs-play-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/data/RobotAvatarGravityData.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"
#include "client/game/components/worlditems/gates/GateWorldItemBehaviors.h"
#include "client/game/components/worlditems/gates/KeyWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/FireEmitterWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"
#include "client/game/scenes/chat/ChatScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "engine3d/Collider.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annpark";
constexpr const char* ANN_PASSWORD = "swing-the-door-3";
constexpr const char* BOB_PASSWORD = "tesla-tower-8";
constexpr const char* CHAT_PORTAL = "world_item_lobby_chat_portal";
constexpr const char* PLAY_BUTTON = "play_button";
constexpr const char* GAME_MODES_MENU = "choice_game_modes";
/// The play menu names its tiles by game mode.
constexpr const char* CHAT_TILE = "3";
constexpr const char* QUICK_PLAY_TILE = "choice_overlay_play_quick";
constexpr const char* BOTH_IN_THE_ROOM = "joined; 2 robots in the room";
// What waits for the backend and its rooms (menus, rooms, doors, hazards), on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;
constexpr std::chrono::milliseconds THROUGH_THE_PORTAL_WAIT{60000};
// A drive across the park, counted in turns: the locked gate is a stay of that long that must not let Ann through.
constexpr int32_t DRIVE_TURNS = 600;
// The park's items, as content/worlds/hazard_park.py places them.
constexpr int32_t ON_GROUND = 7;
constexpr int32_t PORTAL_A[] = {12, 20};
constexpr int32_t PORTAL_B[] = {50, 44};
constexpr int32_t DOOR[] = {31, 50};
constexpr int32_t TESLA[] = {44, 16};
constexpr int32_t FLAME[] = {18, 33};
constexpr int32_t FAN[] = {26, 24};
constexpr int32_t TRAMPOLINE[] = {38, 30};
constexpr int32_t GRAVITY_SPOT[] = {30, 40};
constexpr int32_t KEY[] = {10, 50};
/// The middle cell of the pen's key gate and of the gravity gate, each three cells wide across the way along z.
constexpr int32_t KEY_GATE[] = {53, 48};
constexpr int32_t GRAVITY_GATE[] = {32, 26};
/// The tower's "range" in the pack's catalogue, and how far west of it Ann watches.
constexpr double TESLA_RANGE = 48;
constexpr int32_t TESLA_WATCH_CELLS = 6;
/// Bob stops well inside the tower's reach, so that the room's idea of where he is, a little behind, is inside too.
constexpr double TESLA_REACH_SHARE = 0.75;
constexpr int32_t NUDGES = 6;
constexpr int NUDGE_MS = 250;
constexpr double EAST = 90;
/// Ann watches the tower turned this far away from it, and Bob beside it too: straight ahead it stands behind the
/// watcher's own robot in the picture.
constexpr double LOOK_ASIDE = 40;
/// Longer than a tower takes to charge fully and strike, and than a flame's burn and pause together.
constexpr std::chrono::milliseconds HAZARD_WAIT{30000};
/// How far the fan's air and the trampoline's bounce take a robot above the ground at the least.
constexpr double LIFTED = 24;
/// Long enough to stand still in the low-gravity spot: many frames, each of which refreshes its effect.
constexpr int32_t STAY_TURNS = 90;
constexpr double LOW_GRAVITY = 0.5;

/// Drives Bob as a player would until his robot rests within `reach` of (x, z), nudging it on in short drives
/// when it slid past, and turns him `LOOK_ASIDE` away from it, so that his own robot does not hide it in his
/// picture; where it rests.
Place DriveUpTo(PlayerWindow& bob, double x, double z, double reach) {
    Place at = RestingPlace(bob, DriveTo(bob, x, z));
    for (int32_t nudge = 0; nudge < NUDGES && std::hypot(x - at.x, z - at.z) >= reach; ++nudge) {
        at = RestingPlace(bob, DriveStep(bob, at, x, z, NUDGE_MS));
    }
    TurnTowards(bob, at, x, z);
    bob.Drag(static_cast<int>(std::lround(-LOOK_ASIDE / MOUSE_DEGREES_PER_PIXEL)));
    return at;
}

/// Taps a tile of the shown menu in Ann's game; where it lay on the stage.
StageSpot TapTile(ProgramWorld& ann, const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    const Ref<ChoiceOverlayItemRenderer> tile = overlay ? overlay->GetItemRendererOption(id) : nullptr;
    if (!tile) {
        ADD_FAILURE() << "no tile " << id;
        return {};
    }
    const StageSpot spot = MiddleOf(tile);
    ann.TapOn(tile);
    return spot;
}

/// Where the lobby's play button and the menus' chat and quick-play tiles lie, from Ann's game, which shows them
/// as Bob's does: both stages have one size. Ann's menus are closed again afterwards.
std::vector<StageSpot> QuickPlaySpots(ProgramWorld& ann) {
    std::vector<StageSpot> spots;
    if (!ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown(PLAY_BUTTON)); }, OPEN_WAIT)) {
        ADD_FAILURE() << "the lobby shows its play button";
        return spots;
    }
    // The lobby's first hint asks for a drive; a short one ends it, and the HUD has faded in meanwhile.
    ann.KeyDown(SDLK_w);
    ann.Turns(SETTLE_TURNS);
    ann.KeyUp(SDLK_w);
    ann.Turns(SETTLE_TURNS * 4);
    spots.push_back(MiddleOf(ann.FindShown(PLAY_BUTTON)));
    ann.TapOn(PLAY_BUTTON);
    const auto ownerIs = [](const std::string& owner) {
        const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
        return overlay && overlay->configuration() && overlay->configuration()->categoryOwnerId() == owner;
    };
    if (!ann.TurnUntil([&] { return ownerIs(GAME_MODES_MENU); }, OPEN_WAIT)) {
        SaveShownScreen("hubs-play-no-play-menu", *ann.context()->drawToBitmap());
        ADD_FAILURE() << "the play menu";
        return spots;
    }
    ann.Turns(SETTLE_TURNS);
    spots.push_back(TapTile(ann, CHAT_TILE));
    EXPECT_TRUE(ann.TurnUntil([] { return ShownOverlay() && ShownOverlay()->GetItemRendererOption(QUICK_PLAY_TILE); },
                              OPEN_WAIT))
        << "the chat rooms' menu";
    ann.Turns(SETTLE_TURNS);
    const Ref<ChoiceOverlayBasePopup> chatMenu = ShownOverlay();
    if (chatMenu && chatMenu->GetItemRendererOption(QUICK_PLAY_TILE)) {
        spots.push_back(MiddleOf(chatMenu->GetItemRendererOption(QUICK_PLAY_TILE)));
    }
    // Away from the menus, which close one at a time.
    for (int32_t closing = 0; closing < 3 && PopupManager::GetInstance()->GetCurrent(); ++closing) {
        ann.Tap(ProgramWorld::STAGE_WIDTH / 2, 8);
        ann.TurnUntil([] { return !ShownOverlay() || !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT);
        ann.Turns(SETTLE_TURNS);
    }
    return spots;
}

Vec3 FloorOf(int32_t x, int32_t y, int32_t z) {
    const VoxelConfig& config = *GameScene::current()->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    return Vec3(config.pOffsetTileXInUnits + (x + 0.5) * grid, config.pOffsetTileYInUnits + y * grid,
                config.pOffsetTileZInUnits + (z + 0.5) * grid);
}

/// Puts Ann's robot on the ground of cell (x, z) at once, before any frame has shown it there.
void SpawnOn(int32_t x, int32_t z, double heading = 0) {
    const Ref<GameScene> scene = GameScene::current();
    const Vec3 at = FloorOf(x, ON_GROUND, z);
    scene->Spawn(scene->pMainUserRobot, at.x, at.y, at.z, heading);
}

void StandOn(ProgramWorld& ann, int32_t x, int32_t z, double heading = 0) {
    SpawnOn(x, z, heading);
    ann.Turns(SETTLE_TURNS);
}

double DistanceTo(const Vec3& point) {
    const Vec3 at = GameScene::current()->pMainUserRobot->position();
    return std::hypot(at.x - point.x, at.z - point.z);
}

double OwnHeight() {
    return GameScene::current()->pMainUserRobot->position().y;
}

/// Drives Ann's robot straight ahead (heading 0, along z) until `done` holds or the turns are up; whether it held.
bool DriveAhead(ProgramWorld& ann, const std::function<bool()>& done, int32_t turns) {
    ann.KeyDown(SDLK_w);
    const bool held = ann.TurnUntil(done, turns);
    ann.KeyUp(SDLK_w);
    ann.Turns(SETTLE_TURNS);
    return held;
}

/// Every toast of the side list: shown, sliding in or waiting for room.
int32_t SideToasts() {
    const Ref<GameNotificationsDisplayer>& side = GlobalData::GetInstance()->plovetteRoot()->sideNotifications();
    return side->shownCount() + side->waitingCount() + side->queuedCount();
}

/// The cell row along z in which Ann's robot stands.
double OwnCellZ() {
    const VoxelConfig& config = *GameScene::current()->pArena->pChunkManager->pVoxelsConfig;
    return (GameScene::current()->pMainUserRobot->position().z - config.pOffsetTileZInUnits) / config.pGridSize;
}

template <class T>
Ref<T> BehaviorAt(int32_t x, int32_t z, int32_t type) {
    const Ref<VoxelMeshObject> item = GameScene::current()->pArena->GetMeshAt(x, ON_GROUND, z);
    return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
}

/// Turn by turn, what Ann's drive at the locked gate met: the frame's length, where her robot stood, and whether the
/// gate was locked, blocked, saw her near and was still the park's. Shown when the drive got through.
class GateDriveNotes {
public:
    explicit GateDriveNotes(const Ref<KeyGateWorldItemBehavior>& gate) : mGate(gate) {
        mText << std::fixed << std::setprecision(1);
    }

    void Note() {
        const Vec3 at = GameScene::current()->pMainUserRobot->position();
        const Ref<BoxCollider>& field = mGate->forceFieldCollider();
        const auto placed =
            BehaviorAt<KeyGateWorldItemBehavior>(KEY_GATE[0] - 1, KEY_GATE[1], BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
        mText << "frame " << DeltaTime::pLastDeltaTime << " ms, robot at z " << at.z << " y " << at.y
              << (mGate->IsUnlocked() ? ", unlocked" : ", locked") << (field && field->enabled ? ", field on" : "")
              << (mGate->hintShown() ? ", hint" : "") << (placed == mGate ? "" : ", the park holds another gate")
              << '\n';
    }

    std::string text() const { return mText.str(); }

private:
    Ref<KeyGateWorldItemBehavior> mGate;
    std::ostringstream mText;
};

bool InTheChatRoom() {
    return ChatScene::current() && SceneManager::GetInstance()->IsSceneReady();
}

TEST(HubsTwoPlayersScenario, AnnAndBobMeetInTheHazardParkAndSeeTheRoomsItems) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    const std::filesystem::path root = ann.root() / "bob";
    PlayerWindow bob("Bob", root, ann.backend().address(), ProgramWorld::STAGE_WIDTH, ProgramWorld::STAGE_HEIGHT);
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);

    ann.backend().SignUp(ANN, ANN_PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(ann, ANN, ANN_PASSWORD));
    const std::vector<StageSpot> spots = QuickPlaySpots(ann);
    ASSERT_EQ(spots.size(), 3u) << "the play button and the two tiles";

    // Bob takes the menu's quick play into the chat rooms, as a player clicks through it: each menu takes his click
    // once his game has logged that it came in.
    bob.program().SkipWrittenLines();
    size_t beforeTheClick = bob.program().LinesWritten();
    const auto menuCameIn = [&bob, &beforeTheClick] {
        return bob.WaitForPopupSince(ChoiceOverlayBasePopup::LAYOUT, beforeTheClick);
    };
    for (size_t step = 0; step < spots.size(); ++step) {
        if (step > 0) {
            ASSERT_TRUE(WhileAnnTurns(ann, menuCameIn)) << "Bob's menu before his click " << step;
        }
        beforeTheClick = bob.program().LinesWritten();
        bob.Click(spots[step].x, spots[step].y);
    }
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "hub: in the room of game mode 3")) << bob.program().Tail(30);

    // Ann drives into the lobby's chat portal, which leads into the fullest room: Bob's.
    const Ref<VoxelMeshObject> portal = ItemOf(CHAT_PORTAL);
    ASSERT_TRUE(portal);
    const BaseVoxelMeshValueObject& placed = *portal->pVO;
    const Vec3 before = FloorOf(placed.GridX, placed.GridY, placed.GridZ - 3);
    const Ref<GameScene> lobby = GameScene::current();
    lobby->Spawn(lobby->pMainUserRobot, before.x, before.y, before.z, 0);
    ann.Turns(SETTLE_TURNS);
    ann.KeyDown(SDLK_w);
    const bool entered = TurnAnnUntil(
        ann, bob, "Ann drove into the chat portal", [] { return static_cast<bool>(ChatScene::current()); },
        THROUGH_THE_PORTAL_WAIT);
    ann.KeyUp(SDLK_w);
    ASSERT_TRUE(entered);
    ASSERT_TRUE(TurnAnnUntil(ann, bob, "Ann is in the chat room", InTheChatRoom, ENTER_WAIT));
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "Ann sees Bob's robot",
        [] { return GameScene::current()->pRemoteRobotController->pAvatarMap.size() == 2; }, ENTER_WAIT));
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, BOTH_IN_THE_ROOM)) << "Bob sees Ann's robot";
    ann.Turns(SETTLE_TURNS * 4);
    SaveBoth(ann, bob, "hubs-play-met");

    // A portal end: the room sends Ann to the other one, where both games show her.
    const Vec3 exit = FloorOf(PORTAL_B[0], ON_GROUND, PORTAL_B[1]);
    StandOn(ann, PORTAL_A[0], PORTAL_A[1]);
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room sent Ann out of the other end", [&] { return DistanceTo(exit) < 40; }, ENTER_WAIT));
    // Until the teleport's flash has faded from Ann's screen.
    ann.Turns(SETTLE_TURNS * 6);
    SaveBoth(ann, bob, "hubs-play-portal-exit");

    // The hut's door: Ann's tap asks the room, and the room swings it in both games.
    const Ref<VoxelMeshObject> hut = GameScene::current()->pArena->GetMeshAt(DOOR[0], ON_GROUND, DOOR[1]);
    const auto door =
        hut ? As<WorldItemDoorBehavior>(hut->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR)) : nullptr;
    ASSERT_TRUE(door);
    StandOn(ann, DOOR[0], DOOR[1] - 3);
    bob.program().SkipWrittenLines();
    // A door of no known state answers its first tap with a close, and only the second opens it.
    door->TapSuccess();
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room closed the door for Ann",
        [&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_CLOSED; }, ENTER_WAIT));
    door->TapSuccess();
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room opened the door for Ann",
        [&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_OPENED; }, ENTER_WAIT));
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "door: the room opens a door")) << "and for Bob";
    ann.Turns(SETTLE_TURNS * 2);
    SaveBoth(ann, bob, "hubs-play-door-open");

    // Bob drives up to the tesla tower, far from Ann: the room has it strike the nearest robot in its range, his.
    const auto tower =
        BehaviorAt<TeslaTowerWorldItemBehavior>(TESLA[0], TESLA[1], BehaviorType::BEHAVIOR_WORLD_ITEM_TESLA_TOWER);
    ASSERT_TRUE(tower);
    const Vec3 towerAt = FloorOf(TESLA[0], ON_GROUND, TESLA[1]);
    // Ann watches from the west, out of the tower's reach.
    StandOn(ann, TESLA[0] - TESLA_WATCH_CELLS, TESLA[1], EAST - LOOK_ASIDE);
    ASSERT_GT(DistanceTo(towerAt), TESLA_RANGE) << "Ann stands out of the tower's reach";
    bob.program().SkipWrittenLines();
    // Bob's drive waits on his game alone, while Ann's game turns on beside it. At the tower he turns to face it.
    const Place bobAt = WhileAnnTurns(
        ann, [&bob, towerAt] { return DriveUpTo(bob, towerAt.x, towerAt.z, TESLA_RANGE * TESLA_REACH_SHARE); });
    EXPECT_LT(std::hypot(bobAt.x - towerAt.x, bobAt.z - towerAt.z), TESLA_RANGE) << "Bob reached the tower";
    // A strike discharges the tower at once: a bolt on screen while no idle sparks fly.
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the tower strikes", [&] { return !tower->activeLightning().empty() && tower->lightTime() == -1; },
        HAZARD_WAIT));
    SaveShownScreen("hubs-play-tesla-ann", *ann.context()->drawToBitmap());
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "tesla: the room's tower strikes Bob")) << "Bob's game strikes his robot";
    SaveScreen("hubs-play-tesla-bob", *bob.Screen());

    // The flames burn and pause as the room says, in both games.
    const auto flame =
        BehaviorAt<FireEmitterWorldItemBehavior>(FLAME[0], FLAME[1], BehaviorType::BEHAVIOR_WORLD_ITEM_FIRE_EMITTER);
    ASSERT_TRUE(flame);
    StandOn(ann, FLAME[0], FLAME[1] - 4);
    bob.program().SkipWrittenLines();
    const auto flameIs = [&flame](int32_t state) {
        return flame->particleState() == state;
    };
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room lights the flame",
        [&] { return flameIs(FireEmitterWorldItemBehavior::PARTICLE_STATE_FIRING); }, HAZARD_WAIT));
    ann.Turns(SETTLE_TURNS);
    SaveShownScreen("hubs-play-flame-ann", *ann.context()->drawToBitmap());
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room puts the flame out",
        [&] { return flameIs(FireEmitterWorldItemBehavior::PARTICLE_STATE_FADE_OUT); }, HAZARD_WAIT));
    EXPECT_TRUE(TurnAnnUntil(
        ann, bob, "the room lights the flame again",
        [&] { return flameIs(FireEmitterWorldItemBehavior::PARTICLE_STATE_FIRING); }, HAZARD_WAIT));
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "flame: the room puts a flame out"));
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "flame: the room lights a flame")) << "Bob's flames follow the room";

    // The fan's air lifts Ann's robot; the trampoline throws a falling one back up.
    // The fan is a block to stand on, with its air above.
    const Vec3 fan = FloorOf(FAN[0], ON_GROUND + 1, FAN[1]);
    const Ref<GameScene> park = GameScene::current();
    park->Spawn(park->pMainUserRobot, fan.x, fan.y, fan.z, 0);
    EXPECT_TRUE(ann.TurnUntil([&] { return OwnHeight() > fan.y + LIFTED; }, HAZARD_WAIT)) << "the fan lifts";
    SaveBoth(ann, bob, "hubs-play-fan");
    const Vec3 trampoline = FloorOf(TRAMPOLINE[0], ON_GROUND, TRAMPOLINE[1]);
    park->Spawn(park->pMainUserRobot, trampoline.x, trampoline.y + 4 * LIFTED, trampoline.z, 0);
    double lowest = OwnHeight();
    const bool bounced = ann.TurnUntil(
        [&] {
            lowest = std::min(lowest, OwnHeight());
            return lowest < trampoline.y + LIFTED && OwnHeight() > lowest + LIFTED;
        },
        HAZARD_WAIT);
    EXPECT_TRUE(bounced) << "the trampoline bounces the falling robot";
    SaveBoth(ann, bob, "hubs-play-trampoline");

    // The low-gravity spot: one toast for a stay, however many frames refresh its effect.
    const auto spot = BehaviorAt<GravityModifierWorldItemBehavior>(GRAVITY_SPOT[0], GRAVITY_SPOT[1],
                                                                   BehaviorType::BEHAVIOR_WORLD_ITEM_GRAVITY_MODIFIER);
    ASSERT_TRUE(spot);
    StandOn(ann, GRAVITY_SPOT[0], GRAVITY_SPOT[1] - 4);
    // Each toast that comes raises the side list by one, which is looked at after every frame from the one that
    // puts Ann on the spot: on a slow machine a toast can come and be gone within the frames that she settles in.
    int32_t toasts = SideToasts();
    int32_t toastsCome = 0;
    const auto countToasts = [&] {
        const int32_t now = SideToasts();
        toastsCome += std::max(0, now - toasts);
        toasts = now;
        return false;
    };
    SpawnOn(GRAVITY_SPOT[0], GRAVITY_SPOT[1]);
    ann.TurnUntil(countToasts, SETTLE_TURNS + STAY_TURNS);
    EXPECT_TRUE(spot->active());
    EXPECT_DOUBLE_EQ(park->pMainUserRobot->pGravityData.CombinedGravityMultiplier(), LOW_GRAVITY);
    EXPECT_EQ(toastsCome, 1) << "one toast for the stay";
    SaveBoth(ann, bob, "hubs-play-low-gravity");

    // The pen's gate holds Ann back until the room hands her its key.
    const auto gate =
        BehaviorAt<KeyGateWorldItemBehavior>(KEY_GATE[0] - 1, KEY_GATE[1], BehaviorType::BEHAVIOR_WORLD_ITEM_GATE);
    const auto key = BehaviorAt<KeyWorldItemBehavior>(KEY[0], KEY[1], BehaviorType::BEHAVIOR_WORLD_ITEM_GATE_KEY);
    ASSERT_TRUE(gate && key);
    StandOn(ann, KEY_GATE[0], KEY_GATE[1] - 3);
    // Ann has been nowhere near the key: the gate is shut, and its field blocks.
    EXPECT_FALSE(key->pickedUp());
    EXPECT_FALSE(gate->IsUnlocked());
    EXPECT_TRUE(gate->forceFieldCollider() && gate->forceFieldCollider()->enabled);
    GateDriveNotes notes(gate);
    const bool through = DriveAhead(
        ann,
        [&notes] {
            notes.Note();
            return OwnCellZ() > KEY_GATE[1] + 1;
        },
        DRIVE_TURNS / 2);
    EXPECT_FALSE(through) << "the locked gate blocks; the drive turn by turn:\n" << notes.text();
    EXPECT_TRUE(gate->hintShown()) << "the hint asks for the key";
    SaveBoth(ann, bob, "hubs-play-gate-locked");
    StandOn(ann, KEY[0], KEY[1] - 3);
    EXPECT_TRUE(DriveAhead(
        ann, [&key] { return key->pickedUp(); }, DRIVE_TURNS))
        << "the room gives Ann the key";
    EXPECT_TRUE(gate->IsUnlocked());
    // Ann has her social actions in the park, as in the lobby: the panel's open button shows while the room is there.
    ASSERT_TRUE(park->zozozaVadmsHud()) << "the park's HUD has the social actions panel";
    EXPECT_TRUE(park->zozozaVadmsHud()->visible());
    const Ref<InventoryHud>& inventory = park->inventoryHud();
    ASSERT_TRUE(inventory);
    const auto listed = [&key](const Ref<BaseCatalogItemValueObject>& item) {
        return item.get() == key->key().get();
    };
    EXPECT_EQ(std::count_if(inventory->items().begin(), inventory->items().end(), listed), 1)
        << "the HUD lists the key that Ann holds";
    SaveBoth(ann, bob, "hubs-play-key");
    StandOn(ann, KEY_GATE[0], KEY_GATE[1] - 3);
    EXPECT_TRUE(DriveAhead(
        ann, [] { return OwnCellZ() > KEY_GATE[1] + 1; }, DRIVE_TURNS))
        << "through the open gate";
    SaveBoth(ann, bob, "hubs-play-gate-passed");

    // The gravity gate: out on its far side the robot keeps that side's gravity, and back the near side's.
    StandOn(ann, GRAVITY_GATE[0], GRAVITY_GATE[1] - 3);
    const Ref<RobotAvatar> robot = park->pMainUserRobot;
    ASSERT_TRUE(ann.TurnUntil([&] { return robot->pGravityData.CombinedGravityMultiplier() == 1; }, HAZARD_WAIT))
        << "the low gravity has run out";
    EXPECT_TRUE(DriveAhead(
        ann, [] { return OwnCellZ() > GRAVITY_GATE[1] + 2; }, DRIVE_TURNS));
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), LOW_GRAVITY) << "the far side's gravity";
    SaveBoth(ann, bob, "hubs-play-gravity-gate");
    StandOn(ann, GRAVITY_GATE[0], GRAVITY_GATE[1] + 3, 180);
    EXPECT_TRUE(DriveAhead(
        ann, [] { return OwnCellZ() < GRAVITY_GATE[1] - 2; }, DRIVE_TURNS));
    EXPECT_DOUBLE_EQ(robot->pGravityData.CombinedGravityMultiplier(), 1) << "the near side's gravity";
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
}

}  // namespace
}  // namespace tl::test
