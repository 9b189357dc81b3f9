// The world editor in the real program against the real backend: a new player opens the build menu, starts a new
// world, picks its theme and its size, finds the editor on a world that is its floor alone, goes from one editing
// mode to the other and back, and leaves for the lobby. Pictures in build/screens/creators-*.png.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/themes/ThemesBarDisplayer.h"
#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/commonui/ui/themes/ThemesListPicker.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/SceneManager.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Bauka";
constexpr const char* PASSWORD = "bricks-and-more-5";
constexpr const char* SMALLEST_WORLD = "world_layout_01";
constexpr const char* BLANK_THEME = "theme_blank_world";
constexpr int32_t OPEN_TURNS = 900;
constexpr int32_t SETTLE_TURNS = 40;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveScreen("creators-" + name, *world.context()->drawToBitmap());
}

Ref<ChoiceOverlayBasePopup> ShownOverlay() {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay || !overlay->pIsLoaded || !overlay->pTransition || !overlay->pTransition->pIdle) {
        return nullptr;
    }
    return overlay;
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    return world.TurnUntil(
        [&owner] {
            const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
            return overlay && overlay->configuration() &&
                   overlay->configuration()->categoryOwnerId().value_or("") == owner;
        },
        OPEN_TURNS);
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

/// The cell of a theme in the themes picker once the picker is up, or null.
Ref<ThemesItemRenderer> ThemeCell(const std::string& id) {
    const auto picker = As<ThemesListPicker>(PopupManager::GetInstance()->GetCurrent());
    if (!picker || !picker->pIsLoaded || !picker->bar() || !picker->bar()->pItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : picker->bar()->pItemList->visibleItems()) {
        const Ref<ThemesItemRenderer> theme = As<ThemesItemRenderer>(cell);
        if (theme && theme->pTheme && theme->pTheme->Id == id) {
            return theme;
        }
    }
    return nullptr;
}

/// The world editor once its world stands, its editing state runs and no popup covers it.
Ref<ArenaCreatorScene> Editor() {
    const Ref<ArenaCreatorScene> scene = ArenaCreatorScene::current();
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() ||
        PopupManager::GetInstance()->GetCurrent()) {
        return nullptr;
    }
    return scene;
}

/// The greetings of a first visit close before the menus.
void CloseGreetings(ProgramWorld& world) {
    for (int32_t round = 0; round < 8 && PopupManager::GetInstance()->GetCurrent(); ++round) {
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button") &&
            !world.TapOn("close_button")) {
            break;
        }
        world.Turns(SETTLE_TURNS);
    }
}

/// Build, new world, the smallest size: the editor opens on a world that is its floor alone.
void StartANewWorld(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, OPEN_TURNS));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_world"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ThemeCell(BLANK_THEME)); }, OPEN_TURNS))
        << "the themes of a new world";
    world.Turns(SETTLE_TURNS);
    Save(world, "themes");
    world.TapOn(ThemeCell(BLANK_THEME));
    ASSERT_TRUE(WaitForOverlay(world, "arena_layout")) << "the world sizes";
    world.Turns(SETTLE_TURNS);
    Save(world, "sizes");
    ASSERT_TRUE(TapTile(world, SMALLEST_WORLD));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(Editor()); }, ScenarioSteps::SCENE_TURNS))
        << "the world editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    const Ref<ArenaCreatorScene> editor = Editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsContentEmpty());
    EXPECT_EQ(editor->pArenaVO->LayoutId.value_or(""), SMALLEST_WORLD);
    Save(world, "new_world");
}

/// The mode toggle leads from the easy mode, in which the player walks the own robot, to the advanced mode and its
/// editor camera, and back.
void SwitchModes(ProgramWorld& world) {
    const bool easy = Editor()->IsOnEasyMode();
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(world.TurnUntil([easy] { return Editor() && Editor()->IsOnEasyMode() != easy; }, OPEN_TURNS));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, easy ? "advanced" : "easy");
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(world.TurnUntil([easy] { return Editor() && Editor()->IsOnEasyMode() == easy; }, OPEN_TURNS));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, easy ? "easy" : "advanced");
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(CreatorsScenario, ANewPlayerOpensTheWorldEditor) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    StartANewWorld(world);
    SwitchModes(world);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(
        world.TurnUntil([&world] { return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady(); },
                        ScenarioSteps::SCENE_TURNS))
        << "back in the lobby";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
