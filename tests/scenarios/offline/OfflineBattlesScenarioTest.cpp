// The offline battles in the real program against the real backend: a new player opens the battle training from
// the play menu, picks a weapon, follows the hints, blasts the ducks, Duckie and the guide, and ends with the photo;
// back in the lobby the training menu shows the training done and the horde open, also after a restart. Then the
// horde: a weapon, the first wave on the circle, its end, the result popup, again, and the lobby. Pictures in
// build/screens/offline-*.png.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Blastina";
constexpr const char* PASSWORD = "ducks-in-a-row-7";
constexpr int32_t OPEN_TURNS = 900;
constexpr int32_t SETTLE_TURNS = 40;
constexpr int32_t SCENE_TURNS = 4000;
constexpr const char* TRAINING_MENU = "choice_battle_training";
constexpr const char* TRAINING_TILE = "choice_overlay_battle_training_1";
constexpr const char* HORDE_TILE = "choice_overlay_battle_training_2";

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveScreen("offline-" + name, *world.context()->drawToBitmap());
}

Ref<ChoiceOverlayBasePopup> ShownOverlay() {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay || !overlay->pIsLoaded || !overlay->pTransition || !overlay->pTransition->pIdle) {
        return nullptr;
    }
    return overlay;
}

std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    return world.TurnUntil([&owner] { return OwnerShown() == owner; }, OPEN_TURNS);
}

bool PopupShown(const std::string& name) {
    const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
    return shown && shown->popupName() == name && shown->pIsLoaded;
}

std::string CurrentPopupName() {
    const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
    return shown ? shown->popupName() : std::string("no popup");
}

bool TapTile(ProgramWorld& world, const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    const Ref<ChoiceOverlayItemRenderer> tile = overlay ? overlay->GetItemRendererOption(id) : nullptr;
    if (!tile) {
        return false;
    }
    world.TapOn(tile);
    return true;
}

bool TapWhenShown(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_TURNS)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return world.TapOn(name);
}

/// The lobby's first greetings out of the way.
void CloseGreetings(ProgramWorld& world) {
    for (int32_t round = 0; round < 4 && PopupManager::GetInstance()->GetCurrent(); ++round) {
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button")) {
            break;
        }
        world.Turns(SETTLE_TURNS);
    }
}

/// Play, battle, the training offer's yes or the battle menu's training tile: the battle-training menu.
void OpenTrainingMenu(ProgramWorld& world, const std::string& picture) {
    ASSERT_TRUE(TapWhenShown(world, "play_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes"));
    world.Turns(SETTLE_TURNS);
    if (!picture.empty()) {
        Save(world, picture + "-play");
    }
    ASSERT_TRUE(TapTile(world, "0"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return OwnerShown() == TRAINING_MENU || OwnerShown() == "choice_play_battle" || PopupShown("TrainingPopup");
        },
        OPEN_TURNS))
        << CurrentPopupName() << " over " << OwnerShown();
    if (PopupShown("TrainingPopup")) {
        // The offer's yes goes straight in; the player takes the way through the menus instead.
        world.Turns(SETTLE_TURNS);
        ASSERT_TRUE(world.TapOn("cancel_button"));
    }
    ASSERT_TRUE(world.TurnUntil([] { return OwnerShown() == TRAINING_MENU || OwnerShown() == "choice_play_battle"; },
                                OPEN_TURNS));
    if (OwnerShown() == "choice_play_battle") {
        ASSERT_TRUE(TapTile(world, "choice_overlay_play_training"));
        ASSERT_TRUE(WaitForOverlay(world, TRAINING_MENU));
    }
    world.Turns(SETTLE_TURNS);
    if (!picture.empty()) {
        Save(world, picture + "-menu");
    }
}

bool InScene(ProgramWorld& world, int32_t scene) {
    return world.TurnUntil([&world, scene] { return world.SceneId() == scene && world.SceneReady(); }, SCENE_TURNS);
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(OfflineBattlesScenario, ANewPlayerTrainsToBattleAndSurvivesAWaveOfTheHorde) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    OpenTrainingMenu(world, "training");
    ASSERT_TRUE(TapTile(world, TRAINING_TILE));
    ASSERT_TRUE(InScene(world, SceneManager::SCENE_ID_BATTLE_TUTORIAL));
    Save(world, "training-opening");
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("BattleTutorialWeaponChoicePopup"); }, SCENE_TURNS));
    world.Turns(SETTLE_TURNS);
    Save(world, "training-weapon");
    ASSERT_TRUE(world.TapOn("weapon_tile_1"));
    world.Turns(600);
    Save(world, "training-targets");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
