// Two players in one mining room of the real backend, which serves a copy of the pack whose clay under the surface's
// pit is full of crystals, holds a patch of obsidian and a chest for two near each corner of the pit, and whose lava
// rises to just under the pit's floor. Ann is the whole client in this process, Bob the real game program on a
// display of its own. Ann drives into the plaza's portal to the mine and declines the training; Bob comes by the play
// menu. Ann fills her bot, empties it at the extractor and buys the next laser with the tokens; she blasts the
// obsidian with dynamite; Bob and Ann open a chest together and each claims a share from the claim button; and Ann,
// waiting in the blast's crater, climbs out when a surge is announced and watches the lava fill it. Each step shows
// on both screens, in build/screens/mining-pair-*-ann.png and -bob.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "base/Numbers.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/tooltips/BaseHideableTooltip.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"
#include "client/game/components/worlditems/mining/MiningWorldItemBehaviors.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/MiningSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayMenu.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* ANN = "Ann";
constexpr const char* ANN_PASSWORD = "two-in-the-pit-7";
constexpr const char* BOB_PASSWORD = "crystal-2025";
constexpr auto OPEN_WAIT = 60s;
constexpr auto ROUND_WAIT = 120s;
constexpr auto DIG_WAIT = 15s;
/// Spots of the pit's floor dug one after the other, each three cells further along -x.
constexpr int32_t DIG_SPOTS = 4;
constexpr int32_t DIG_SPOT_STEP = 3;
constexpr int32_t SETTLE_TURNS = 40;

/// Bob drives over the pit's edge until he stands on its floor, or a row below it after a slow frame.
constexpr const char* ON_THE_PIT_FLOOR[] = {"mining: the own robot stands in row 112",
                                            "mining: the own robot stands in row 111",
                                            "mining: the own robot stands in row 110"};
constexpr int DRIVE_MS = 30000;
constexpr int LANDING_MS = 2000;
constexpr int CHEST_MS = 60000;
/// Bob aims at the chest again, from where his game then says he stands, when his laser starts on another cell or on
/// none for a while: his view may not yet have come where his log put him when the aim was taken (on a loaded machine
/// his camera follows his robot late).
constexpr int32_t CHEST_AIMS = 4;
constexpr auto LASER_START_WAIT = 15s;

/// The pack's copy: its clay (tests/scenarios/miningpair/shared_clay.py) and numbers.
constexpr const char* CLAY_FIXTURE = "tests/scenarios/miningpair/shared_clay.py";
/// The surge's lava stops 24 units under the pit's floor (row 112 of 16 units), over the blast's crater.
constexpr const char* LAVA_RISE = "1640";
/// Every chest wants two miners, and an opened one stays for three minutes, so that both claim on a loaded machine.
constexpr const char* CHEST_PLAYERS = "2;2;2;2";
constexpr const char* CHEST_OPENED_MS = "180000";

/// Where Ann digs: a cell of the pit's floor, left of her robot on the stage ahead of it.
constexpr int32_t PIT_CELL[] = {32, 28};
constexpr double AIM_X = 330;
constexpr double AIM_Y = 560;
/// The first laser upgrade costs 40 tokens, and a blue crystal brings 5.
constexpr int32_t CRYSTALS_FOR_A_LASER = 8;
constexpr const char* TOKEN = "material_token";
constexpr double EXTRACTOR_REACH = 32;
constexpr double UPGRADER_REACH = 40;
constexpr const char* LASER_LIST = "upgrading_item_list_laser";
constexpr int32_t NEXT_LASER_INDEX = 1;
constexpr const char* PURCHASE = "item_currency_container";
constexpr const char* BIT_HELP_BUTTON = "mining_bit_help_button";

/// The obsidian patch of the fixture's floor, rows 110 and 111 under its middle cell.
constexpr int32_t OBSIDIAN_MIDDLE[] = {32, 36};
constexpr int32_t FLOOR_ROW = 112;
constexpr int32_t OBSIDIAN_ROWS[] = {110, 111};
constexpr auto FUSE_WAIT = 30s;

/// The fixture's chests, in the pit's floor (row 111) a few cells in from each corner.
constexpr int32_t CHEST_ROW = 111;
constexpr int32_t CHESTS[][2] = {{23, 23}, {40, 23}, {23, 40}, {40, 40}};
/// Ann mines a chest from four cells along x and three along z towards the pit's middle, so that it stands clear of
/// her robot on the screen and of Bob, who came from the corner.
constexpr int32_t ANN_FROM_CHEST[] = {4, 3};
constexpr int32_t PIT_MIDDLE = 32;
/// Bob backs off in short drives until the chest shows on his screen, above the HUD's bottom row. How far a drive
/// of a given time takes him depends on how many frames his game draws meanwhile (the robot moves by the frame), so
/// the steps are bounded by the way he backs off, not by their number: up to a few cells, and never on once a step
/// no longer moves him.
constexpr int BACK_OFF_MS = 300;
constexpr double BACK_OFF_REACH = 8 * WORLD_CELL;
constexpr double BACK_OFF_STUCK = 2;
constexpr int32_t BACK_OFF_MOST_STEPS = 30;
constexpr double STAGE_MARGIN = 60;
/// Bob taps his claim button again when his game has not sent the claim after a while: the chest's message over the
/// screen may have taken the tap.
constexpr int CLAIM_ATTEMPTS = 4;
constexpr int CLAIM_WAIT_MS = 8000;
constexpr double HUD_BOTTOM = 160;

/// A surge is announced 150 s into the round and comes again every 200 s.
constexpr auto SURGE_WAIT = 240s;
constexpr double HEADING_FORWARD = 0;
/// Where Ann watches the crater from: three cells along -x and five along -z of it, facing it.
constexpr int32_t WATCH_FROM[] = {3, 5};
constexpr double WATCH_HEADING = 31;

Ref<MiningScene> MineInRound() {
    const Ref<MiningScene> scene = MiningScene::current();
    if (!scene || !scene->IsReady() || !scene->pStateManager) {
        return nullptr;
    }
    return scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND ? scene : nullptr;
}

void Save(ProgramWorld& ann, PlayerWindow& bob, const std::string& step) {
    SaveBoth(ann, bob, "mining-pair-" + step);
}

/// What of a tooltip takes a tap: its drawn content, which it places beside its anchor.
Ref<DisplayObject> ButtonOf(const Ref<BaseHideableTooltip>& tooltip) {
    return tooltip && tooltip->content() ? tooltip->content() : Ref<DisplayObject>(tooltip);
}

/// The world position of a cell's bottom middle.
Vec3 CellFloor(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 at;
    mine.ToWorldPosition(x, y, z, &at);
    return {at.x + grid / 2, at.y, at.z + grid / 2};
}

void StandAt(MiningScene& scene, int32_t x, int32_t y, int32_t z, double heading) {
    const Vec3 at = CellFloor(scene, x, y, z);
    scene.Spawn(scene.pMainUserRobot, at.x, at.y, at.z, heading);
}

/// The robot stands beside a placed item of the mine, within its reach.
void StandBeside(MiningScene& scene, int32_t uniqueId, double reach) {
    const Ref<WorldItemBehavior> item = scene.pArena->GetWorldItemBehaviorByUniqueId(uniqueId);
    ASSERT_TRUE(item && item->gameObject()) << "the mine's item " << uniqueId;
    Vec3 at;
    item->gameObject()->getPosition(at, false);
    scene.Spawn(scene.pMainUserRobot, at.x + reach, at.y + 1, at.z, 0);
}

/// Taps a spot of Bob's screen and waits until his game logs `answer` once more than it had; false when it did not
/// within `timeoutMs`.
bool TapAndWaitFor(PlayerWindow& bob, int x, int y, const std::string& answer, int timeoutMs) {
    const int count = bob.program().CountLines(answer);
    bob.Click(x, y);
    return bob.WaitForCount(answer, count + 1, timeoutMs);
}

/// Bob drives over the pit's edge onto its floor and comes to rest there; where he stands, by his log.
bool BobDrivesIntoThePit(PlayerWindow& bob, Place& standing) {
    const bool landed = bob.HoldUntil(
        "w",
        [&] {
            for (const char* line : ON_THE_PIT_FLOOR) {
                if (bob.program().CountLines(line) > 0) {
                    return true;
                }
            }
            return false;
        },
        DRIVE_MS);
    std::this_thread::sleep_for(std::chrono::milliseconds(LANDING_MS));
    standing = RestingPlace(bob, StandingPlace(bob));
    return landed;
}

/// Ann's own robot stands where Bob's stands, heading where his heads, so that her camera sees what his sees: the
/// point of her stage where a cell shows is where it shows on his.
void StandWhereBobStands(ProgramWorld& ann, MiningScene& scene, const Place& bob) {
    const Vec3 floor = CellFloor(scene, 0, FLOOR_ROW, 0);
    scene.Spawn(scene.pMainUserRobot, bob.x, floor.y, bob.z, bob.heading);
    ann.Turns(SETTLE_TURNS * 2);
}

/// Whether a projected point lies on the stage, clear of its edges, before the camera.
bool OnTheStage(const Vec3& point) {
    return point.z > 0 && point.x > STAGE_MARGIN && point.x < ProgramWorld::STAGE_WIDTH - STAGE_MARGIN &&
           point.y > STAGE_MARGIN && point.y < ProgramWorld::STAGE_HEIGHT - HUD_BOTTOM;
}

/// The fixture's chest nearest to where Bob stands.
Ref<MiningChest> ChestBeside(const MiningScene& scene, const Place& bob) {
    Ref<MiningChest> nearest;
    double best = std::numeric_limits<double>::max();
    for (const auto& cell : CHESTS) {
        const Vec3 at = CellFloor(scene, cell[0], CHEST_ROW, cell[1]);
        const double distance = std::hypot(at.x - bob.x, at.z - bob.z);
        const Ref<MiningChest> chest = scene.pChestHandler->GetChestAt(cell[0], CHEST_ROW, cell[1]);
        if (chest && distance < best) {
            best = distance;
            nearest = chest;
        }
    }
    return nearest;
}

int32_t Tokens() {
    return GameModels::pUser->Inventory->GetAmount(TOKEN);
}

/// Ann holds the mouse on the pit's floor until her bot carries enough crystals for the next laser, then empties it
/// at the extractor.
void AnnFillsHerBotAndExtracts(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene) {
    const Ref<MiningUserModel>& mining = GameModels::pUser->MiningData;
    ASSERT_TRUE(mining);
    const auto enough = [&] {
        return mining->pCurrentBotStorage >= CRYSTALS_FOR_A_LASER;
    };
    // The held button goes on from block to block while they lie within the laser's reach; then a fresh spot.
    for (int32_t spot = 0; spot < DIG_SPOTS && !enough(); ++spot) {
        StandAt(scene, PIT_CELL[0] - spot * DIG_SPOT_STEP, FLOOR_ROW, PIT_CELL[1], HEADING_FORWARD);
        ann.Turns(SETTLE_TURNS);
        ann.MouseDown(AIM_X, AIM_Y);
        ann.TurnUntil(enough, DIG_WAIT);
        ann.MouseUp(AIM_X, AIM_Y);
        ann.Turns(SETTLE_TURNS);
    }
    ASSERT_TRUE(enough()) << "the bot carries " << mining->pCurrentBotStorage;
    Save(ann, bob, "filled");
    const int32_t tokensBefore = Tokens();
    StandBeside(scene, MiningSceneContext::EXTRACTOR_UNIQUE_ID, EXTRACTOR_REACH);
    ASSERT_TRUE(ann.TurnUntil([&] { return Tokens() >= tokensBefore + CRYSTALS_FOR_A_LASER * 5; }, OPEN_WAIT))
        << "the extractor turns the crystals into tokens: " << Tokens();
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "extracted");
}

/// Once her tokens pay for the next laser the bot's help card says so ("Time for an upgrade!"); Ann puts it away with
/// its button, as a player does once it is read, so that it stands in none of the later pictures.
void AnnPutsTheUpgradesCardAway(ProgramWorld& ann, MiningScene& scene) {
    const Ref<MiningBitHelperView> card = scene.pHud ? scene.pHud->pBitHelperDisplayer : nullptr;
    ASSERT_TRUE(card);
    const auto upgradesShown = [&] {
        const Ref<DisplayObject> button = ann.FindShown(BIT_HELP_BUTTON);
        return card->shownCase() == MiningBitHelperView::CASE_UPGRADES && button && ann.Reachable(button);
    };
    ASSERT_TRUE(ann.TurnUntil(upgradesShown, OPEN_WAIT)) << "the card tells Ann that her tokens buy an upgrade";
    ASSERT_TRUE(ann.TapOn(BIT_HELP_BUTTON));
    ASSERT_TRUE(ann.TurnUntil([&] { return !card->shownCase() && !card->visible(); }, OPEN_WAIT)) << "the card goes";
}

/// At the upgrader Ann opens the upgrades from its title, picks the next laser and pays with tokens ("uit"); the room
/// fits it ("mu"), which Bob's game hears too.
void AnnBuysTheNextLaser(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene) {
    const Ref<MiningUserModel>& mining = GameModels::pUser->MiningData;
    StandBeside(scene, MiningTutorialBehavior::WORLD_ITEM_MINING_UPGRADER_ID, UPGRADER_REACH);
    const auto upgrader = As<MiningUpgraderWorldItemBehavior>(
        scene.pArena->GetWorldItemBehaviorByUniqueId(MiningTutorialBehavior::WORLD_ITEM_MINING_UPGRADER_ID));
    ASSERT_TRUE(upgrader);
    ASSERT_TRUE(ann.TurnUntil(
        [&] { return upgrader->pTitleTooltip && ann.Reachable(ButtonOf(upgrader->pTitleTooltip)); }, OPEN_WAIT))
        << "the upgrader's title shows beside it";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "upgrader");
    const Ref<DisplayObject> title = ButtonOf(upgrader->pTitleTooltip);
    // The extractor's message over the middle of the screen goes after a while.
    ASSERT_TRUE(ann.TurnUntil([&] { return ann.Reachable(title); }, OPEN_WAIT))
        << "a tap on the title reaches " << ann.WhatATapReaches(title);
    ann.TapOn(title);
    ASSERT_TRUE(ann.TurnUntil([] { return static_cast<bool>(ShownPopup<CollectiblesPopup>()); }, OPEN_WAIT))
        << "the upgrades open; a tap on the title reaches " << ann.WhatATapReaches(title);
    ann.Turns(SETTLE_TURNS);
    const auto list = ShownPopup<CollectiblesPopup>()->GetComponentByName<ItemList>(LASER_LIST);
    ASSERT_TRUE(list);
    const Ref<ItemRenderer> laser = list->GetItemRendererByIndex(NEXT_LASER_INDEX);
    ASSERT_TRUE(laser);
    ASSERT_TRUE(ann.TurnUntil([&] { return ann.Reachable(laser); }, OPEN_WAIT))
        << "the next laser takes a tap: " << ann.WhatATapReaches(laser);
    Save(ann, bob, "upgrades");
    const int32_t laserBefore = mining->pLaserUpgradeOrder;
    const int32_t tokensBefore = Tokens();
    ann.TapOn(laser);
    ASSERT_TRUE(
        ann.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserBuyContentConfirmationPopup>()); }, OPEN_WAIT))
        << "the laser's confirmation";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "buy_laser");
    ASSERT_TRUE(ann.TapOn(PURCHASE));
    ASSERT_TRUE(ann.TurnUntil([&] { return mining->pLaserUpgradeOrder > laserBefore; }, OPEN_WAIT))
        << "the room fits the laser";
    EXPECT_LT(Tokens(), tokensBefore) << "the tokens pay for it";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "mining: Ann's bot is fitted with the upgrade"))
        << "Bob sees Ann's new laser";
    while (PopupManager::GetInstance()->GetCurrent()) {
        if (!ann.TapOn("close_button") && !ann.TapOn("ok_button") && !ann.AnswerAlert()) {
            break;
        }
        ann.Turns(SETTLE_TURNS);
    }
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "laser_bought");
}

int32_t ObsidianLeft(const MiningScene& scene) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    int32_t left = 0;
    for (int32_t x = OBSIDIAN_MIDDLE[0] - 1; x <= OBSIDIAN_MIDDLE[0] + 1; ++x) {
        for (const int32_t y : OBSIDIAN_ROWS) {
            for (int32_t z = OBSIDIAN_MIDDLE[1] - 1; z <= OBSIDIAN_MIDDLE[1] + 1; ++z) {
                left += mine.GetVoxelInTile(x, y, z) != 0 ? 1 : 0;
            }
        }
    }
    return left;
}

/// Ann stands on the obsidian, puts a stick of the round's dynamite down from the backpack and drives off; its blast
/// clears the obsidian, which the laser does not break, on both screens.
void AnnBlastsTheObsidian(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene) {
    const int32_t before = ObsidianLeft(scene);
    ASSERT_EQ(before, 18) << "the fixture's obsidian";
    StandAt(scene, OBSIDIAN_MIDDLE[0], FLOOR_ROW, OBSIDIAN_MIDDLE[1], HEADING_FORWARD);
    ann.Turns(SETTLE_TURNS);
    const Ref<ItemRenderer> dynamite = OpenTheMiningTools(ann, scene);
    ASSERT_TRUE(dynamite) << "the tools page lists the round's dynamite";
    ASSERT_TRUE(PutDownTheTool(ann, dynamite));
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "dynamite");
    // Out of the blast's way, on the pit's floor towards its middle, facing the stick.
    StandAt(scene, OBSIDIAN_MIDDLE[0], FLOOR_ROW, OBSIDIAN_MIDDLE[1] - 5, HEADING_FORWARD);
    ASSERT_TRUE(ann.TurnUntil([&] { return ObsidianLeft(scene) < before; }, FUSE_WAIT)) << "the blast";
    EXPECT_EQ(scene.pArena->pChunkManager->GetVoxelInTile(OBSIDIAN_MIDDLE[0], OBSIDIAN_ROWS[1], OBSIDIAN_MIDDLE[1]), 0)
        << "the obsidian under the stick is gone";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "mining: dynamite goes off at")) << "Bob's game hears the blast";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "blast");
}

/// Bob claims his share of the opened chest from his own claim button. Ann, standing where he stands, sees that button
/// where his screen shows it; then she goes back to her own spot, so that neither picture shows two robots in one
/// place, and he taps the button until his game sends the claim, and the room gives him his loot.
template <class Shown, class StandAtHerSpot>
void BobClaimsHisShare(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene, const MiningChest& chest,
                       const Place& bobAt, const std::string& chestCell, const Shown& claimShown,
                       const StandAtHerSpot& annStandsAtHerSpot) {
    StandWhereBobStands(ann, scene, bobAt);
    ASSERT_TRUE(ann.TurnUntil(claimShown, OPEN_WAIT)) << "the claim button shows where Bob stands";
    ann.Turns(SETTLE_TURNS);
    ASSERT_TRUE(ann.TurnUntil(claimShown, OPEN_WAIT)) << "Bob's claim button, clear of the chest's message";
    const StageSpot button = MiddleOf(ButtonOf(chest.pTitleTooltip));
    annStandsAtHerSpot();
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "chest_bobs_claim");
    const std::string claiming = "mining: claiming the chest at " + chestCell;
    bool sent = false;
    for (int attempt = 0; attempt < CLAIM_ATTEMPTS && !sent; ++attempt) {
        sent = WhileAnnTurns(ann, [&] { return TapAndWaitFor(bob, button.x, button.y, claiming, CLAIM_WAIT_MS); });
    }
    ASSERT_TRUE(sent) << "Bob taps his claim button at " << button.x << ", " << button.y << "\n"
                      << bob.program().Tail(20);
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "mining: the chest's loot is ours")) << "the room gives Bob his loot";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "chest_claimed_bob");
}

/// What Bob's game says of his laser: the start of its line naming the cell it works on.
std::string BobsLaserWorksOn(PlayerWindow& bob) {
    return "mining: " + bob.name() + "'s laser works on ";
}

/// What came of Bob's hold of the mouse on the chest's cell of his screen.
struct BobsHold {
    /// His game saw the chest open before he let go.
    bool opened = false;
    /// Why he let go early to aim again: the line of his laser working on another cell than the chest, or what he
    /// waited for in vain.
    std::optional<std::string> missed;
};

/// Bob holds the mouse at `onBobsScreen` until his game sees the chest open, for at most `CHEST_MS`. He lets go at
/// once when his laser starts on another cell first, his game's own report of what lies under his finger, and after
/// `LASER_START_WAIT` when it starts on none.
BobsHold BobHoldsOnTheChest(PlayerWindow& bob, const Vec3& onBobsScreen, const std::string& chestCell,
                            const std::string& opened) {
    const std::string laser = BobsLaserWorksOn(bob);
    const size_t from = bob.program().LinesWritten();
    const auto pressed = std::chrono::steady_clock::now();
    const auto started = [&] {
        return bob.program().CountLinesFrom(from, laser) > 0;
    };
    const auto onAnotherCell = [&] {
        return started() && bob.program().CountLinesFrom(from, laser + chestCell) == 0;
    };
    const auto onNoCell = [&] {
        return !started() && std::chrono::steady_clock::now() - pressed > LASER_START_WAIT;
    };
    BobsHold hold;
    const bool answered = bob.PressUntil(
        ToInt32(onBobsScreen.x), ToInt32(onBobsScreen.y),
        [&] { return bob.program().CountLinesFrom(from, opened) > 0 || onAnotherCell() || onNoCell(); }, CHEST_MS);
    if (answered && onAnotherCell()) {
        hold.missed = bob.program().LastLine(laser).value_or(laser);
    } else if (answered && onNoCell()) {
        hold.missed = "his laser started on no cell";
    } else {
        hold.opened = answered;
    }
    return hold;
}

/// Where the top of the chest's cell shows on Bob's screen, by Ann's copy of his view: she stands where he stands,
/// looks, and goes back to her own spot.
template <class StandAtHerSpot>
Vec3 AimForBob(ProgramWorld& ann, MiningScene& scene, const Place& bobAt, int32_t cx, int32_t cz,
               const StandAtHerSpot& annStandsAtHerSpot) {
    StandWhereBobStands(ann, scene, bobAt);
    const Vec3 onBobsScreen = CellTopOnScreen(scene, cx, CHEST_ROW, cz);
    annStandsAtHerSpot();
    ann.Turns(SETTLE_TURNS);
    return onBobsScreen;
}

/// The heading from the cell (x, z) that shows the chest at (cx, cz) right of the robot, where the first chest shows
/// from Ann's spot beside it facing along -z. On the left it would lie under the HUD's crystal gauge and the name of
/// Bob, who stands beyond it, and a hold there would reach neither the chest nor its cell.
double HeadingWithTheChestOnTheRight(int32_t x, int32_t z, int32_t cx, int32_t cz) {
    constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
    const double rightOfAhead = std::atan2(ANN_FROM_CHEST[0], ANN_FROM_CHEST[1]) * DEGREES_PER_RADIAN;
    const double bearing = std::atan2(cx - x, cz - z) * DEGREES_PER_RADIAN;
    return std::fmod(bearing - rightOfAhead + 360, 360);
}

/// Bob drives into the pit and holds the mouse on the chest before him; Ann joins him on it from across, and with two
/// miners the room opens it for both. Ann claims her loot from the chest's button.
void BobAndAnnOpenAChest(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene) {
    Place bobAt;
    ASSERT_TRUE(WhileAnnTurns(ann, [&] { return BobDrivesIntoThePit(bob, bobAt); })) << bob.program().Tail(40);
    const Ref<MiningChest> chest = ChestBeside(scene, bobAt);
    ASSERT_TRUE(chest) << "a chest near Bob";
    ASSERT_TRUE(ann.TurnUntil([&] { return static_cast<bool>(chest->model()); }, OPEN_WAIT)) << "its model";
    const int32_t cx = chest->cellX();
    const int32_t cz = chest->cellZ();
    const std::string chestCell =
        "(" + std::to_string(cx) + ", " + std::to_string(CHEST_ROW) + ", " + std::to_string(cz) + ")";

    const Place landed = bobAt;
    Vec3 onBobsScreen;
    int32_t steps = 0;
    for (;; ++steps) {
        StandWhereBobStands(ann, scene, bobAt);
        onBobsScreen = CellTopOnScreen(scene, cx, CHEST_ROW, cz);
        if (OnTheStage(onBobsScreen) || steps == BACK_OFF_MOST_STEPS ||
            std::hypot(bobAt.x - landed.x, bobAt.z - landed.z) > BACK_OFF_REACH) {
            break;
        }
        // Too near, below the view: Bob backs off a little, as a player does to see what lies at the robot's feet.
        const Place before = bobAt;
        WhileAnnTurns(ann, [&bob, &bobAt] {
            bob.Hold("s", BACK_OFF_MS);
            std::this_thread::sleep_for(std::chrono::milliseconds(LANDING_MS));
            bobAt = RestingPlace(bob, StandingPlace(bob));
            return true;
        });
        if (std::hypot(bobAt.x - before.x, bobAt.z - before.z) < BACK_OFF_STUCK) {
            break;
        }
    }
    ASSERT_TRUE(OnTheStage(onBobsScreen))
        << "the chest shows on Bob's screen, at " << onBobsScreen.x << ", " << onBobsScreen.y << ", after " << steps
        << " steps back from (" << landed.x << ", " << landed.z << ") to (" << bobAt.x << ", " << bobAt.z << ")\n"
        << bob.program().Tail(20);

    const int32_t sx = cx < PIT_MIDDLE ? 1 : -1;
    const int32_t sz = cz < PIT_MIDDLE ? 1 : -1;
    const int32_t annX = cx + sx * ANN_FROM_CHEST[0];
    const int32_t annZ = cz + sz * ANN_FROM_CHEST[1];
    const double annHeading = HeadingWithTheChestOnTheRight(annX, annZ, cx, cz);
    const auto annStandsAtHerSpot = [&] {
        StandAt(scene, annX, FLOOR_ROW, annZ, annHeading);
    };
    annStandsAtHerSpot();
    ann.Turns(SETTLE_TURNS);
    const std::optional<Vec3> annHolds = SpotOnTheCell(scene, cx, CHEST_ROW, cz);
    ASSERT_TRUE(annHolds) << "a hold of Ann's reaches the chest: at its middle, a tap reaches "
                          << ann.WhatATapReaches(CellOnScreen(scene, cx, CHEST_ROW, cz).x,
                                                 CellOnScreen(scene, cx, CHEST_ROW, cz).y);
    const Vec3 onAnnsScreen = *annHolds;

    // Bob alone is too few: the chest stays closed while he mines it.
    const std::string opened = "mining: the chest at " + chestCell + " is now in state 2";
    std::future<BobsHold> bobsHold;
    const auto bobLetGo = [&bobsHold] {
        return bobsHold.wait_for(0ms) == std::future_status::ready;
    };
    bool bobMines = false;
    for (int32_t aim = 0; aim < CHEST_AIMS && !bobMines; ++aim) {
        if (aim > 0) {
            const BobsHold missed = bobsHold.get();
            ASSERT_TRUE(missed.missed) << "Bob let go before his laser reached the chest\n" << bob.program().Tail(20);
            std::printf("Bob aims again: from (%.1f, %.1f) his hold meant for the chest at %s missed it: %s\n", bobAt.x,
                        bobAt.z, chestCell.c_str(), missed.missed->c_str());
            WhileAnnTurns(ann, [&bob, &bobAt] {
                std::this_thread::sleep_for(std::chrono::milliseconds(LANDING_MS));
                bobAt = StandingPlace(bob);
                return true;
            });
            onBobsScreen = AimForBob(ann, scene, bobAt, cx, cz, annStandsAtHerSpot);
            ASSERT_TRUE(OnTheStage(onBobsScreen)) << "the chest shows on Bob's screen from (" << bobAt.x << ", "
                                                  << bobAt.z << "), at " << onBobsScreen.x << ", " << onBobsScreen.y;
        }
        bobsHold = std::async(std::launch::async, [&bob, onBobsScreen, chestCell, opened] {
            return BobHoldsOnTheChest(bob, onBobsScreen, chestCell, opened);
        });
        bobMines = ann.TurnUntil([&] { return chest->miners() > 0 || bobLetGo(); }, OPEN_WAIT) && chest->miners() > 0;
        if (!bobMines && !bobLetGo()) {
            bobsHold.wait();
            break;
        }
    }
    ASSERT_TRUE(bobMines) << "Bob's laser works on the chest " << chestCell << "\n" << bob.program().Tail(20);
    ann.Turns(SETTLE_TURNS);
    EXPECT_FALSE(chest->pOpening) << "one miner is too few";
    Save(ann, bob, "chest_one_miner");
    ann.MouseDown(onAnnsScreen.x, onAnnsScreen.y);
    const bool opening = ann.TurnUntil([&] { return chest->pOpening; }, OPEN_WAIT);
    if (opening) {
        ann.Turns(SETTLE_TURNS);
        Save(ann, bob, "chest_opening");
    }
    const bool open = opening && ann.TurnUntil([&] { return chest->pIsOpened; }, OPEN_WAIT);
    ann.MouseUp(onAnnsScreen.x, onAnnsScreen.y);
    while (bobsHold.wait_for(0ms) != std::future_status::ready) {
        ann.Turns(TURNS_BETWEEN_LOOKS);
    }
    const bool bobSawItOpen = bobsHold.get().opened;
    ASSERT_TRUE(opening) << "with two miners the room opens the chest";
    ASSERT_TRUE(open) << "the chest opens";
    ASSERT_TRUE(bobSawItOpen) << "Bob sees it open\n" << bob.program().Tail(20);
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "chest_opened");

    // The claim button shows near the opened chest, once the chest's message over the screen has gone.
    const auto claimShown = [&] {
        return chest->tooltipShown() && chest->pTitleTooltip && ann.Reachable(ButtonOf(chest->pTitleTooltip));
    };
    ASSERT_NO_FATAL_FAILURE(
        BobClaimsHisShare(ann, bob, scene, *chest, bobAt, chestCell, claimShown, annStandsAtHerSpot));
    ASSERT_TRUE(ann.TurnUntil(claimShown, OPEN_WAIT)) << "Ann's claim button";
    ann.Turns(SETTLE_TURNS);
    ASSERT_TRUE(ann.TurnUntil(claimShown, OPEN_WAIT)) << "Ann's claim button, clear of the chest's message";
    const int32_t tokensBefore = Tokens();
    ann.TapOn(ButtonOf(chest->pTitleTooltip));
    EXPECT_TRUE(ann.TurnUntil([&] { return Tokens() > tokensBefore; }, OPEN_WAIT)) << "Ann claims hers";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "chest_claimed");
}

/// Ann waits in the blast's crater; when a surge is announced she climbs out onto the pit's floor, and both watch the
/// lava fill the crater under it, nobody burnt.
void AnnFleesASurge(ProgramWorld& ann, PlayerWindow& bob, MiningScene& scene) {
    const Ref<LavaSurgeHandler> lava = scene.pLavaHandler;
    ASSERT_TRUE(lava);
    // A surge under way when she gets there is left to pass.
    ASSERT_TRUE(ann.TurnUntil([&] { return lava->state() == LavaSurgeHandler::STATE_DORMANT; }, SURGE_WAIT));
    int32_t craterRow = OBSIDIAN_ROWS[0];
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    while (craterRow > 0 && mine.GetVoxelInTile(OBSIDIAN_MIDDLE[0], craterRow - 1, OBSIDIAN_MIDDLE[1]) == 0) {
        --craterRow;
    }
    StandAt(scene, OBSIDIAN_MIDDLE[0], craterRow, OBSIDIAN_MIDDLE[1], HEADING_FORWARD);
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "crater");
    ASSERT_TRUE(ann.TurnUntil([&] { return lava->state() == LavaSurgeHandler::STATE_ACTIVATING; }, SURGE_WAIT))
        << "a surge is announced";
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "surge_warning");
    const Ref<GameModeUserData> own = scene.pMainUserRobot->pGameModeData;
    ASSERT_TRUE(own);
    const double health = own->Health;
    // On the pit's floor, looking past the robot into the crater.
    StandAt(scene, OBSIDIAN_MIDDLE[0] - WATCH_FROM[0], FLOOR_ROW, OBSIDIAN_MIDDLE[1] - WATCH_FROM[1], WATCH_HEADING);
    const Vec3 craterFloor = CellFloor(scene, OBSIDIAN_MIDDLE[0], craterRow, OBSIDIAN_MIDDLE[1]);
    ASSERT_TRUE(ann.TurnUntil([&] { return lava->pCurrentHeight > craterFloor.y; }, SURGE_WAIT))
        << "the lava rises over the crater's floor: " << lava->pCurrentHeight;
    ASSERT_TRUE(ann.TurnUntil([&] { return lava->state() == LavaSurgeHandler::STATE_AT_PEAK; }, SURGE_WAIT));
    ann.Turns(SETTLE_TURNS);
    Save(ann, bob, "surge");
    EXPECT_EQ(own->Health, health) << "Ann climbed out in time";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "mining: the lava is now in state 3")) << "Bob sees the surge";
    EXPECT_EQ(bob.program().CountLines("'s robot is destroyed"), 0) << "nobody burns";
}

TEST(MiningTwoPlayersScenario, AnnAndBobDigBuyBlastOpenAChestTogetherAndSeeASurge) {
    const std::filesystem::path pack =
        CompilePackWith(std::filesystem::temp_directory_path() / ("tl-mining-pair-pack-" + std::to_string(::getpid())),
                        {{"mining_lava_rise_height", LAVA_RISE},
                         {"mining_chest_players", CHEST_PLAYERS},
                         {"mining_chest_opened_time", CHEST_OPENED_MS}},
                        {{"mines/clay.py", std::filesystem::current_path() / CLAY_FIXTURE}});
    ProgramWorld ann(ServedPack{pack});
    ASSERT_TRUE(ann.opened()) << ann.openError();
    // Bob's folder outlives the test's, so that his game's log can be read afterwards.
    const std::filesystem::path bobsFolder = std::filesystem::current_path() / "build" / "play" / "mining-pair" / "bob";
    std::filesystem::remove_all(bobsFolder);
    PlayerWindow bob("Bob", bobsFolder, ann.backend().address(), ProgramWorld::STAGE_WIDTH, ProgramWorld::STAGE_HEIGHT);
    // Bob's game waits in the lobby meanwhile.
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);
    ann.backend().SignUp(ANN, ANN_PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(ann, ANN, ANN_PASSWORD));
    ScenarioSteps::CloseGreetings(ann);

    // Ann comes by the plaza's portal.
    ASSERT_TRUE(StandBeforeTheMinesPortal(ann)) << "the plaza has a portal to the mine";
    ASSERT_TRUE(DriveUntilTheTrainingIsOffered(ann));
    ann.Turns(SETTLE_TURNS);
    ASSERT_TRUE(ann.TapOn("cancel_button"));
    ASSERT_TRUE(ann.TurnUntil([] { return static_cast<bool>(MineInRound()); }, ROUND_WAIT)) << "Ann's round";
    const Ref<MiningScene> scene = MineInRound();
    ASSERT_TRUE(ann.TurnUntil([&] { return scene->minesRebuilt() > 0; }, ROUND_WAIT)) << "the round's mine";

    // Bob comes by the play menu into the running round.
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob] { return QuickPlayTheMine(bob); })) << bob.program().Tail(40);
    ann.Turns(SETTLE_TURNS * 3);
    Save(ann, bob, "arrival");

    ASSERT_NO_FATAL_FAILURE(AnnFillsHerBotAndExtracts(ann, bob, *scene));
    ASSERT_NO_FATAL_FAILURE(AnnPutsTheUpgradesCardAway(ann, *scene));
    ASSERT_NO_FATAL_FAILURE(AnnBuysTheNextLaser(ann, bob, *scene));
    ASSERT_NO_FATAL_FAILURE(AnnBlastsTheObsidian(ann, bob, *scene));
    ASSERT_NO_FATAL_FAILURE(BobAndAnnOpenAChest(ann, bob, *scene));
    ASSERT_NO_FATAL_FAILURE(AnnFleesASurge(ann, bob, *scene));
    EXPECT_GT(bob.program().CountLines("mining: the round's clock runs from"), 0) << "Bob's round clock runs";
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
