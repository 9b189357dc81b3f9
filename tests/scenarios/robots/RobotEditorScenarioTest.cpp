// The robot editor in the real program against the real backend: a new player opens the build menu and starts a
// new robot. The simple editor shows: the player flips to the next chassis, body and weapon, lets the dice choose,
// puts a microchip into the robot's free skill slot from the shop, and saves; the robot gets its id from the backend
// and becomes the player's robot. In the advanced editor a block from the bar goes onto the robot's body and one
// undo takes it off. A further change is saved on the way out, when another screen takes the player
// away and the editor asks. Opened again from the build menu, the stored robot brings back the item bar it was saved
// with. Pictures in build/screens/creators-robot-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsPopup.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsSelectorPopup.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/voxel/formats/items/ItemSelectorParser.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Ronja";
constexpr const char* PASSWORD = "gears-and-more-7";
constexpr int32_t SETTLE_TURNS = 40;

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, "creators-robot-" + name);
}

/// The robot editor once its robot stands, its editing state runs and no popup covers it.
Ref<VehicleCreatorScene> Editor() {
    const Ref<VehicleCreatorScene> scene = VehicleCreatorScene::current();
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() ||
        PopupManager::GetInstance()->GetCurrent() || !scene->pMainUserRobot || !scene->pMainUserRobot->pChassis) {
        return nullptr;
    }
    return scene;
}

Ref<VehicleSimpleWeaponEditorDisplayer> Panel() {
    const Ref<VehicleCreatorScene> scene = Editor();
    const Ref<VehicleCreatorHUD> hud = scene ? scene->vehicleHud() : nullptr;
    return hud ? hud->pSimpleWeaponEditorDisplayer : nullptr;
}

/// Build, New robot: the editor opens in the simple editor on a new robot of the player's chassis.
void StartANewRobot(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_robot"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(Editor()); }, EDITOR_SCENE_WAIT)) << "the robot editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    const Ref<VehicleCreatorScene> editor = Editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->editingState()->pSimpleEditorMode) << "a new player starts in the simple editor";
    EXPECT_EQ(editor->robotRecord()->ContentId, UserContentValueObject::UNSAVED_CONTENT_ID);
    Save(world, "new");
}

/// The panel's arrows put the next chassis, body and weapon on the robot, and the dice a random robot; each change
/// leaves the robot to be saved, with nothing to undo.
void FlipThroughTheParts(ProgramWorld& world) {
    const Ref<VehicleSimpleWeaponEditorDisplayer> panel = Panel();
    ASSERT_TRUE(panel);
    const int32_t chassis = panel->chassisIndex();
    ASSERT_TRUE(world.TapOn("editor_action_chassis_next_button"));
    ASSERT_TRUE(world.TurnUntil([chassis] { return Panel() && Panel()->chassisIndex() != chassis; }, EDITOR_WAIT))
        << "the next chassis";
    world.Turns(SETTLE_TURNS);
    Save(world, "chassis");
    const int32_t body = Panel()->bodyIndex();
    ASSERT_TRUE(world.TapOn("editor_action_body_next_button"));
    ASSERT_TRUE(world.TurnUntil([body] { return Panel() && Panel()->bodyIndex() != body; }, EDITOR_WAIT))
        << "the next body";
    world.Turns(SETTLE_TURNS);
    const int32_t weapon = Panel()->weaponIndex();
    ASSERT_TRUE(world.TapOn("editor_action_weapon_next_button"));
    ASSERT_TRUE(world.TurnUntil([weapon] { return Panel() && Panel()->weaponIndex() != weapon; }, EDITOR_WAIT))
        << "the next weapon";
    world.Turns(SETTLE_TURNS);
    Save(world, "weapon");
    ASSERT_TRUE(world.TapOn("editor_action_randomize_button"));
    world.Turns(SETTLE_TURNS);
    Save(world, "random");
    const Ref<VehicleCreatorEditorState> editing = Editor()->editingState();
    EXPECT_TRUE(editing->IsSaveAvailable());
    EXPECT_FALSE(editing->CanUndo());
}

/// The shop's microchips show the robot's skill slots; the free one offers the skills, and Use puts the first one
/// that no slot holds into it, which leaves the robot to be saved.
void PutAChipIntoTheFreeSlot(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("simple_editor_shop_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_vehicle_shop")) << "the robot shop";
    world.Turns(SETTLE_TURNS);
    Save(world, "shop");
    ASSERT_TRUE(TapTile(world, "choice_overlay_vehicle_shop_microchips"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const auto slots = ShownPopup<VehicleCreatorPassiveSkillsPopup>();
            return slots && slots->GetFirstAvailableSlot();
        },
        EDITOR_WAIT))
        << "the skill slots";
    world.Turns(SETTLE_TURNS);
    Save(world, "skill_slots");
    // The guided tutorial points at the same slot.
    EXPECT_EQ(TutorialDisplayer().GetTarget("available_skill_slot"),
              Ref<DisplayObject>(ShownPopup<VehicleCreatorPassiveSkillsPopup>()->GetFirstAvailableSlot()));
    world.TapOn(Ref<DisplayObject>(ShownPopup<VehicleCreatorPassiveSkillsPopup>()->GetFirstAvailableSlot()));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const auto choice = ShownPopup<VehicleCreatorPassiveSkillsSelectorPopup>();
            return choice && choice->selectedItem();
        },
        EDITOR_WAIT))
        << "the skills on offer, one chosen";
    world.Turns(SETTLE_TURNS);
    // The guided tutorial points at the first skill on offer, which it selects.
    const auto offered =
        As<VehicleCreatorPassiveSkillsItemRenderer>(TutorialDisplayer().GetTarget("available_passive_skill"));
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->selected());
    EXPECT_EQ(offered->skill(), ShownPopup<VehicleCreatorPassiveSkillsSelectorPopup>()->selectedItem());
    world.Turns(SETTLE_TURNS);
    Save(world, "skills");
    const int32_t chosen = ShownPopup<VehicleCreatorPassiveSkillsSelectorPopup>()->selectedItem()->UniqueId;
    ASSERT_TRUE(world.TapOn("use_button"));
    ASSERT_TRUE(world.TurnUntil(
        [chosen] {
            const Ref<VehicleCreatorScene> scene = VehicleCreatorScene::current();
            const Ref<UserVehicleValueObject> robot = scene ? scene->robotRecord() : nullptr;
            return robot && robot->ParsedPassiveSkills && !robot->ParsedPassiveSkills->empty() &&
                   robot->ParsedPassiveSkills->front() == chosen;
        },
        EDITOR_WAIT))
        << "the chip in the first slot";
    world.Turns(SETTLE_TURNS);
    Save(world, "skill_chosen");
    ASSERT_TRUE(world.TapOn("close_button"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(Editor()); }, EDITOR_WAIT)) << "the slots closed";
    world.Turns(SETTLE_TURNS);
}

/// The save stores the robot: it gets its id from the backend, nothing is left to save.
void SaveTheRobot(ProgramWorld& world) {
    // The save goes on after the server's reply (the pictures, then the undo history emptied): it is over when the
    // state says so.
    auto done = std::make_shared<bool>(false);
    Editor()->editingState()->pSaveContentDone->add([done] { *done = true; });
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [done] {
            const Ref<VehicleCreatorScene> editor = Editor();
            return *done && editor && editor->robotRecord()->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !editor->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "the saved robot";
    world.Turns(SETTLE_TURNS);
    Save(world, "saved");
}

/// The bar's cell of a block, or null.
Ref<BaseItemSelectorItemRenderer> BlockCell() {
    const Ref<VehicleCreatorScene> editor = Editor();
    if (!editor || !editor->pItemSelector || !editor->pItemSelector->pItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : editor->pItemSelector->pItemList->visibleItems()) {
        const Ref<BaseItemSelectorItemRenderer> entry = As<BaseItemSelectorItemRenderer>(cell);
        if (entry && entry->entry() && As<BaseBlockCatalogItemValueObject>(entry->entry()->pData)) {
            return entry;
        }
    }
    return nullptr;
}

int32_t RobotBlocks() {
    const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
    const Ref<ChunkManager> chunks = editor ? editor->chunkManager() : nullptr;
    return chunks ? chunks->pTotalActiveVoxels : -1;
}

/// The mode toggle leads to the advanced editor, in which a block from the bar, tapped onto the robot standing in the
/// middle of the view, joins its body and one undo takes it off again; the toggle then leads back.
void BuildOnTheBodyInTheAdvancedEditor(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(world.TurnUntil([] { return Editor() && !Editor()->editingState()->pSimpleEditorMode; }, EDITOR_WAIT))
        << "the advanced editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, "advanced");
    ASSERT_TRUE(BlockCell()) << "a block in the bar";
    // A tap on the entry already in use opens its colour picker, which would take the next tap.
    if (!BlockCell()->selected()) {
        world.TapOn(BlockCell());
        world.Turns(SETTLE_TURNS);
    }
    const int32_t body = RobotBlocks();
    world.Tap(ProgramWorld::STAGE_WIDTH / 2.0, ProgramWorld::STAGE_HEIGHT / 2.0);
    ASSERT_TRUE(world.TurnUntil([body] { return RobotBlocks() == body + 1; }, EDITOR_WAIT)) << "a block on the body";
    world.Turns(SETTLE_TURNS);
    Save(world, "block");
    ASSERT_TRUE(world.TapOn("undo_tool_button"));
    ASSERT_TRUE(world.TurnUntil([body] { return RobotBlocks() == body; }, EDITOR_WAIT)) << "the undo";
    world.Turns(SETTLE_TURNS);
    Save(world, "undone");
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(world.TurnUntil([] { return Editor() && Editor()->editingState()->pSimpleEditorMode; }, EDITOR_WAIT))
        << "back in the simple editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
}

/// Another screen takes the player away with an unsaved change (as a creation's detail popup does when the player
/// joins a world): the editor asks, and "save" stores the robot before the way on is taken.
void SaveOnTheWayOut(ProgramWorld& world) {
    const int32_t chassis = Panel()->chassisIndex();
    ASSERT_TRUE(world.TapOn("editor_action_chassis_next_button"));
    // The panel announces the change once the new chassis stands.
    ASSERT_TRUE(world.TurnUntil(
        [chassis] {
            return Panel() && Panel()->chassisIndex() != chassis &&
                   Editor()->sceneContext()->hasAnyContentPendingToSave();
        },
        EDITOR_WAIT))
        << "the next chassis, to be saved";
    world.Turns(SETTLE_TURNS);
    const Ref<VehicleCreatorScene> editor = Editor();
    const int32_t version = editor->robotRecord()->ContentVersion;
    auto outcome = std::make_shared<int32_t>(0);
    editor->sceneContext()->SaveContentExternal([outcome] { *outcome = 1; },
                                                [outcome](const Ref<ServerError>&) { *outcome = -1; });
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([outcome] { return *outcome != 0; }, EDITOR_SCENE_WAIT)) << "the save";
    EXPECT_EQ(*outcome, 1) << "the robot is stored";
    EXPECT_EQ(VehicleCreatorScene::current()->robotRecord()->ContentVersion, version + 1);
    Save(world, "saved_on_the_way_out");
    // The detail popup goes on to the world; here the way on is the lobby.
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

bool BackInTheLobby(ProgramWorld& world) {
    return world.TurnUntil([&world] { return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady(); },
                           EDITOR_SCENE_WAIT);
}

/// The bar's block entries, in order.
std::vector<Ref<BaseItemSelectorItemData>> BarBlocks(const EditorBaseItemSelector& bar) {
    std::vector<Ref<BaseItemSelectorItemData>> blocks;
    for (const Ref<BaseItemSelectorItemData>& entry : bar.entries()) {
        if (As<BaseBlockCatalogItemValueObject>(entry->pData)) {
            blocks.push_back(entry);
        }
    }
    return blocks;
}

/// Build, Edit robot: the stored robot opens with the bar it was saved with, which a save makes of the blocks of
/// its body, the most used first and each in its colour. A bar on its defaults would hold the player's blocks in
/// their catalogue colours instead.
void ReopenTheStoredRobot(ProgramWorld& world) {
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_edit_robot"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(Editor()); }, EDITOR_SCENE_WAIT)) << "the robot editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    const Ref<VehicleCreatorScene> editor = Editor();
    ASSERT_TRUE(editor && editor->pItemSelector);
    EXPECT_NE(editor->robotRecord()->ContentId, UserContentValueObject::UNSAVED_CONTENT_ID) << "the stored robot";
    const std::optional<std::vector<Ref<BaseItemSelectorItemData>>> saved =
        ItemSelectorParser::FromByteArray(ItemSelectorParser::ToByteArray(nullptr, editor->chunkManager()));
    ASSERT_TRUE(saved && !saved->empty()) << "the body has blocks";
    const std::vector<Ref<BaseItemSelectorItemData>> shown = BarBlocks(*editor->pItemSelector);
    ASSERT_EQ(shown.size(), saved->size());
    for (size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index]->pData, (*saved)[index]->pData) << "block " << index;
        EXPECT_EQ(shown[index]->pColors, (*saved)[index]->pColors) << "block " << index;
    }
    const std::vector<Ref<BaseItemSelectorItemData>> entries = editor->pItemSelector->entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front()->pData, Ref<Object>(editor->pMainUserRobot->pChassisCatalogItem))
        << "a stored bar begins with the chassis";
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(world.TurnUntil([] { return Editor() && !Editor()->editingState()->pSimpleEditorMode; }, EDITOR_WAIT))
        << "the advanced editor, which shows the bar";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, "reopened_bar");
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(RobotEditorScenario, ANewPlayerBuildsARobot) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    StartANewRobot(world);
    FlipThroughTheParts(world);
    PutAChipIntoTheFreeSlot(world);
    SaveTheRobot(world);
    BuildOnTheBodyInTheAdvancedEditor(world);
    SaveOnTheWayOut(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, "lobby");
    ReopenTheStoredRobot(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
