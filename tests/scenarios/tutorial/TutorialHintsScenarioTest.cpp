// The guided tutorial's hints in the real program against the real backend, where they point at the editors' and
// the browser's own controls. In a new player's first world the hint of the first block is followed by the brush's,
// which a tap on the brush button ends, and by the shop's, which hands on to the blocks tile of the shop that its
// button opens; the tile ends it. The target of the colour picker opens the selected block's. Back in a later session,
// with the plaza's own hints done, the robots browser shows the hint of its newest robots on the tab that a tap on it
// ends. The backend keeps each completed step. Pictures in build/screens/intro-tutorial-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/ui/browser/views/BrowserTopCategoryItemRenderer.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Ilka";
constexpr const char* PASSWORD = "hints-for-me-4";
constexpr int32_t SETTLE_TURNS = 40;
/// A point of the stage beside the own robot in the easy mode's view, where a block goes.
constexpr double EASY_SPOT_X = 300;
constexpr double EASY_SPOT_Y = 560;

constexpr const char* FIRST_BLOCK = "tutorial_world_editor";
constexpr const char* BRUSH = "tutorial_world_editor_brush";
constexpr const char* SHOP = "tutorial_world_editor_shop";
constexpr const char* SHOP_BLOCKS = "tutorial_world_editor_shop_blocks";
constexpr const char* NEWEST_ROBOTS = "tutorial_browser_new_robots";
/// The plaza's hints that a player who has played before has done: the keys, the jump, the quests.
constexpr const char* PLAZA_HINTS[] = {"tutorial_lobby_welcome", "tutorial_lobby_jump", "tutorial_lobby_quests"};
constexpr const char* NEWEST_TAB_ID = "browser_robots_new";
constexpr const char* CLOSE_BUTTON = "close_button";
/// Where a tap lands on a popup's blocker, below the popup and clear of the activity bar along the top.
constexpr double BESIDE_A_POPUP_FROM_BOTTOM = 12;
constexpr int32_t MAX_POPUPS = 4;
constexpr std::chrono::milliseconds CLOSE_WAIT{5000};

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, "intro-tutorial-" + name);
}

int32_t UniqueIdOf(const std::string& step) {
    const Ref<TutorialCatalogItemValueObject> record = CatalogsModel::pTutorialCatalog->GetValueObject(step);
    return record ? record->UniqueId : -1;
}

/// Whether the hint of that step is on screen.
bool HintShown(const std::string& step) {
    const Ref<TutorialManager>& manager = TutorialManager::GetInstance();
    return manager->currentStep() && manager->currentStep()->Id == step && manager->currentShown();
}

/// Waits for the hint of that step on screen, its bubble faded in.
bool WaitForHint(ProgramWorld& world, const std::string& step) {
    if (!world.TurnUntil([&step] { return HintShown(step); }, EDITOR_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return HintShown(step);
}

/// Whether the player has completed that step and no hint of it is current any more.
bool Completed(const std::string& step) {
    const Ref<TutorialManager>& manager = TutorialManager::GetInstance();
    const bool current = manager->currentStep() && manager->currentStep()->Id == step;
    return !current && manager->IsStepCompleted(step);
}

/// The hint's pointer lies on the layer over the middle of what it points at.
void ExpectPointerOn(const Ref<DisplayObject>& target) {
    ASSERT_TRUE(target) << "the hint's target";
    const Ref<TutorialPointerBase>& pointer = TutorialManager::GetInstance()->displayer()->pointer();
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->parent()) << "the pointer is shown";
    EXPECT_EQ(pointer->pTarget.lock(), target);
    const Point tip = pointer->localToGlobal(Point{0, 0});
    const Rectangle bounds = target->getBounds(nullptr);
    EXPECT_NEAR(tip.x, bounds.x + bounds.width / 2, 1) << "the pointer follows the middle of its target";
    EXPECT_NEAR(tip.y, bounds.y + bounds.height / 2, 1);
}

Ref<ChoiceOverlayBasePopup> WorldShop() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() &&
                   overlay->configuration()->categoryOwnerId().value_or("") == "choice_world_shop"
               ? overlay
               : nullptr;
}

/// The first hint of a new world asks for a block; once it is down, the brush's hint points at the brush button,
/// which a tap ends with a change of the brush's size.
void TheBrushHint(ProgramWorld& world) {
    ASSERT_TRUE(WaitForHint(world, FIRST_BLOCK)) << "the first block's hint";
    BuildABlockNear(world, EASY_SPOT_X, EASY_SPOT_Y);
    EXPECT_TRUE(world.TurnUntil([] { return Completed(FIRST_BLOCK); }, EDITOR_WAIT)) << "the block ends its hint";

    ASSERT_TRUE(WaitForHint(world, BRUSH)) << "the brush's hint";
    const Ref<BaseEditorHUD> hud = WorldEditor()->pHud;
    ExpectPointerOn(hud->pBrushButton);
    Save(world, "1-brush");
    const Ref<ArenaCreatorBaseState> editing = WorldEditor()->editingState();
    const Ref<EditorToolConfig> brush = editing->CurrentConfig();
    ASSERT_TRUE(world.TapOn("selected_brush_button"));
    ASSERT_TRUE(world.TurnUntil([] { return Completed(BRUSH); }, EDITOR_WAIT)) << "the tap ends the brush's hint";
    EXPECT_NE(editing->CurrentConfig(), brush) << "the tap changed the brush";
    Save(world, "2-brush-done");
}

/// The shop's hint points at the item bar's shop button; the tap on it opens the shop and hands on to its blocks
/// tile, whose tap ends the chain.
void TheShopHints(ProgramWorld& world) {
    ASSERT_TRUE(WaitForHint(world, SHOP)) << "the shop's hint";
    const Ref<EditorBaseItemSelector> bar = WorldEditor()->pItemSelector;
    ExpectPointerOn(bar->pShopButton);
    Save(world, "3-shop-button");
    world.TapOn(Ref<DisplayObject>(bar->pShopButton));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(WorldShop()); }, EDITOR_WAIT)) << "the world's shop";
    ASSERT_TRUE(WaitForHint(world, SHOP_BLOCKS)) << "the shop's button hands on to its blocks tile";
    EXPECT_TRUE(TutorialManager::GetInstance()->IsStepCompleted(SHOP));
    ExpectPointerOn(Ref<DisplayObject>(WorldShop()->GetItemRendererOption("choice_overlay_world_shop_blocks")));
    Save(world, "4-shop-blocks");
    ASSERT_TRUE(TapTile(world, "choice_overlay_world_shop_blocks"));
    EXPECT_TRUE(world.TurnUntil([] { return Completed(SHOP_BLOCKS); }, EDITOR_WAIT)) << "the blocks tile ends it";
    // The tile opens the blocks' browser, over which no hint of the world editor is left to show.
    EXPECT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent())); }, EDITOR_WAIT))
        << "the blocks' browser";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(TutorialManager::GetInstance()->currentStep());
    Save(world, "5-blocks-browser");
}

/// Closes the popups over the world editor: the browser by its close button, the menu that it came from by a tap on
/// the blocker at the foot of the stage.
void CloseThePopups(ProgramWorld& world) {
    for (int32_t popup = 0; popup < MAX_POPUPS && !WorldEditor(); ++popup) {
        world.Turns(SETTLE_TURNS);
        if (world.FindShown(CLOSE_BUTTON)) {
            world.TapOn(CLOSE_BUTTON);
        } else {
            world.Tap(ProgramWorld::STAGE_WIDTH / 2.0, ProgramWorld::STAGE_HEIGHT - BESIDE_A_POPUP_FROM_BOTTOM);
        }
        world.TurnUntil([] { return static_cast<bool>(WorldEditor()); }, CLOSE_WAIT);
    }
}

/// The target of the colour picker opens the picker of the item bar's selected block, a block of one colour the
/// full picker, of several the small one, which it places beside the block.
void TheColourPickerTarget(ProgramWorld& world) {
    CloseThePopups(world);
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor) << "no popup over the editor";
    const Ref<GenericPickerSmall> small = editor->pHud->pColorPickerSmallDisplayer;
    ASSERT_TRUE(small && !small->pEnabled);
    const Ref<BaseItemSelectorItemData> selected = editor->pItemSelector->selectedItem();
    ASSERT_TRUE(selected && As<BaseBlockCatalogItemValueObject>(selected->pData)) << "a block in hand";
    EXPECT_EQ(TutorialDisplayer().GetTarget("item_selector.color_picker"), small->container());
    EXPECT_TRUE(world.TurnUntil(
        [&small] {
            const auto full = As<ColorPickerPopup>(PopupManager::GetInstance()->GetCurrent());
            return (full && full->pIsLoaded) || small->IsVisible();
        },
        EDITOR_WAIT))
        << "the selected block's colour picker";
    world.Turns(SETTLE_TURNS);
    Save(world, "8-colour-picker");
}

/// The robots browser opens on its best robots; the hint points at the tab of the newest, which a tap ends.
void TheNewestRobotsHint(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownBrowser()); }, EDITOR_WAIT)) << "the robots";
    ASSERT_TRUE(WaitForHint(world, NEWEST_ROBOTS)) << "the newest robots' hint";
    const Ref<DisplayObject> tab = TutorialDisplayer().GetTarget("content_browser_tab:KT_BROWSER_TAB_NEW");
    ExpectPointerOn(tab);
    const auto newest = As<BrowserTopCategoryItemRenderer>(tab);
    ASSERT_TRUE(newest && newest->pCategoryItem);
    EXPECT_EQ(newest->pCategoryItem->Id, NEWEST_TAB_ID);
    Save(world, "6-newest-robots");
    world.TapOn(tab);
    ASSERT_TRUE(world.TurnUntil([] { return Completed(NEWEST_ROBOTS); }, EDITOR_WAIT)) << "the tab ends the hint";
    world.Turns(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser && browser->pLastCategory);
    EXPECT_EQ(browser->pLastCategory->Id, NEWEST_TAB_ID) << "the newest robots show";
    Save(world, "7-newest-robots-open");
}

TEST(TutorialHintsScenario, HintsPointAtTheBrushTheShopAndTheBrowsersTab) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    KeepTheHintsUntilTheirActions();
    StartANewWorld(world, "intro-tutorial-0");
    TheBrushHint(world);
    TheShopHints(world);
    TheColourPickerTarget(world);
    ASSERT_TRUE(ScenarioSteps::GoBackToTheLobby(world));
    for (const char* step : {FIRST_BLOCK, BRUSH, SHOP, SHOP_BLOCKS}) {
        EXPECT_TRUE(world.TurnUntil([&] { return world.backend().HasTutorialStep(PLAYER, UniqueIdOf(step)); },
                                    EDITOR_SCENE_WAIT))
            << step << " is stored, sent on the way out of the editor";
    }

    // A later session of a player who has done the plaza's hints.
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    for (const char* step : PLAZA_HINTS) {
        if (!world.backend().HasTutorialStep(PLAYER, UniqueIdOf(step))) {
            world.backend().CompleteTutorialStep(PLAYER, UniqueIdOf(step));
        }
    }
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    KeepTheHintsUntilTheirActions();
    TheNewestRobotsHint(world);
    EXPECT_TRUE(world.TurnUntil([&] { return world.backend().HasTutorialStep(PLAYER, UniqueIdOf(NEWEST_ROBOTS)); },
                                EDITOR_SCENE_WAIT));
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
