/*
 * Builds one shared table of the ways from the lobby into other scenes, each row pairing a scene
 * id with a closure that sets the entry going. Some closures ask the scene manager directly, some
 * create a quick play flow or open an editor, and two tap through the build menu. No closure waits
 * for its scene to come up, so a caller has to wait for the row's scene id before it goes on to
 * the arrive step. That step is filled in just for scenes that open on a choice, and it reports
 * whether the choice was made.
 */
#include "scenarios/SceneWays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/online/services/content/ContentGroup.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/PetEditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr bool PUBLIC_ROOM = true;
constexpr int32_t GAME_MODE_DEATHMATCH = 0;
constexpr int32_t GAME_MODE_CHAT = 3;
constexpr int32_t GAME_MODE_PARKOUR = 4;
constexpr int32_t GAME_MODE_MINING = 8;
constexpr int32_t GAME_MODE_HOME = 10;
constexpr const char* OFFLINE_WEAPON = "weapon_tile_3";
// The limit holds for each wait, not for a whole way: the world editor's can spend 60 seconds on
// the build button and 60 more on the theme cell.
constexpr std::chrono::milliseconds CHOICE_WAIT{60000};

// The id is captured by value, since the closure outlives this call inside the table.
std::function<void(ProgramWorld&)> Change(int32_t scene) {
    return [scene](ProgramWorld&) {
        SceneManager::GetInstance()->ChangeScene(scene);
    };
}

// Creating the flow is the whole entry; the reference is dropped at once and no result is
// reported.
std::function<void(ProgramWorld&)> QuickPlay(int32_t gameMode) {
    return [gameMode](ProgramWorld&) {
        New<GameModeQuickPlayFlow>(gameMode, PUBLIC_ROOM);
    };
}

/// Build, then the tile: the build menu's way into one of its editors, tapped as a player taps it.
void TapTheBuildTile(ProgramWorld& world, const char* tile) {
    // A button still sliding in could move away from under the tap, so it must be at rest first.
    // The function returns nothing: a failure shows in the printed line and in the scene not
    // changing.
    if (!world.TurnUntilAtRest([&world] { return world.FindShown("edit_button"); }, CHOICE_WAIT)) {
        std::printf("[ no way   ] the build button did not come to rest within reach\n");
        std::fflush(stdout);
        return;
    }
    world.TapOn("edit_button");
    if (!WaitForOverlay(world, "choice_build")) {
        std::printf("[ no way   ] the build menu did not come after a tap on its button\n");
        std::fflush(stdout);
        return;
    }
    if (const testing::AssertionResult tapped = TapTile(world, tile); !tapped) {
        std::printf("[ no way   ] %s\n", tapped.message());
        std::fflush(stdout);
    }
}

/// A new world opens on its themes, then its sizes: the blank theme and the smallest world take the player in.
bool ChooseABlankSmallWorld(ProgramWorld& world) {
    if (!world.TurnUntil([] { return static_cast<bool>(ThemeCell(BLANK_THEME)); }, CHOICE_WAIT)) {
        return false;
    }
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    // The cell is looked up again after the settling turns, not kept from the wait, as the list
    // may have changed its cells meanwhile.
    world.TapOn(ThemeCell(BLANK_THEME));
    if (!WaitForOverlay(world, "arena_layout")) {
        return false;
    }
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    // If the size tile can't be tapped, the && ends here and the long wait for the editor is
    // skipped.
    return TapTile(world, SMALLEST_WORLD) &&
           world.TurnUntil([] { return static_cast<bool>(WorldEditor()); }, EDITOR_SCENE_WAIT);
}

/// Takes a weapon of the offline battles' choice once it shows.
bool TakeTheOfflineWeapon(ProgramWorld& world) {
    // Being shown is not enough: the weapon must also be reachable, or the tap could miss it.
    if (!world.TurnUntil([&world] { return world.Reachable(world.FindShown(OFFLINE_WEAPON)); }, CHOICE_WAIT)) {
        return false;
    }
    return world.TapOn(OFFLINE_WEAPON);
}

}  // namespace

const std::vector<SceneWay>& ScenesFromTheLobby() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A nullptr in the last place makes an empty std::function, which throws if called, so test it
    // first.
    static const std::vector<SceneWay> ways = {
        {"battle training", SceneManager::SCENE_ID_BATTLE_TUTORIAL, Change(SceneManager::SCENE_ID_BATTLE_TUTORIAL),
         &TakeTheOfflineWeapon},
        {"horde", SceneManager::SCENE_ID_HORDE_MODE, Change(SceneManager::SCENE_ID_HORDE_MODE), &TakeTheOfflineWeapon},
        {"mine training", SceneManager::SCENE_ID_MINING_TUTORIAL, Change(SceneManager::SCENE_ID_MINING_TUTORIAL),
         nullptr},
        {"parkour training", SceneManager::SCENE_ID_PARKOUR_TUTORIAL, Change(SceneManager::SCENE_ID_PARKOUR_TUTORIAL),
         nullptr},
        {"battle", SceneManager::SCENE_ID_BATTLE, QuickPlay(GAME_MODE_DEATHMATCH), nullptr},
        {"chat room", SceneManager::SCENE_ID_CHAT_SCENE, QuickPlay(GAME_MODE_CHAT), nullptr},
        {"parkour course", SceneManager::SCENE_ID_PARKOUR_SCENE, QuickPlay(GAME_MODE_PARKOUR), nullptr},
        {"mine", SceneManager::SCENE_ID_MINING_SCENE,
         [](ProgramWorld&) { New<MiningModeQuickPlayFlow>(GAME_MODE_MINING, PUBLIC_ROOM); }, nullptr},
        {"home", SceneManager::SCENE_ID_HOME, QuickPlay(GAME_MODE_HOME), nullptr},
        {"VIP lobby", SceneManager::SCENE_ID_VIP_LOBBY, Change(SceneManager::SCENE_ID_VIP_LOBBY), nullptr},
        {"world editor", SceneManager::SCENE_ID_ARENA_CREATOR,
         [](ProgramWorld& world) { TapTheBuildTile(world, "choice_overlay_build_new_world"); },
         &ChooseABlankSmallWorld},
        {"robot editor", SceneManager::SCENE_ID_VEHICLE_CREATOR,
         [](ProgramWorld&) { VehicleCreatorScene::OpenWithNewRobot(nullptr); }, nullptr},
        {"prefab editor", SceneManager::SCENE_ID_PREFAB_CREATOR,
         [](ProgramWorld&) { PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB); },
         nullptr},
        // The pet tile opens the pet that walks with the player; other input may have left it at home (a tap on
        // the pets page sends it back), and without one the tile offers the pet shop instead.
        {"pet editor", SceneManager::SCENE_ID_PET_EDITOR,
         [](ProgramWorld& world) {
             // Without a pet along, the build menu is never opened and the game stays where it is.
             if (TakeAPetAlong(world)) {
                 TapTheBuildTile(world, "choice_overlay_build_pet");
             }
         },
         nullptr},
    };
    return ways;
}

}  // namespace tl::test
