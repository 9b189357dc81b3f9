// A new player takes the mining training from the play menu's offer, in the real program against the real backend:
// Vidor greets the player in the training's own mine and hands out the bit, the player digs a first block in the pit
// with the bit's laser and Vidor asks for crystals. The player digs on until the canister is full, when the bit's help
// card shows, empties it at the extractor into tokens, and buys the next laser at the upgrader as the hint leads.
// Down Vidor's staircase the player digs ten rows deep, climbs out of a lava surge, blasts the obsidian wall with
// dynamite from the backpack, digs the cave's chest open beside Vidor's bit and claims it; the selfie ends the
// training, and back in the plaza the mine's tile offers no training again. Pictures in
// build/screens/mining-training-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/TrainingCompletedPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningTutorialRemoteRobotController.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/MiningSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/ExpectLog.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Tilda";
constexpr const char* PASSWORD = "down-the-stairs-9";
using namespace std::chrono_literals;

constexpr auto OPEN_WAIT = 30s;
constexpr int32_t SETTLE_TURNS = 40;
/// The cut-scenes of the greeting and the bit run about half a minute of the game's clock.
constexpr auto SCRIPT_WAIT = 90s;
constexpr auto DIG_WAIT = 30s;
constexpr const char* MINING_TILE = "8";
constexpr const char* MINING_MENU = "choice_play_mining";
constexpr const char* TRAINING_STEP = "tutorial_mining_training";
/// A cell of the pit's floor, the training rock's top row, away from the staircase's mark.
constexpr int32_t PIT_CELL[] = {36, 36};
/// Left of the robot on the stage, on the pit's floor ahead of it.
constexpr double AIM_X = 330;
constexpr double AIM_Y = 560;
/// Spots of the pit's floor dug one after the other until the canister is full.
constexpr int32_t DIG_SPOTS = 8;
/// Within the extractor's and the upgrader's reach, to one side of them.
constexpr double EXTRACTOR_REACH = 32;
constexpr double UPGRADER_REACH = 40;
constexpr const char* TOKEN = "material_token";
/// The objectives of the training's second half, in the order they come.
constexpr const char* OBJECTIVE_DIG_DOWN = "KT_MINING_TRAINING_OBJ_7";
constexpr const char* OBJECTIVE_FLEE = "KT_MINING_TRAINING_OBJ_8";
constexpr const char* OBJECTIVE_BLAST = "KT_MINING_TRAINING_OBJ_9";
constexpr const char* OBJECTIVE_EXPLORE = "KT_MINING_TRAINING_OBJ_9_EXPLORE";
constexpr const char* OBJECTIVE_CHEST = "KT_MINING_TRAINING_OBJ_10";
constexpr const char* OBJECTIVE_CLAIM = "KT_MINING_TRAINING_OBJ_11";
/// Vidor asks for a dig ten rows under the surface.
constexpr int32_t DEPTH_ASKED = 10;
/// Cells of the mine, as content/mines/training_rock.py digs them: the staircase's foot in the corridor, the
/// corridor's end before the obsidian wall, a cell of the wall, and the cave's chest with a cell before it.
constexpr int32_t STAIRCASE_FOOT[] = {33, 102, 25};
constexpr int32_t BEFORE_THE_WALL[] = {33, 102, 20};
constexpr int32_t WALL_CELL[] = {33, 103, 19};
constexpr int32_t CHEST_CELL[] = {28, 98, 12};
constexpr int32_t BEFORE_THE_CHEST[] = {32, 98, 10};
/// On the meadow west of the pit, out of the surge's reach.
constexpr int32_t ABOVE_THE_PIT[] = {18, 116, 30};
/// Headings in degrees: 0 faces +z, 90 +x.
constexpr double FACING_BACK = 180;
constexpr double FACING_THE_PIT = 90;
/// From before the chest, facing the cave's far wall: the chest stands ahead and to the right, clear of the robot on
/// the screen.
constexpr double FACING_THE_CHEST = 270;
/// The surge's lava stands over the corridor's ceiling.
constexpr int32_t LAVA_FLOODED = 1700;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("mining-training-" + name, *world.context()->drawToBitmap());
}

bool OverlayShown(const std::string& owner) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() && overlay->configuration()->categoryOwnerId().value_or("") == owner;
}

/// Play, then the mine's tile; the answer is whether the training was offered.
bool OpenTheMinesTile(ProgramWorld& world) {
    EXPECT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("play_button")); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.TapOn("play_button"));
    EXPECT_TRUE(world.TurnUntil([] { return OverlayShown("choice_game_modes"); }, OPEN_WAIT));
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    const Ref<ChoiceOverlayItemRenderer> tile = overlay ? overlay->GetItemRendererOption(MINING_TILE) : nullptr;
    EXPECT_TRUE(tile) << "the play menu has the mine";
    if (!tile) {
        return false;
    }
    world.TapOn(tile);
    EXPECT_TRUE(world.TurnUntil(
        [&world] { return static_cast<bool>(world.FindShown("confirm_button")) || OverlayShown(MINING_MENU); },
        OPEN_WAIT));
    return !OverlayShown(MINING_MENU);
}

/// The objective line of the training's HUD.
std::string Objective(ProgramWorld& /*world*/) {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const Ref<MiningTutorialSceneHUD> hud = scene ? scene->tutorialHud() : nullptr;
    return hud ? hud->objectiveText() : std::string();
}

/// Whether the hint's pointer stands over the middle of its target, where it follows it.
bool PointerOn(const TutorialDisplayer& hints, const Ref<DisplayObject>& target) {
    const Ref<TutorialPointerBase>& pointer = hints.pointer();
    if (!pointer || pointer->pTarget.lock() != target) {
        return false;
    }
    const Rectangle bounds = target->getBounds(nullptr);
    return std::abs(pointer->x() - (bounds.x + bounds.width / 2)) < 1 &&
           std::abs(pointer->y() - (bounds.y + bounds.height / 2)) < 1;
}

/// Waits until the training's hint points at its target of that name and a tap reaches it, then taps it.
bool TapTheHintedTarget(ProgramWorld& world, TutorialDisplayer& hints, const char* target) {
    Ref<DisplayObject> button;
    const bool pointed = world.TurnUntil(
        [&] {
            button = hints.GetTarget(std::string(target));
            return button && PointerOn(hints, button) && world.Reachable(button);
        },
        SCRIPT_WAIT);
    EXPECT_TRUE(pointed) << "the hint on " << target
                         << (button ? ", a tap reaches " + world.WhatATapReaches(button) : "");
    if (!pointed) {
        return false;
    }
    world.TapOn(button);
    return true;
}

/// The robot stands on a cell of the pit's floor, the training rock's top row, facing +z; each spot is two cells
/// further along x, on fresh ground.
void StandInThePit(MiningTutorialScene& scene, int32_t spot = 0) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const VoxelConfig& config = *mine.pVoxelsConfig;
    Vec3 floor;
    mine.ToWorldPosition(PIT_CELL[0] - 2 * spot, config.pVoxelsPerHeight - config.pChunkSize, PIT_CELL[1], &floor);
    scene.Spawn(scene.pMainUserRobot, floor.x + config.pGridSize / 2, floor.y, floor.z + config.pGridSize / 2, 0);
}

/// The robot stands on a cell of the mine, facing `heading`.
void StandAt(MiningTutorialScene& scene, const int32_t (&cell)[3], double heading) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 at;
    mine.ToWorldPosition(cell[0], cell[1], cell[2], &at);
    scene.Spawn(scene.pMainUserRobot, at.x + grid / 2, at.y, at.z + grid / 2, heading);
}

/// The robot stands beside a placed item of the training's mine, within its reach.
void StandBeside(MiningTutorialScene& scene, int32_t uniqueId, double reach) {
    const Ref<WorldItemBehavior> item = scene.pArena->GetWorldItemBehaviorByUniqueId(uniqueId);
    ASSERT_TRUE(item && item->gameObject()) << "the training's item " << uniqueId;
    Vec3 at;
    item->gameObject()->getPosition(at, false);
    scene.Spawn(scene.pMainUserRobot, at.x + reach, at.y + 1, at.z, 0);
}

TEST(MiningTrainingScenario, ANewPlayerTakesTheTrainingFromTheMinesOfferAndIsNotAskedAgain) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    ASSERT_TRUE(OpenTheMinesTile(world)) << "a newcomer is offered the training";
    world.Turns(SETTLE_TURNS);
    Save(world, "offer");
    ASSERT_TRUE(world.TapOn("confirm_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
            return scene && scene->IsReady() && scene->pStateManager &&
                   scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND;
        },
        SCRIPT_WAIT))
        << "the training's scene";
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    ASSERT_TRUE(scene->pAnchorCharacter) << "Vidor stands in the training's mine";
    EXPECT_EQ(scene->pCurrentLayers.size(), 3U) << "the training's three layers";
    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("mining_tool_dynamite_normal"), 2) << "two sticks of dynamite";
    EXPECT_EQ(GameModels::pUser->MiningData->pStorageAmount, MiningTutorialScene::BOT_STORAGE);
    world.Turns(SETTLE_TURNS);
    Save(world, "arrival");

    // The greeting marks the training done; then the bit comes and the walkthrough sends the player to the pit.
    ASSERT_TRUE(
        world.TurnUntil([] { return TutorialManager::GetInstance()->IsStepCompleted(TRAINING_STEP); }, SCRIPT_WAIT));
    Save(world, "welcome");
    const Ref<MiningTutorialRemoteRobotController> roster = scene->tutorialRoster();
    ASSERT_TRUE(
        world.TurnUntil([&] { return static_cast<bool>(roster->BotOf(GameModels::pUser->ActorId)); }, SCRIPT_WAIT))
        << "the bit is introduced";
    const Ref<MiningBot> bot = roster->BotOf(GameModels::pUser->ActorId);
    // The bit presents itself on a card, and the training goes on once the player taps on.
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const auto card = As<CharacterCinematicIntroPopup>(PopupManager::GetInstance()->GetCurrent());
            return card && card->pIsLoaded && card->pTransition && card->pTransition->pIdle;
        },
        SCRIPT_WAIT))
        << "the bit's card";
    world.Turns(SETTLE_TURNS);
    Save(world, "bit_card");
    ASSERT_TRUE(world.TapOn("continue_button"));
    ASSERT_TRUE(world.TurnUntil([&] { return !Objective(world).empty(); }, SCRIPT_WAIT)) << "the first objective";
    world.Turns(SETTLE_TURNS);
    Save(world, "bit");

    // Once the cut-scene hands the controls over, the player stands in the pit and holds the mouse on its floor:
    // the bit digs block after block, and crystals. The walkthrough notices the way down only from then on.
    const auto laser = As<MiningBotLaserBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_LASER));
    const Ref<Behavior> tap = bot->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK);
    ASSERT_TRUE(laser && tap);
    const auto mayDig = [&] {
        return scene->pInputScheme && scene->pInputScheme->enabled() && tap->pActive && !tap->isLocked();
    };
    ASSERT_TRUE(world.TurnUntil(mayDig, SCRIPT_WAIT)) << "the controls after the bit's introduction";
    StandInThePit(*scene);
    world.Turns(SETTLE_TURNS);
    // Standing in the pit is being underground: Vidor tells how to dig, then hands the controls back.
    ASSERT_TRUE(world.TurnUntil(
        [&] { return Objective(world) != "" && Objective(world).find("pit") == std::string::npos; }, SCRIPT_WAIT))
        << Objective(world);
    ASSERT_TRUE(world.TurnUntil(mayDig, SCRIPT_WAIT)) << "the controls come back";
    world.Turns(SETTLE_TURNS);
    const std::string firstObjective = Objective(world);
    // A turn of a loaded machine can outlast the bit's first block, and the walkthrough takes the controls half a
    // second after it breaks: the laser's start is read from the game's word.
    const RecordLoggedLines log;
    world.MouseDown(AIM_X, AIM_Y);
    ASSERT_TRUE(world.TurnUntil([&] { return !LaserStarts(log, PLAYER).empty(); }, DIG_WAIT)) << "the bit's laser";
    Save(world, "laser");
    ASSERT_TRUE(world.TurnUntil([&] { return Objective(world) != firstObjective; }, SCRIPT_WAIT))
        << "the walkthrough goes on after the first dig";
    world.MouseUp(AIM_X, AIM_Y);
    Save(world, "first_block");
    // Vidor asks for crystals, and the bit's canister shows.
    EXPECT_TRUE(world.TurnUntil([&] { return static_cast<bool>(world.FindShown("loot_container")); }, SCRIPT_WAIT))
        << "the crystals carried";
    world.Turns(SETTLE_TURNS);
    Save(world, "crystals");

    // The player digs on in the pit's floor, cell after cell, until the bit's canister is full: the bit's help card
    // says where to empty it.
    const Ref<MiningUserModel>& mining = GameModels::pUser->MiningData;
    const auto full = [&] {
        return mining && !mining->pCanCarryMoreCrystals;
    };
    for (int32_t spot = 0; spot < DIG_SPOTS && !full(); ++spot) {
        StandInThePit(*scene, spot);
        world.Turns(SETTLE_TURNS);
        world.MouseDown(AIM_X, AIM_Y);
        world.TurnUntil(full, DIG_WAIT);
        world.MouseUp(AIM_X, AIM_Y);
    }
    ASSERT_TRUE(full()) << mining->pCurrentBotStorage << " crystals carried";
    const Ref<MiningBitHelperView> help = scene->pHud->pBitHelperDisplayer;
    ASSERT_TRUE(help);
    ASSERT_TRUE(world.TurnUntil(
        [&] { return help->shownCase() == std::optional<std::string>(MiningBitHelperView::CASE_FULL); }, DIG_WAIT))
        << "the bit's help for a full canister";
    world.Turns(SETTLE_TURNS);
    Save(world, "bit_full");

    // Vidor sends the player up to the extractor; standing by it empties the canister into tokens.
    ASSERT_TRUE(world.TurnUntil(mayDig, SCRIPT_WAIT)) << "the controls after Vidor's word";
    world.TapOn("mining_bit_help_button");
    StandBeside(*scene, MiningTutorialBehavior::WORLD_ITEM_MINING_EXTRACTOR_ID, EXTRACTOR_REACH);
    ASSERT_TRUE(world.TurnUntil([] { return GameModels::pUser->Inventory->GetAmount(TOKEN) > 0; }, SCRIPT_WAIT))
        << "the extractor turns the crystals into tokens";
    world.Turns(SETTLE_TURNS);
    Save(world, "extracted");

    // Vidor gives tokens for an upgrade; at the upgrader the hint points at its button.
    const Ref<TutorialDisplayer>& hints = TutorialManager::GetInstance()->displayer();
    ASSERT_TRUE(hints);
    ASSERT_TRUE(world.TurnUntil([&] { return mayDig() && static_cast<bool>(hints->hint()); }, SCRIPT_WAIT))
        << "the upgrade's hint";
    StandBeside(*scene, MiningTutorialBehavior::WORLD_ITEM_MINING_UPGRADER_ID, UPGRADER_REACH);
    ASSERT_TRUE(world.TurnUntil(
        [&] {
            const Ref<DisplayObject> button =
                hints->GetTarget(std::string(TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER));
            return button && hints->pointer() && hints->pointer()->pTarget.lock() == button && world.Reachable(button);
        },
        SCRIPT_WAIT))
        << "the hint points at the upgrader's button";
    world.Turns(SETTLE_TURNS);
    Save(world, "upgrader");

    // The purchase, as the hint leads it: the upgrader's title opens the upgrades, the next laser its confirmation,
    // whose price buys it with the tokens.
    const int32_t laserBefore = mining->pLaserUpgradeOrder;
    const int32_t tokensBefore = GameModels::pUser->Inventory->GetAmount(TOKEN);
    ASSERT_TRUE(TapTheHintedTarget(world, *hints, TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<CollectiblesPopup>()); }, OPEN_WAIT))
        << "the upgrades open from the upgrader's title";
    world.Turns(SETTLE_TURNS);
    Save(world, "upgrades");
    ASSERT_TRUE(TapTheHintedTarget(world, *hints, TutorialDisplayer::TARGET_MINING_TUTORIAL_LASER_ITEM));
    ASSERT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserBuyContentConfirmationPopup>()); }, OPEN_WAIT))
        << "the next laser's confirmation";
    world.Turns(SETTLE_TURNS);
    Save(world, "buy_laser");
    ASSERT_TRUE(TapTheHintedTarget(world, *hints, TutorialDisplayer::TARGET_MINING_TUTORIAL_PURCHASE));
    ASSERT_TRUE(world.TurnUntil([&] { return mining->pLaserUpgradeOrder > laserBefore; }, OPEN_WAIT))
        << "the laser is bought";
    EXPECT_LT(GameModels::pUser->Inventory->GetAmount(TOKEN), tokensBefore) << "the tokens pay for it";
    world.Turns(SETTLE_TURNS);
    Save(world, "laser_bought");

    // Vidor carves a staircase from the pit's floor: at its foot the player digs the corridor's floor, ten rows down.
    const auto objectiveIs = [&](const char* key) {
        return Objective(world) == localize(key);
    };
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_DIG_DOWN) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    world.Turns(SETTLE_TURNS);
    Save(world, "staircase");
    StandAt(*scene, STAIRCASE_FOOT, FACING_BACK);
    world.Turns(SETTLE_TURNS);
    world.MouseDown(AIM_X, AIM_Y);
    const bool deepEnough = world.TurnUntil([&] { return mining->GetDeepestMined() >= DEPTH_ASKED; }, SCRIPT_WAIT);
    world.MouseUp(AIM_X, AIM_Y);
    ASSERT_TRUE(deepEnough) << "the deepest row dug: " << mining->GetDeepestMined();
    Save(world, "depth");

    // A lava surge: the player climbs out to the meadow and watches the lava fill the corridor and recede.
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_FLEE) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    Save(world, "surge_warning");
    StandAt(*scene, ABOVE_THE_PIT, FACING_THE_PIT);
    const Ref<LavaSurgeHandler> lava = scene->pLavaHandler;
    ASSERT_TRUE(lava);
    ASSERT_TRUE(world.TurnUntil([&] { return lava->pCurrentHeight >= LAVA_FLOODED; }, SCRIPT_WAIT))
        << "the lava rises to " << lava->pCurrentHeight;
    Save(world, "surge");
    EXPECT_TRUE(scene->pRobotLifeCycle->pAlive) << "out of the lava's way the robot lives";
    ASSERT_TRUE(world.TurnUntil(
        [&] {
            return objectiveIs(OBJECTIVE_DIG_DOWN) && mayDig() &&
                   lava->pCurrentHeight <= MiningTutorialLavaLifecycle::START_HEIGHT;
        },
        SCRIPT_WAIT))
        << "the lava recedes: " << lava->pCurrentHeight;

    // At the corridor's end a wall of obsidian, which only dynamite breaks: the player puts a stick down before it.
    StandAt(*scene, BEFORE_THE_WALL, FACING_BACK);
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_BLAST) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    world.Turns(SETTLE_TURNS);
    Save(world, "obsidian");
    const ChunkManager& mine = *scene->pArena->pChunkManager;
    ASSERT_EQ(mine.GetVoxelInTile(WALL_CELL[0], WALL_CELL[1], WALL_CELL[2]),
              MiningTutorialBehavior::BLOCK_TILE_ID_OBSIDIAN);
    const Ref<ItemRenderer> dynamite = OpenTheMiningTools(world, *scene);
    ASSERT_TRUE(dynamite) << "the bag holds the training's dynamite";
    ASSERT_TRUE(PutDownTheTool(world, dynamite));
    ASSERT_TRUE(world.TurnUntil([&] { return mine.GetVoxelInTile(WALL_CELL[0], WALL_CELL[1], WALL_CELL[2]) == 0; },
                                SCRIPT_WAIT))
        << "the blast breaks the obsidian";
    Save(world, "obsidian_blasted");

    // Beyond the wall a cave, and in it the chest: Vidor's bit and the player's dig it open together.
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_EXPLORE) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    StandAt(*scene, BEFORE_THE_CHEST, FACING_THE_CHEST);
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_CHEST) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    const Ref<MiningChest> chest = scene->pChestHandler->GetChestAt(CHEST_CELL[0], CHEST_CELL[1], CHEST_CELL[2]);
    ASSERT_TRUE(chest) << "the cave holds the training's chest";
    world.Turns(SETTLE_TURNS);
    const std::optional<Vec3> spot = SpotOnTheCell(*scene, CHEST_CELL[0], CHEST_CELL[1], CHEST_CELL[2]);
    ASSERT_TRUE(spot) << "a spot of the chest's cell shows before the camera";
    const Vec3 chestOnScreen = *spot;
    world.MouseDown(chestOnScreen.x, chestOnScreen.y);
    ASSERT_TRUE(world.TurnUntil([&] { return chest->pOpening; }, DIG_WAIT)) << "the bit starts on the chest";
    world.Turns(SETTLE_TURNS);
    Save(world, "chest_opening");
    const bool opened = world.TurnUntil([&] { return chest->pIsOpened; }, SCRIPT_WAIT);
    world.MouseUp(chestOnScreen.x, chestOnScreen.y);
    ASSERT_TRUE(opened) << "the chest opens";

    // The claim button over the opened chest takes the treasure; then Vidor's farewell and the selfie.
    ASSERT_TRUE(world.TurnUntil([&] { return objectiveIs(OBJECTIVE_CLAIM) && mayDig(); }, SCRIPT_WAIT))
        << Objective(world);
    const Ref<BaseInteractionTooltip> claim = scene->GetChestTooltip();
    ASSERT_TRUE(claim);
    ASSERT_TRUE(world.TurnUntil([&] { return world.Reachable(claim); }, SCRIPT_WAIT)) << "the claim button shows";
    world.Turns(SETTLE_TURNS);
    Save(world, "chest_opened");
    const int32_t tokensBeforeClaim = GameModels::pUser->Inventory->GetAmount(TOKEN);
    world.TapOn(claim);
    EXPECT_TRUE(world.TurnUntil([&] { return GameModels::pUser->Inventory->GetAmount(TOKEN) > tokensBeforeClaim; },
                                SCRIPT_WAIT))
        << "the treasure's tokens";
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<TrainingCompletedPopup>()); }, SCRIPT_WAIT))
        << "the selfie";
    world.Turns(SETTLE_TURNS);
    Save(world, "selfie");

    // The selfie's popup leads back to the plaza, where the mine's tile leads straight to its menu.
    ASSERT_TRUE(world.TapOn("continue_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<LobbyScene> lobby = LobbyScene::current();
            return lobby && lobby->IsReady();
        },
        SCRIPT_WAIT))
        << "the plaza";
    ScenarioSteps::CloseGreetings(world);
    EXPECT_FALSE(OpenTheMinesTile(world)) << "no second offer of the training";
    Save(world, "no_second_offer");
}

}  // namespace
}  // namespace tl::test
