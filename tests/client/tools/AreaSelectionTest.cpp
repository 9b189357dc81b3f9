// The area selection of the editors through the real picker: the cube follows taps and the vertical control, delete
// empties the area as one step, copy offers the blocks beside the area and cut where they came from, and the add
// tool's confirmation stamps them as a step that a co-editor replays from its bytes.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/SelectPrefabTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"

namespace tl {
namespace {

class AreaSelectionTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("mesh");
        // A little tower on the meadow: two blocks side by side and one on top.
        choose(test::ToolsEditingState::TOOL_ADD);
        tap(9, 1, 9);
        tap(10, 1, 9);
        tap(9, 2, 9);
        ASSERT_EQ(tile(9, 3, 9), test::STONE_BLOCK);
        choose(test::ToolsEditingState::TOOL_AREA_SELECTION);
        area = As<SelectPrefabTool>(state->currentTool());
        ASSERT_TRUE(area) << "the tools grid chooses the area selection";
        EXPECT_TRUE(area->shown());
        // The area's corner on the tower's lowest layer, above the meadow.
        tap(8, 1, 8);
        slide(*area, 1);
        ASSERT_EQ(area->cornerX(), 8);
        ASSERT_EQ(area->cornerY(), 2) << "one step of the vertical control raises the area a layer";
        ASSERT_EQ(area->cornerZ(), 8);
    }

    /// A press on the vertical control slid by whole steps, up positive.
    static void slide(BaseAddMovementEditorTool& tool, int32_t steps) {
        const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
        const double threshold = BaseAddMovementEditorTool::MOVE_Y_THRESHOLD * (screen ? screen->scale.min : 1);
        tool.OnVerticalMoveStarted();
        tool.OnVerticalMoveChanged(0, 1000);
        tool.OnVerticalMoveChanged(0, 1000 - steps * threshold);
        tool.OnVerticalMoveReleased();
    }

    /// The add tool's prefab tool, once the handed-over prefab has been offered.
    Ref<BaseAddPrefabEditorTool> offered() {
        world.frames(3);
        const auto wrapper = As<AddWrapperBaseEditorTool>(state->currentTool());
        return wrapper ? As<BaseAddPrefabEditorTool>(wrapper->tool()) : nullptr;
    }

    int32_t towerBlocks(int32_t dx, int32_t dy, int32_t dz) {
        return (tile(9 + dx, 2 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0) +
               (tile(10 + dx, 2 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0) +
               (tile(9 + dx, 3 + dy, 9 + dz) == test::STONE_BLOCK ? 1 : 0);
    }

    Ref<SelectPrefabTool> area;
};

TEST_F(AreaSelectionTest, DeleteEmptiesTheAreaAboveTheMeadowAsOneStepThatUndoBringsBack) {
    const int32_t before = queue()->lastActionIndex();
    area->OnDeleteButton();
    EXPECT_EQ(towerBlocks(0, 0, 0), 0);
    EXPECT_EQ(tile(9, 1, 9), test::GRASS_BLOCK) << "the meadow below the area stays";
    EXPECT_EQ(queue()->lastActionIndex(), before + 1);
    EXPECT_TRUE(area->shown()) << "the selection stays";
    state->DoUndo();
    EXPECT_EQ(towerBlocks(0, 0, 0), 3);
}

TEST_F(AreaSelectionTest, CopyOffersTheBlocksBesideTheAreaAndTheConfirmationStampsThem) {
    picture("area-selected");
    area->OnCopyButton();
    const Ref<BaseAddPrefabEditorTool> placer = offered();
    ASSERT_TRUE(placer) << "the copy goes to the add tool";
    ASSERT_TRUE(placer->showing());
    EXPECT_EQ(towerBlocks(0, 0, 0), 3) << "copying keeps the source";
    picture("area-copy-offered");
    placer->OnConfirmButton();
    EXPECT_EQ(towerBlocks(2, 2, 2), 3) << "the copy stands two cells further on every axis";
    picture("area-copy-placed");

    const auto step = As<PrefabAddEditorAction>(queue()->GetLast());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->type(), BaseEditorAction::TYPE_ADD_TEMPORARY_PREFAB_AREA);
    const std::optional<Bytes> bytes = step->toByteArray();
    ASSERT_TRUE(bytes);
    state->DoUndo();
    EXPECT_EQ(towerBlocks(2, 2, 2), 0);
    const Ref<BaseEditorAction> replay =
        EditorActionReader::Read(*bytes, EditorActionReadContext::Of(&chunks()), GameModels::pUser->ActorId + 1);
    ASSERT_TRUE(replay) << "the step carries the blocks themselves";
    replay->Execute();
    EXPECT_EQ(towerBlocks(2, 2, 2), 3);
}

TEST_F(AreaSelectionTest, CutEmptiesTheAreaAndOffersTheBlocksWhereTheyCameFrom) {
    area->OnCutButton();
    EXPECT_EQ(towerBlocks(0, 0, 0), 0);
    const Ref<BaseAddPrefabEditorTool> placer = offered();
    ASSERT_TRUE(placer);
    ASSERT_TRUE(placer->showing());
    // Moved three layers up before it goes down.
    slide(*placer, 3);
    placer->OnConfirmButton();
    EXPECT_EQ(towerBlocks(0, 3, 0), 3);
    EXPECT_TRUE(As<DeletePrefabAreaAction>(queue()->actions()[static_cast<size_t>(queue()->lastActionIndex() - 2)]));
}

TEST_F(AreaSelectionTest, CopyingAnAreaWithoutBlocksDoesNothing) {
    tap(20, 1, 20);
    slide(*area, 1);
    const int32_t before = queue()->lastActionIndex();
    area->OnCopyButton();
    area->OnCutButton();
    world.frames(3);
    EXPECT_EQ(state->currentTool(), Ref<BaseEditorTool>(area)) << "the tool stays";
    EXPECT_EQ(queue()->lastActionIndex(), before);
}

}  // namespace
}  // namespace tl
