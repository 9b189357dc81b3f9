// A new player drives into one of the plaza's portals to the mine in the real program against the real backend: the
// training's offer is declined, quick play finds a mining room, the mine is built from the room's record and the
// pack's layer files with the own robot on the surface, and the round begins. Pictures in build/screens/mining-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/process/ProcessQueue.h"
#include "engine3d/CustomCamera3D.h"
#include "scenarios/MiningSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/CountedAllocations.h"
#include "support/ExpectLog.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Mina";
constexpr const char* PASSWORD = "deep-and-deeper-8";
// The mine's room keeps the backend's clock: its waits are bounded by the machine's.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
/// Limbo lasts five seconds of the backend's clock, and the mine's eight layers load first.
constexpr std::chrono::milliseconds ROUND_WAIT{120000};
/// A cell on the floor of the surface's pit, as content/mines/topsoil.py digs it, where the robot stands to dig.
constexpr int32_t PIT_CELL[] = {32, 28};
/// The floor's blocks before the robot among which the held button's first one is chosen: a few cells to either
/// side, but not so near that the robot hides the block or the laser on the screen, and from one to a few cells
/// ahead. The pack's clay has a cave right under the floor on the robot's left.
constexpr int32_t AIM_SIDEWAYS_NEAREST = 2;
constexpr int32_t AIM_SIDEWAYS_FARTHEST = 4;
constexpr int32_t AIM_AHEAD = 4;
/// A block takes 625 ms with the first laser, and the next one starts 350 ms after it breaks.
constexpr std::chrono::milliseconds DIG_WAIT{30000};
/// The chest that content/mines/clay.py lays in the pit's floor; one miner opens it, in five seconds.
constexpr int32_t CHEST_CELL[] = {36, 111, 36};
/// Where the robot stands to dig it out: on the pit's floor, before it and to its left, so that the chest stands
/// clear of the robot on the screen.
constexpr int32_t CHEST_DIGGER_CELL[] = {32, 112, 33};
constexpr std::chrono::milliseconds CHEST_WAIT{60000};
constexpr const char* TOKEN = "material_token";
constexpr const char* DYNAMITE = "mining_tool_dynamite_normal";
/// The round's dynamite burns three seconds, and its blast reaches three cells.
constexpr std::chrono::milliseconds FUSE_WAIT{30000};
constexpr int32_t BLAST_CELLS = 3;
/// Ten miners side by side on the pit's floor, every laser on a block, for a run of steady frames; and the blast of
/// the largest dynamite, under the pit's floor away from the robot.
constexpr int32_t BOTS = 10;
constexpr int32_t STEADY_FRAMES = 120;
constexpr double FRAME_MS = 16;
constexpr int32_t BLAST_RADIUS = 5;
constexpr int32_t BLAST_CENTRE[] = {44, 100, 44};
/// Each blast under the one before, when its dust has settled.
constexpr int32_t BLAST_STEP = 10;
constexpr int32_t WARMING_BLASTS = 2;
constexpr int32_t DUST_TURNS = 300;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("mining-" + name, *world.context()->drawToBitmap());
}

/// The mine as the scene built it, once the round runs.
Ref<MiningScene> MineInRound() {
    const Ref<MiningScene> scene = MiningScene::current();
    if (!scene || !scene->IsReady() || !scene->pStateManager) {
        return nullptr;
    }
    return scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND ? scene : nullptr;
}

/// The robot stands before the chest in the pit's floor and holds the mouse on it: the room opens it, the claim
/// button shows over it, and a tap on it brings the chest's tokens into the round's holdings.
void OpenTheChestInThePitsFloor(ProgramWorld& world, MiningScene& scene) {
    ASSERT_TRUE(scene.pChestHandler);
    const Ref<MiningChest> chest = scene.pChestHandler->GetChestAt(CHEST_CELL[0], CHEST_CELL[1], CHEST_CELL[2]);
    ASSERT_TRUE(chest) << "the pit's floor holds a chest";
    ASSERT_TRUE(world.TurnUntil([&] { return static_cast<bool>(chest->model()); }, OPEN_WAIT)) << "its model";
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 stand;
    mine.ToWorldPosition(CHEST_DIGGER_CELL[0], CHEST_DIGGER_CELL[1], CHEST_DIGGER_CELL[2], &stand);
    scene.Spawn(scene.pMainUserRobot, stand.x + grid / 2, stand.y, stand.z + grid / 2, 0);
    world.Turns(SETTLE_TURNS);
    const std::optional<Vec3> spot = SpotOnTheCell(scene, CHEST_CELL[0], CHEST_CELL[1], CHEST_CELL[2]);
    ASSERT_TRUE(spot) << "a spot of the chest's cell shows before the camera";
    const Vec3 onScreen = *spot;
    const int32_t tokensBefore = GameModels::pUser->Inventory->GetAmount(TOKEN);
    world.MouseDown(onScreen.x, onScreen.y);
    ASSERT_TRUE(world.TurnUntil([&] { return chest->pOpening; }, DIG_WAIT)) << "the room starts opening the chest";
    world.Turns(SETTLE_TURNS);
    Save(world, "chest_opening");
    ASSERT_TRUE(world.TurnUntil([&] { return chest->pIsOpened; }, CHEST_WAIT)) << "the chest opens";
    world.MouseUp(onScreen.x, onScreen.y);
    ASSERT_TRUE(world.TurnUntil(
        [&] { return chest->tooltipShown() && chest->pTitleTooltip && world.Reachable(chest->pTitleTooltip); },
        OPEN_WAIT))
        << "the claim button shows over the opened chest";
    world.Turns(SETTLE_TURNS);
    Save(world, "chest_opened");
    world.TapOn(chest->pTitleTooltip);
    EXPECT_TRUE(
        world.TurnUntil([&] { return GameModels::pUser->Inventory->GetAmount(TOKEN) > tokensBefore; }, OPEN_WAIT))
        << "the claim brings the chest's tokens";
    world.Turns(SETTLE_TURNS);
    Save(world, "chest_claimed");
}

/// The solid cells within the blast's reach of a cell.
int32_t SolidCellsAround(const ChunkManager& mine, int32_t x, int32_t y, int32_t z) {
    int32_t solid = 0;
    for (int32_t dx = -BLAST_CELLS; dx <= BLAST_CELLS; ++dx) {
        for (int32_t dy = -BLAST_CELLS; dy <= BLAST_CELLS; ++dy) {
            for (int32_t dz = -BLAST_CELLS; dz <= BLAST_CELLS; ++dz) {
                solid += mine.GetVoxelInTile(x + dx, y + dy, z + dz) != 0 ? 1 : 0;
            }
        }
    }
    return solid;
}

int32_t DynamiteCarried() {
    return GameModels::pUser->Inventory->GetAmount(DYNAMITE);
}

/// The backpack's mining tools page: opened from the bag, it lists the round's dynamite; a tap and a yes put a
/// stick down where the robot stands, the room takes one from the round's holdings and its blast clears the cells.
void BlastWithTheBackpacksDynamite(ProgramWorld& world, MiningScene& scene) {
    const int32_t carried = DynamiteCarried();
    ASSERT_GT(carried, 0) << "the round gives dynamite";
    const Ref<ItemRenderer> dynamite = OpenTheMiningTools(world, scene);
    ASSERT_TRUE(dynamite) << "the tools page lists the round's dynamite";
    Save(world, "tools");
    ASSERT_TRUE(PutDownTheTool(world, dynamite));

    Vec3 at;
    scene.pMainUserRobot->GetOnlinePosition(at);
    Vec3 cell;
    scene.pArena->pChunkManager->ToGridPosition(at.x, at.y, at.z, &cell);
    const int32_t bombX = ToInt32(cell.x);
    const int32_t bombY = ToInt32(cell.y) + 1;
    const int32_t bombZ = ToInt32(cell.z);
    // The mine's grid is looked up afresh each time, as a new round builds another.
    const auto solidAround = [&scene, bombX, bombY, bombZ] {
        return SolidCellsAround(*scene.pArena->pChunkManager, bombX, bombY, bombZ);
    };
    const int32_t solidBefore = solidAround();
    const Ref<GameModeUserData> own = scene.pMainUserRobot->pGameModeData;
    const double healthBefore = own->Health;
    EXPECT_GT(healthBefore, 0);
    ASSERT_TRUE(world.TurnUntil([&] { return DynamiteCarried() == carried - 1; }, OPEN_WAIT))
        << "the room takes one stick from the round's holdings";
    world.Turns(SETTLE_TURNS);
    Save(world, "dynamite");
    EXPECT_TRUE(world.TurnUntil([&] { return solidAround() < solidBefore; }, FUSE_WAIT))
        << "the blast clears the cells round the stick";
    EXPECT_TRUE(world.TurnUntil([&] { return own->Health < healthBefore; }, SETTLE_TURNS * 5))
        << "the blast hurts the robot beside it, by the room's measure of health";
    Save(world, "blast");
}

/// A block of the mine and where the pointer aims at it on the stage.
struct Aim {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    Vec3 onScreen;
};

/// What the HUD's display of the own laser's work showed at one moment.
struct ProgressShown {
    bool shown = false;
    std::string text;
};

/// Whether the cell holds plain rock for the laser: a block, neither a chest nor a crystal.
bool IsPlainRock(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    return scene.pArena->pChunkManager->GetVoxelInTile(x, y, z) >= ChunkConstants::VOXEL_TYPE_NORMAL &&
           !scene.IsChestAt(x, y, z) && !scene.IsMiningCrystal(x, y, z);
}

/// Whether the block's hole, once it is dug, opens only onto plain rock: below it and on its four sides, where
/// the pointer's ray goes on to the next block.
bool OpensOntoRock(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    return IsPlainRock(scene, x, y - 1, z) && IsPlainRock(scene, x - 1, y, z) && IsPlainRock(scene, x + 1, y, z) &&
           IsPlainRock(scene, x, y, z - 1) && IsPlainRock(scene, x, y, z + 1);
}

/// Where the middle of a cell's top face shows on the stage, as the scene's camera sees it now: a camera low behind
/// the robot sees a block of the floor by its top alone, and a ray to the block's middle would pass through the
/// blocks before it.
Vec3 TopOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 top;
    mine.ToWorldPosition(x, y, z, &top);
    top.x += grid / 2;
    top.y += grid;
    top.z += grid / 2;
    Vec3 onScreen;
    scene.pCamera->project(top, onScreen);
    return onScreen;
}

/// The block of the pit's floor before the robot that the held button digs first, chosen from the mine as the scene
/// built it and as its camera sees it now: plain rock opening onto plain rock, hit first by the ray through its
/// top on the stage, and within the laser's reach of the camera by a cell more, so that the next block is within
/// it too. The nearest to the camera; none when no block before the robot is such.
std::optional<Aim> AimAtTheFloorAhead(MiningScene& scene) {
    ChunkManager& mine = *scene.pArena->pChunkManager;
    const VoxelConfig& config = *mine.pVoxelsConfig;
    const int32_t y = config.pVoxelsPerHeight - config.pChunkSize - 1;
    const double reach = CatalogsModel::pGameParameters->pEasyCreatorValidDistance - config.pGridSize;
    Vec3 camera;
    scene.pCamera->getPosition(camera, false);
    std::optional<Aim> nearest;
    double nearestDistance = reach;
    for (int32_t x = PIT_CELL[0] - AIM_SIDEWAYS_FARTHEST; x <= PIT_CELL[0] + AIM_SIDEWAYS_FARTHEST; ++x) {
        for (int32_t z = PIT_CELL[1] + 1; z <= PIT_CELL[1] + AIM_AHEAD; ++z) {
            if (std::abs(x - PIT_CELL[0]) < AIM_SIDEWAYS_NEAREST || !IsPlainRock(scene, x, y, z) ||
                !OpensOntoRock(scene, x, y, z)) {
                continue;
            }
            const Vec3 onScreen = TopOnScreen(scene, x, y, z);
            if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.y < 0 || onScreen.x >= ProgramWorld::STAGE_WIDTH ||
                onScreen.y >= ProgramWorld::STAGE_HEIGHT) {
                continue;
            }
            Vec3 direction;
            scene.pCamera->getPointDir(onScreen.x, onScreen.y, direction);
            const Ref<VoxelRayCastResult> hit = mine.HitTest(camera, direction);
            if (hit->hit && hit->tileX == x && hit->tileY == y && hit->tileZ == z && hit->distance < nearestDistance) {
                nearest = Aim{x, y, z, onScreen};
                nearestDistance = hit->distance;
            }
        }
    }
    return nearest;
}

/// The player drives into one of the plaza's quick-play portals to the mine, says no thanks to the training, and
/// quick play takes the player into a mining room.
void DriveIntoTheMinesPortal(ProgramWorld& world) {
    ASSERT_TRUE(StandBeforeTheMinesPortal(world)) << "the plaza has a portal to the mine";
    Save(world, "portal");
    ASSERT_TRUE(DriveUntilTheTrainingIsOffered(world))
        << "a newcomer who drives into the portal is offered the training";
    world.Turns(SETTLE_TURNS);
    Save(world, "training_offer");
    ASSERT_TRUE(world.TapOn("cancel_button"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(MiningScene::current()); }, OPEN_WAIT))
        << "the portal's quick play finds a mining room";
}

/// Nine more bots beside the own one, as nine more players' would be, each with the behaviours of every bot.
void AddNineBots(ProgramWorld& world, MiningScene& scene) {
    const Ref<MiningRemoteRobotController> roster = scene.miningRoster();
    while (static_cast<int32_t>(roster->pBots.size()) < BOTS) {
        const auto bot = New<MiningBot>(scene.pMainUserRobot);
        scene.pKorvaneView->addChild(bot);
        bot->AddBehavior(New<MiningBotLaserBehavior>());
        bot->AddBehavior(New<MiningBotFollowRobotBehavior>(scene.pMainUserRobot));
        bot->AddBehavior(New<MiningBotColorBehavior>());
        bot->AddBehavior(New<MiningBotCanisterBehavior>());
        bot->AddBehavior(New<MiningBotAnimationBehavior>());
        bot->AddBehavior(New<MiningBotTalkBehavior>());
        roster->pBots.push_back(bot);
    }
    EXPECT_TRUE(world.TurnUntil(
        [&] {
            return std::all_of(roster->pBots.begin(), roster->pBots.end(),
                               [](const Ref<MiningBot>& bot) { return bot->pIsReady; });
        },
        OPEN_WAIT))
        << "the bots' models load";
}

/// The bots' chatter times: one that has grown again played its chatter in the frame.
std::vector<int32_t> ChatterDelays(const std::vector<Ref<MiningBot>>& bots) {
    std::vector<int32_t> delays;
    for (const Ref<MiningBot>& bot : bots) {
        const auto talk = As<MiningBotTalkBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_TALK));
        delays.push_back(talk ? talk->delay() : 0);
    }
    return delays;
}

bool AnyChatter(const std::vector<int32_t>& before, const std::vector<int32_t>& after) {
    for (size_t index = 0; index < before.size() && index < after.size(); ++index) {
        if (after[index] > before[index]) {
            return true;
        }
    }
    return false;
}

/// The mine's own part of a frame with ten bots, every laser on a block, allocates nothing once it runs steadily
/// (a frame where a bot's chatter starts plays a sound, which the sound system allocates for); nor does the blast
/// of the largest dynamite, with its cells, crystals and dust, once earlier blasts have filled the dust's pools and
/// their dust has settled.
void TenBotsAndABlastAllocateNothing(ProgramWorld& world, MiningScene& scene) {
    AddNineBots(world, scene);
    const std::vector<Ref<MiningBot>>& bots = scene.miningRoster()->pBots;
    const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
    const int32_t floorRow = config.pVoxelsPerHeight - config.pChunkSize;
    for (size_t index = 0; index < bots.size(); ++index) {
        if (const auto laser =
                As<MiningBotLaserBehavior>(bots[index]->GetBehaviorByType(BehaviorType::MINING_BOT_LASER))) {
            const int32_t offset = static_cast<int32_t>(index) - BOTS / 2;
            laser->ForceTo(PIT_CELL[0] + offset, floorRow - 1, PIT_CELL[1] + 2, 2);
        }
    }
    world.Turns(SETTLE_TURNS);
    int64_t allocated = 0;
    int32_t counted = 0;
    for (int32_t frame = 0; frame < STEADY_FRAMES; ++frame) {
        world.Turn();
        const std::vector<int32_t> chatter = ChatterDelays(bots);
        const int64_t before = CountedAllocationsOnThisThread();
        for (const Ref<MiningBot>& bot : bots) {
            bot->Update(DeltaTime::pLastTime, FRAME_MS);
            bot->LateUpdate(DeltaTime::pLastTime, FRAME_MS);
        }
        const int64_t made = CountedAllocationsOnThisThread() - before;
        if (!AnyChatter(chatter, ChatterDelays(bots))) {
            allocated += made;
            ++counted;
        }
    }
    EXPECT_GT(counted, STEADY_FRAMES / 2) << "frames without a chatter";
    EXPECT_EQ(allocated, 0) << "allocations of ten bots in " << counted << " steady frames";
    Save(world, "ten_bots");

    const Ref<MiningCommandHandler> handler = scene.miningCommandHandler();
    ASSERT_TRUE(handler);
    // The first blasts fill the dust's pools, which keep their records once the dust has settled.
    for (int32_t warming = 0; warming < WARMING_BLASTS; ++warming) {
        handler->OnDynamiteExploded(BLAST_CENTRE[0], BLAST_CENTRE[1] - warming * BLAST_STEP, BLAST_CENTRE[2],
                                    BLAST_RADIUS);
        world.Turns(DUST_TURNS);
    }
    const int32_t centreY = BLAST_CENTRE[1] - WARMING_BLASTS * BLAST_STEP;
    const int64_t before = CountedAllocationsOnThisThread();
    handler->OnDynamiteExploded(BLAST_CENTRE[0], centreY, BLAST_CENTRE[2], BLAST_RADIUS);
    EXPECT_EQ(CountedAllocationsOnThisThread() - before, 0) << "allocations of a blast of radius " << BLAST_RADIUS;
    EXPECT_EQ(scene.pArena->pChunkManager->GetVoxelInTile(BLAST_CENTRE[0], centreY, BLAST_CENTRE[2]), 0)
        << "the blast clears its middle";
}

TEST(MiningScenario, ANewPlayerDeclinesTheTrainingAndDigsIntoTheRound) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    DriveIntoTheMinesPortal(world);

    const bool inRound = world.TurnUntil([] { return static_cast<bool>(MineInRound()); }, ROUND_WAIT);
    if (!inRound) {
        Save(world, "no_round");
        const Ref<MiningScene> entered = MiningScene::current();
        ADD_FAILURE() << "ready " << (entered && entered->IsReady()) << " state "
                      << (entered && entered->pStateManager ? entered->pStateManager->pCurrentStateId : -99)
                      << " room state " << (entered ? entered->pGameRoomState : -99) << " step "
                      << (entered && entered->pInitializationProcessQueue
                              ? entered->pInitializationProcessQueue->currentMessage() + " " +
                                    std::to_string(entered->pInitializationProcessQueue->current()) + "/" +
                                    std::to_string(entered->pInitializationProcessQueue->total())
                              : std::string("none"));
    }
    ASSERT_TRUE(inRound) << "the round";
    const Ref<MiningScene> scene = MineInRound();
    ASSERT_TRUE(scene);
    // The player came in during limbo, whose end builds the round's mine again.
    ASSERT_TRUE(world.TurnUntil([&] { return scene->minesRebuilt() > 0; }, ROUND_WAIT)) << "the round's mine";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(scene->pGameModeData);
    EXPECT_EQ(scene->pCurrentLayers.size(), 8U) << "eight layers, the surface on top";
    ASSERT_TRUE(scene->pArena && scene->pArena->pChunkManager);
    const ChunkManager& mine = *scene->pArena->pChunkManager;
    const VoxelConfig& config = *mine.pVoxelsConfig;
    EXPECT_EQ(config.pVoxelsPerHeight, 128);
    EXPECT_EQ(mine.GetVoxelInTile(5, 0, 5), MiningScene::BEDROCK_TILE);
    EXPECT_GE(mine.GetVoxelInTile(32, config.pVoxelsPerHeight - config.pChunkSize - 1, 32), 10)
        << "rock under the surface's pit";
    EXPECT_GT(scene->pMainUserRobot->y(), (config.pVoxelsPerHeight - config.pChunkSize) * config.pGridSize)
        << "the robot came in on the surface";
    Save(world, "mine");

    // The player stands in the pit and holds the mouse on the floor ahead: the bot's laser works the block until
    // the room breaks it, and then goes on to the next one while the button is held.
    const int32_t floorRow = config.pVoxelsPerHeight - config.pChunkSize;
    Vec3 floor;
    scene->pArena->pChunkManager->ToWorldPosition(PIT_CELL[0], floorRow, PIT_CELL[1], &floor);
    const double half = config.pGridSize / 2;
    scene->Spawn(scene->pMainUserRobot, floor.x + half, floor.y, floor.z + half, 0);
    world.Turns(SETTLE_TURNS);
    const Ref<MiningBot> bot = scene->miningRoster()->BotOf(GameModels::pUser->ActorId);
    ASSERT_TRUE(bot) << "the own robot has its mining bot";
    ASSERT_TRUE(world.TurnUntil([&] { return bot->pIsReady; }, OPEN_WAIT)) << "the bot's model loads";
    const auto tap = As<MiningBotVoxelClickBehaviorBase>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK));
    const auto laser = As<MiningBotLaserBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_LASER));
    ASSERT_TRUE(tap && laser);
    Save(world, "bot");
    // Aimed where the robot came to rest, at a block that the mine is known to hold, and a next one behind it.
    const std::optional<Aim> aim = AimAtTheFloorAhead(*scene);
    ASSERT_TRUE(aim) << "a block of the pit's floor before the robot to dig";
    // The room may break a block within a turn of a loaded machine: the laser's starts are read from the game's word,
    // and the HUD's progress as the game speaks it, before the block's end hides it.
    RecordLoggedLines log;
    const Ref<MiningProgressDisplayer> progress = scene->pHud->pMiningProgressDisplayer;
    std::optional<ProgressShown> progressAtStart;
    log.onLine(LaserStartWord(PLAYER), [&](const std::string&) {
        if (!progressAtStart) {
            progressAtStart = ProgressShown{progress->shown(), progress->text()};
        }
    });
    world.MouseDown(aim->onScreen.x, aim->onScreen.y);
    ASSERT_TRUE(world.TurnUntil([&] { return !LaserStarts(log, PLAYER).empty(); }, DIG_WAIT))
        << "the laser starts on a block";
    const auto [dugX, dugY, dugZ] = LaserStarts(log, PLAYER).front();
    EXPECT_EQ(std::vector<int32_t>({dugX, dugY, dugZ}), std::vector<int32_t>({aim->x, aim->y, aim->z}))
        << "the block aimed at";
    EXPECT_LT(dugY, floorRow) << "below the surface's layer";
    ASSERT_TRUE(progressAtStart);
    EXPECT_TRUE(progressAtStart->shown) << "the HUD shows the block's progress from the room's word";
    EXPECT_FALSE(progressAtStart->text.empty()) << "with the block's name";
    Save(world, "laser");
    // The round's mine is rebuilt when limbo ends, so the voxels are looked up afresh.
    EXPECT_TRUE(
        world.TurnUntil([&] { return scene->pArena->pChunkManager->GetVoxelInTile(dugX, dugY, dugZ) == 0; }, DIG_WAIT))
        << "the room breaks the block";
    const std::array<int32_t, 3> dug = {dugX, dugY, dugZ};
    EXPECT_TRUE(world.TurnUntil(
        [&] {
            const auto starts = LaserStarts(log, PLAYER);
            return std::find(starts.begin(), starts.end(), dug) != starts.end() && starts.back() != dug;
        },
        DIG_WAIT))
        << "the held button goes on to the next block";
    world.Turns(SETTLE_TURNS);
    Save(world, "digging");
    world.MouseUp(aim->onScreen.x, aim->onScreen.y);
    EXPECT_TRUE(world.TurnUntil([&] { return !laser->showing(); }, DIG_WAIT)) << "letting go stops the laser";

    OpenTheChestInThePitsFloor(world, *scene);
    BlastWithTheBackpacksDynamite(world, *scene);
    TenBotsAndABlastAllocateNothing(world, *scene);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
