// The guided tutorial's conditions on the editors: they read the running editor's undo queue, content, editing
// state, tools and their last change, item bar, small picker and view, and do not hold outside an editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/tools/ToolsSceneFixture.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

/// An editor scene without a world, whose content is empty until a test says otherwise.
class BareEditorScene final : public EditorScene {
public:
    BareEditorScene() : EditorScene(Value()) {}
    std::string sceneName() const override { return "bare_editor"; }
    bool IsContentEmpty() const override { return contentEmpty; }

    bool contentEmpty = true;
};

/// A step that can be undone.
class PlacedBlock final : public BaseEditorAction {};

/// A step that cannot be undone, such as a cleared world.
class ClearedWorld final : public BaseEditorAction {
public:
    bool canBeUndo() const override { return false; }
};

// The small picker test registers its layout under this name before it creates the strip, because
// PickerStrip asks for the same name as its resource.
constexpr const char* PICKER_LAYOUT = "tutorial_test_picker_json_sprite";

/// The HUD part that holds a small picker: a strip without cells, which opens and closes all the same.
class PickerStrip final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return std::string(PICKER_LAYOUT); }
};

// Builds fresh conditions on each call and validates once without starting reports, so it reads
// the state of this moment and needs no StopReport.
bool Holds(const char* key) {
    return TutorialConditions::CreateFromObject(std::string(key))->Validate();
}

class TutorialEditorConditionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The catalog parameters are global, so the old cap is kept for TearDown. It has to be
        // read before the next line overwrites it.
        savedCap = CatalogsModel::pGameParameters->pMaxEditorActionQueueSize;
        CatalogsModel::pGameParameters->pMaxEditorActionQueueSize = 10;
        scene = New<BareEditorScene>();
        // The conditions reach the editor through the scene manager, so a scene that is not set
        // here would count as no editor at all.
        SceneManager::GetInstance()->pCurrentScene = scene;
    }
    void TearDown() override {
        SceneManager::GetInstance()->pCurrentScene = nullptr;
        scene->pActionsQueue->Dispose();
        CatalogsModel::pGameParameters->pMaxEditorActionQueueSize = savedCap;
    }

    /// Queues a new step, stamped one millisecond after the last.
    template <class Step>
    void Queue() {
        // The first step is stamped 1001 and the second 1002, so no two steps of a test share a
        // time.
        DeltaTime::pLastTime = ++time;
        scene->pActionsQueue->Enqueue(New<Step>());
    }

    Ref<BareEditorScene> scene;
    int32_t savedCap = 0;
    double time = 1000;
};

TEST_F(TutorialEditorConditionsTest, TheQueueConditionsFollowStepsUndoAndSave) {
    EXPECT_FALSE(Holds("non_empty_actions")) << "a fresh editor has no steps";
    EXPECT_FALSE(Holds("unsaved_actions"));

    Queue<PlacedBlock>();
    EXPECT_TRUE(Holds("non_empty_actions"));
    EXPECT_TRUE(Holds("unsaved_actions"));

    // Marks the queue as saved without removing steps, which is why the two conditions part ways
    // here: the step can still be undone, yet nothing is left to save.
    scene->pActionsQueue->UpdateSaveAction();
    EXPECT_TRUE(Holds("non_empty_actions")) << "a saved step can still be undone";
    EXPECT_FALSE(Holds("unsaved_actions"));

    Queue<PlacedBlock>();
    EXPECT_TRUE(Holds("unsaved_actions"));
    // Two undos for two steps, the first of which had been saved. A save does not limit how far
    // back undo goes.
    scene->pActionsQueue->Undo();
    scene->pActionsQueue->Undo();
    EXPECT_FALSE(Holds("non_empty_actions")) << "every step undone";

    // The earlier steps are undone, so this one alone decides. It cannot be undone but has not
    // been saved either, and the two conditions give opposite answers.
    Queue<ClearedWorld>();
    EXPECT_FALSE(Holds("non_empty_actions")) << "a step that cannot be undone leaves nothing to undo";
    EXPECT_TRUE(Holds("unsaved_actions")) << "but it is not saved";
}

TEST_F(TutorialEditorConditionsTest, NonEmptyContentAsksTheEditor) {
    EXPECT_FALSE(Holds("non_empty_content"));
    scene->contentEmpty = false;
    EXPECT_TRUE(Holds("non_empty_content"));
}

TEST_F(TutorialEditorConditionsTest, TheChangeHudConditionFollowsTheChangeButtons) {
    EXPECT_FALSE(Holds("change_hud_visible")) << "an editor without its HUD";
    // The HUD, its displayer and the displayer's container are added one at a time. The condition
    // has to answer false at each missing link instead of following a null reference.
    scene->pHud = New<BaseEditorHUD>(scene);
    scene->pHud->pChangeDisplayer = New<EditorChangeActionsDisplayer>(nullptr);
    EXPECT_FALSE(Holds("change_hud_visible")) << "a HUD without the change buttons' row";
    scene->pHud->pChangeDisplayer->pContainer = New<Sprite>();
    scene->pHud->pChangeDisplayer->ShowForSelectTool();
    EXPECT_TRUE(Holds("change_hud_visible"));
    scene->pHud->pChangeDisplayer->Hide();
    EXPECT_FALSE(Holds("change_hud_visible"));
}

TEST_F(TutorialEditorConditionsTest, OutsideAnEditorNoneHolds) {
    // With content and an unsaved step that can be undone, the three conditions would hold in an
    // editor, so the false answers below come from the missing scene alone.
    scene->contentEmpty = false;
    Queue<PlacedBlock>();
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    for (const char* key : {"non_empty_actions", "unsaved_actions", "non_empty_content"}) {
        EXPECT_FALSE(Holds(key)) << key;
    }
}

TEST(TutorialRobotConditionTest, AMicrochipFitsWhileTheRobotUsesFewerSlotsThanTheLevelOpens) {
    GameModels::Create();
    const Ref<UserModel>& user = GameModels::pUser;
    auto robot = New<UserVehicleValueObject>();
    user->Session->Vehicle->setSelected(robot);
    // A 0 marks an empty slot, so {4, 0} is one chip. The condition compares the chips with the
    // level's slots: 1 of 2 leaves room, 2 of 2 does not, and 2 of 3 does again, although the list
    // still has just two entries.
    robot->ParsedPassiveSkills = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4, 0});
    EXPECT_FALSE(Holds("can_add_microchip")) << "the level's slots are not known yet";

    user->Progression->CatalogItem = New<UserLevelCatalogItemValueObject>();
    user->Progression->CatalogItem->AvailablePassiveSkillSlots = 2;
    EXPECT_TRUE(Holds("can_add_microchip")) << "one chip in two slots";
    (*robot->ParsedPassiveSkills)[1] = 7;
    EXPECT_FALSE(Holds("can_add_microchip")) << "both slots hold a chip";
    user->Progression->CatalogItem->AvailablePassiveSkillSlots = 3;
    EXPECT_TRUE(Holds("can_add_microchip")) << "a new level opened a third slot";

    // The models are static, so the robot and the level are taken out again before another test
    // can read them.
    user->Session->Vehicle->Clean();
    user->Progression->CatalogItem = nullptr;
}

/// The world editor's tools in an editing state on a meadow, with stone selected in the item bar.
class TutorialToolConditionsTest : public ToolsSceneFixture {
protected:
    // The conditions name blocks by catalog id while the fixture works with tile numbers. The
    // lookup result is dereferenced directly, so the tile must be in the catalog.
    static std::string BlockId(int32_t tile) {
        return CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)->Id;
    }
};

TEST_F(TutorialToolConditionsTest, TheCurrentToolAndTheToolsAtHandAreTheEditingStates) {
    EXPECT_TRUE(Holds("edit_mode"));
    choose(BaseEditorState::TOOL_REMOVE);
    EXPECT_TRUE(Holds("current_tool:tool_remove"));
    EXPECT_FALSE(Holds("current_tool:tool_add"));
    EXPECT_FALSE(Holds("current_tool:no_such_tool"));

    EXPECT_TRUE(Holds("tool_available:tool_delete_all")) << "the meadow has blocks to delete";
    EXPECT_FALSE(Holds("tool_available:tool_flip")) << "the world editor has no flip tool";
    EXPECT_FALSE(Holds("tool_available:no_such_tool"));

    // Without a state there is neither a current tool nor a set of tools to search, so even the
    // remove tool chosen above stops matching. The state is put back at the end for the fixture.
    scene->pStateManager->pCurrentState = nullptr;
    EXPECT_FALSE(Holds("edit_mode")) << "no editing state, as while the editor takes its pictures";
    EXPECT_FALSE(Holds("current_tool:tool_remove"));
    EXPECT_FALSE(Holds("tool_available:tool_delete_all"));
    scene->pStateManager->pCurrentState = state;
}

// A hint that holds while a tool is in hand hides as soon as the player takes up another one.
TEST_F(TutorialToolConditionsTest, TheCurrentToolReportsEachToolChange) {
    choose(BaseEditorState::TOOL_ADD);
    int32_t reports = 0;
    const Ref<TutorialConditions> adding = TutorialConditions::CreateFromObject(std::string("current_tool:tool_add"));
    // Returns whether the condition holds now and starts listening. That first answer is not
    // itself a report, so the count is still 0 afterwards.
    EXPECT_TRUE(adding->ValidateAndReport(Callback<void()>([&reports] { ++reports; })));

    choose(BaseEditorState::TOOL_REMOVE);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(adding->Validate());
    // A report tells that something changed, not which way: it comes when the condition turns
    // false and again when it turns true, so the listener has to call Validate to learn the
    // result.
    choose(BaseEditorState::TOOL_ADD);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(adding->Validate());

    adding->StopReport();
    choose(BaseEditorState::TOOL_REMOVE);
    EXPECT_EQ(reports, 2) << "no reports once stopped";
}

// The small picker opens above the item bar, in the lower part of the screen where the editor's hints speak: they
// wait while it is open, and hear it open and close.
TEST_F(TutorialToolConditionsTest, NoPopupsWaitsWhileTheSmallPickerIsOpen) {
    ResourceManager::GetInstance()
        ->AddDynamicResource(PICKER_LAYOUT, std::nullopt, "json")
        ->setContent(ParseJson(R"({"children": [{"type": "container", "name": "small_picker", "children": [
            {"type": "list", "name": "small_picker_actions_list", "horizontal": true, "children": []}]}]})")
                         .value());
    const auto strip = New<PickerStrip>();
    scene->pHud = New<BaseEditorHUD>(scene);
    const auto picker = New<GenericPickerSmall>(strip);
    // The condition finds the picker through the HUD of the current scene, so it is hooked up
    // before the reports start. Otherwise there would be no picker to listen to.
    scene->pHud->pColorPickerSmallDisplayer = picker;
    const Ref<TutorialConditions> noPopups = TutorialConditions::CreateFromObject(std::string("no_popups"));
    int32_t reports = 0;
    EXPECT_TRUE(noPopups->ValidateAndReport(Callback<void()>([&reports] { ++reports; }))) << "the picker closed";

    picker->Show();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(noPopups->Validate()) << "the picker open";
    picker->Hide();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(noPopups->Validate()) << "the picker closed again";

    noPopups->StopReport();
    picker->Show();
    EXPECT_EQ(reports, 2) << "no reports once stopped";
    // The picker works on the strip, so it is disposed first. Then the scene lets go of the HUD,
    // which still refers to the disposed picker.
    picker->Dispose();
    strip->Dispose();
    scene->pHud = nullptr;
}

TEST_F(TutorialToolConditionsTest, TheItemBarConditionsReadTheSelectedEntryAndTheOthers) {
    const std::string stone = BlockId(STONE_BLOCK);
    const std::string grass = BlockId(GRASS_BLOCK);
    struct Case {
        std::string conditions;
        bool holdsWithStoneAlone;
        bool holdsWithGrassAdded;
    };
    // item_non_selected with an id needs an entry that is in the bar but not selected. Stone alone
    // gives false for both ids: stone is selected, and grass is not in the bar. Once grass is
    // added and selected, stone is the entry that satisfies it.
    const Case cases[] = {
        {"item_selected", true, true},
        {"item_selected:" + stone, true, false},
        {"item_selected:" + grass, false, true},
        {"item_non_selected", false, true},
        {"item_non_selected:" + stone, false, true},
        {"item_non_selected:" + grass, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Holds(c.conditions.c_str()), c.holdsWithStoneAlone) << c.conditions << ", stone alone";
    }
    select(GRASS_BLOCK);
    for (const Case& c : cases) {
        EXPECT_EQ(Holds(c.conditions.c_str()), c.holdsWithGrassAdded) << c.conditions << ", grass selected";
    }
}

TEST_F(TutorialToolConditionsTest, AToolChangeIsToldByItsTargetAlsoWhenAOneShotToolRanAndLeftTheCurrentOne) {
    int32_t reports = 0;
    const Ref<TutorialConditions> toRemove =
        TutorialConditions::CreateFromObject(std::string("change_tool:tool_remove"));
    EXPECT_FALSE(toRemove->ValidateAndReport(Callback<void()>([&reports] { ++reports; })));

    choose(BaseEditorState::TOOL_REMOVE);
    EXPECT_EQ(reports, 1) << "the change is reported";
    EXPECT_TRUE(toRemove->Validate());
    EXPECT_FALSE(Holds("change_tool:tool_add"));
    EXPECT_FALSE(Holds("change_tool:no_such_tool"));

    // Delete all runs at once, after its question, and the remove tool stays the current one.
    state->ChangeTool(state->pToolsInstancesPerUniqueId[BaseEditorState::TOOL_DELETE_ALL]);
    PopupManager::GetInstance()->RemoveAll(true);
    EXPECT_TRUE(Holds("change_tool:tool_delete_all"));
    EXPECT_TRUE(Holds("current_tool:tool_remove"));
    EXPECT_FALSE(toRemove->Validate());
    EXPECT_EQ(reports, 2);

    toRemove->StopReport();
    choose(BaseEditorState::TOOL_REMOVE);
    EXPECT_EQ(reports, 2) << "no reports once stopped";
    // StopReport ends the reports but not the reading: Validate still sees the latest change.
    EXPECT_TRUE(toRemove->Validate());
}

/// The world editor's policy with the meadow's grass kept as well as its dirt, so that only what is built on it
/// can be erased.
class GrassKeptContext final : public ArenaCreatorSceneContext {
public:
    using ArenaCreatorSceneContext::ArenaCreatorSceneContext;
    // The meadow's surface lies at height 1, so keeping the layers up to 1 leaves blocks from
    // height 2 upwards as erasable content.
    int32_t GetMinimumHeightVoxel() const override { return 1; }
};

class TutorialViewConditionTest : public TutorialToolConditionsTest {
protected:
    /// The camera where `aimCamera` puts it, looking at the sky above the meadow instead.
    void lookAtTheSky() {
        // The camera stays where it is and turns towards a point 400 up and 100 further in z,
        // steep enough to leave the meadow out of view. The frame at the end lets the new
        // direction take effect before a condition is read.
        Vec3 at;
        scene->pCamera->getPosition(at, false);
        scene->pCamera->lookAt(at.x, at.y + 400, at.z + 100);
        world.frame();
    }
};

TEST_F(TutorialViewConditionTest, ErasableContentCountsWhatTheCameraSeesAboveTheKeptLayers) {
    aimCamera();
    EXPECT_TRUE(Holds("erasable_content_on_view")) << "the meadow's grass can be erased";
    lookAtTheSky();
    EXPECT_FALSE(Holds("erasable_content_on_view")) << "nothing of the meadow in view";

    // The policy is exchanged and the camera goes back to the first view. The same grass that
    // counted before now falls into the kept layers.
    scene->setContext(New<GrassKeptContext>(scene));
    aimCamera();
    EXPECT_FALSE(Holds("erasable_content_on_view")) << "the meadow holds nothing above the kept layers";
    choose(BaseEditorState::TOOL_ADD);
    // Taps the surface block at height 1, and the stone lands on top of it at height 2, just above
    // the kept layers.
    tap(10, 1, 12);
    ASSERT_EQ(tile(10, 2, 12), STONE_BLOCK);
    EXPECT_TRUE(Holds("erasable_content_on_view")) << "a stone on the grass";
}

TEST_F(TutorialViewConditionTest, ErasableContentReportsWhenTheViewTurnsAwayAndBack) {
    aimCamera();
    int32_t reports = 0;
    const Ref<TutorialConditions> onView =
        TutorialConditions::CreateFromObject(std::string("erasable_content_on_view"));
    EXPECT_TRUE(onView->ValidateAndReport(Callback<void()>([&reports] { ++reports; })));
    world.frames(3);
    EXPECT_EQ(reports, 0) << "nothing changed";
    lookAtTheSky();
    // lookAtTheSky has already run one frame, so the change has three frames to show up. A count
    // of exactly 1 also proves that it is reported once and not repeated while the view stays
    // turned away.
    world.frames(2);
    EXPECT_EQ(reports, 1);
    aimCamera();
    world.frames(2);
    EXPECT_EQ(reports, 2);
    onView->StopReport();
    lookAtTheSky();
    world.frames(2);
    EXPECT_EQ(reports, 2) << "no reports once stopped";
}

}  // namespace
}  // namespace tl::test
