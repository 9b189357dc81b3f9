// The world editor's tools in an editor scene on a real world, chosen by key or from the tools grid's callback and
// driven by taps and drags through the real picker's ray picks: each changes the cells it should, as one undo step
// where the tool says so, and leaves a picture in build/screens/tools-*.png.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/BaseExecutableTool.h"
#include "client/game/components/voxel/editor/tools/deleteall/BaseDeleteAllEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveEditorTool.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "platform/stage/KeyCode.h"

namespace tl {
namespace {

constexpr uint32_t TAPPED_RED = 0xFF3030;
constexpr uint32_t TAPPED_BLUE = 0x3050FF;
/// A blue of the colour picker's palette.
constexpr uint32_t PALETTE_BLUE = 0x1B75BB;

class ToolsByPickerTest : public test::ToolsSceneFixture {
protected:
    /// A key pressed and let go over a frame, as the player types it.
    void press(uint32_t keyCode) {
        world.key(keyCode, true);
        world.frame();
        world.key(keyCode, false);
        world.frames(3);
        aimCamera();
    }
    int32_t color(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelColorCaseInTile(x, y, z); }
    int32_t count(int32_t y, int32_t tileId) {
        int32_t found = 0;
        for (int32_t x = 0; x < 32; ++x) {
            for (int32_t z = 0; z < 32; ++z) {
                found += tile(x, y, z) == tileId ? 1 : 0;
            }
        }
        return found;
    }
};

TEST_F(ToolsByPickerTest, TheAddKeyPlacesABlockOnTheTappedFaceAndUndoTakesItAway) {
    press('1');
    ASSERT_EQ(state->currentTool(), state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_ADD]);
    tap(10, 1, 12);
    EXPECT_EQ(tile(10, 2, 12), test::STONE_BLOCK);
    EXPECT_EQ(queue()->lastActionIndex(), 1);
    tap(10, 2, 12);
    EXPECT_EQ(tile(10, 3, 12), test::STONE_BLOCK) << "a tap on the new block's top stacks on it";
    picture("add");
    state->DoUndo();
    state->DoUndo();
    EXPECT_EQ(tile(10, 2, 12), 0);
    EXPECT_EQ(tile(10, 3, 12), 0);
}

TEST_F(ToolsByPickerTest, ADragOfTheRemoveToolTakesFiveBlocksAndOneUndoBringsThemBack) {
    const Bytes before = ChunkParser::Export(chunks());
    press('2');
    ASSERT_EQ(state->currentTool(), state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_REMOVE]);
    // The press picks the first cell; every move removes the cell under it.
    drag({{8, 1, 10}, {9, 1, 10}, {10, 1, 10}, {11, 1, 10}, {12, 1, 10}, {13, 1, 10}});
    for (int32_t x = 9; x <= 13; ++x) {
        EXPECT_EQ(tile(x, 1, 10), 0) << x;
    }
    EXPECT_EQ(tile(8, 1, 10), test::GRASS_BLOCK);
    EXPECT_EQ(queue()->lastActionIndex(), 1) << "the drag is one undo step";
    picture("remove-drag");
    state->DoUndo();
    EXPECT_EQ(ChunkParser::Export(chunks()), before);
}

TEST_F(ToolsByPickerTest, AGestureAfterACancelledOneRemovesAsAStepOfItsOwn) {
    choose(test::ToolsEditingState::TOOL_REMOVE);
    gesture(tapGesture(), screenOf(5, 1, 5, TOP), GestureState::BEGAN);
    gesture(dragGesture(), screenOf(6, 1, 5, TOP), GestureState::CHANGED);
    gesture(dragGesture(), screenOf(6, 1, 5, TOP), GestureState::CANCELLED);
    EXPECT_FALSE(state->currentTool()->BlocksUndo());
    state->DoUndo();
    EXPECT_EQ(tile(6, 1, 5), test::GRASS_BLOCK);
    // Had the next drag merged into the undone step, its removal would have no undo of its own.
    drag({{5, 1, 7}, {6, 1, 7}});
    EXPECT_EQ(tile(6, 1, 7), 0);
    state->DoUndo();
    EXPECT_EQ(tile(6, 1, 7), test::GRASS_BLOCK);
}

TEST_F(ToolsByPickerTest, ReplaceAndPaintChangeTheTappedBlocks) {
    select(test::STONE_BLOCK, std::vector<uint32_t>{TAPPED_RED});
    choose(test::ToolsEditingState::TOOL_REPLACE);
    tap(4, 1, 4);
    EXPECT_EQ(tile(4, 1, 4), test::STONE_BLOCK);
    EXPECT_EQ(color(4, 1, 4), static_cast<int32_t>(TAPPED_RED));
    picture("replace");

    select(test::STONE_BLOCK, std::vector<uint32_t>{TAPPED_BLUE});
    choose(test::ToolsEditingState::TOOL_PAINT_BUCKET);
    tap(20, 1, 20);
    EXPECT_EQ(count(1, test::GRASS_BLOCK), 32 * 32 - 1);
    EXPECT_EQ(color(0, 1, 31), static_cast<int32_t>(TAPPED_BLUE)) << "the grass joined to the tapped block is painted";
    EXPECT_EQ(color(4, 1, 4), static_cast<int32_t>(TAPPED_RED)) << "the replaced stone is another block";
    picture("paint");
    state->DoUndo();
    EXPECT_NE(color(0, 1, 31), static_cast<int32_t>(TAPPED_BLUE));
}

TEST_F(ToolsByPickerTest, ADrawDragRecoloursTheBlocksItCrossesAsOneStep) {
    select(test::STONE_BLOCK, std::vector<uint32_t>{TAPPED_RED});
    choose(test::ToolsEditingState::TOOL_DRAW);
    const int32_t steps = queue()->lastActionIndex();
    drag({{8, 1, 8}, {9, 1, 8}, {10, 1, 8}});
    for (const int32_t x : {8, 9, 10}) {
        EXPECT_EQ(color(x, 1, 8), static_cast<int32_t>(TAPPED_RED)) << "cell " << x;
        EXPECT_EQ(tile(x, 1, 8), test::GRASS_BLOCK) << "drawing keeps the block";
    }
    EXPECT_NE(color(11, 1, 8), static_cast<int32_t>(TAPPED_RED));
    EXPECT_EQ(queue()->lastActionIndex(), steps + 1) << "a drag is one step";
    picture("draw");
    state->DoUndo();
    for (const int32_t x : {8, 9, 10}) {
        EXPECT_NE(color(x, 1, 8), static_cast<int32_t>(TAPPED_RED)) << "cell " << x;
    }
}

TEST_F(ToolsByPickerTest, TheEyedropTakesTheTappedBlockIntoTheBarAndATapOnNothingDoesNothing) {
    // The eyedrop keeps colours of the palette only.
    select(test::STONE_BLOCK, std::vector<uint32_t>{PALETTE_BLUE});
    choose(test::ToolsEditingState::TOOL_REPLACE);
    tap(5, 1, 5);
    ASSERT_EQ(tile(5, 1, 5), test::STONE_BLOCK);
    select(test::DIRT_BLOCK);
    choose(test::ToolsEditingState::TOOL_EYEDROP);
    const Ref<BaseEditorTool> eyedrop = state->currentTool();

    // Into the sky, above the meadow's far side.
    const Vec3 sky = screenOf(16, 1, 31, TOP);
    gesture(tapGesture(), Vec3(sky.x, 5, 0), GestureState::BEGAN);
    gesture(tapGesture(), Vec3(sky.x, 5, 0), GestureState::RECOGNIZED);
    world.frames(2);
    EXPECT_EQ(state->currentTool(), eyedrop) << "a tap that finds nothing does nothing";

    tap(5, 1, 5);
    world.frames(2);
    const Ref<BaseItemSelectorItemData> taken = bar->selectedItem();
    ASSERT_TRUE(taken);
    const auto block = As<BaseBlockCatalogItemValueObject>(taken->pData);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->TileId, test::STONE_BLOCK);
    EXPECT_EQ(bar->currentColor(), static_cast<int64_t>(PALETTE_BLUE)) << "with its colour";
    EXPECT_EQ(state->currentTool(), state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_REPLACE])
        << "back to the tool that was in use, which the change used to overwrite with the eyedrop itself";
}

TEST_F(ToolsByPickerTest, FillLayerFillsTheLayerAboveTheTappedTopAndExplosiveBlowsABall) {
    choose(test::ToolsEditingState::TOOL_FILL_LAYER);
    tap(6, 1, 6);
    EXPECT_EQ(count(2, test::STONE_BLOCK), 32 * 32);
    picture("fill-layer");
    state->DoUndo();
    EXPECT_EQ(count(2, test::STONE_BLOCK), 0);

    choose(test::ToolsEditingState::TOOL_EXPLOSIVE);
    tap(16, 1, 16);
    EXPECT_EQ(tile(16, 1, 16), 0);
    EXPECT_EQ(tile(17, 1, 16), 0);
    EXPECT_EQ(tile(16, 1, 25), test::GRASS_BLOCK);
    picture("explosive");
    state->DoUndo();
    EXPECT_EQ(tile(16, 1, 16), test::GRASS_BLOCK);
}

TEST_F(ToolsByPickerTest, ALineDragBuildsBlocksFromThePressToTheReleaseAndShiftKeepsItOnOneAxis) {
    choose(test::ToolsEditingState::TOOL_LINE);
    drag({{4, 1, 8}, {7, 1, 9}, {10, 1, 11}});
    EXPECT_EQ(tile(4, 2, 8), test::STONE_BLOCK);
    EXPECT_EQ(tile(10, 2, 11), test::STONE_BLOCK);
    EXPECT_EQ(count(2, test::STONE_BLOCK), 7);
    picture("line");
    state->DoUndo();
    EXPECT_EQ(count(2, test::STONE_BLOCK), 0);

    world.key(KeyCode::SHIFT, true);
    gesture(tapGesture(), screenOf(4, 1, 14, TOP), GestureState::BEGAN);
    world.frame();
    aimCamera();
    gesture(dragGesture(), screenOf(8, 1, 17, TOP), GestureState::CHANGED);
    gesture(dragGesture(), screenOf(8, 1, 17, TOP), GestureState::ENDED);
    world.key(KeyCode::SHIFT, false);
    EXPECT_EQ(tile(8, 2, 14), test::STONE_BLOCK) << "the line keeps to x, its longest axis";
    EXPECT_EQ(tile(8, 2, 17), 0);
    EXPECT_EQ(count(2, test::STONE_BLOCK), 5);
}

TEST_F(ToolsByPickerTest, TheFogToolSwitchesTheFogOnWithOneStepAndWaterRisesToTheTappedLayer) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    record->FogIntensity = 0;
    press('G');
    EXPECT_EQ(record->FogIntensity, 4);
    EXPECT_EQ(queue()->nonUndoableActions().size(), 1u);
    EXPECT_EQ(queue()->lastActionIndex(), 0);
    picture("fog");

    choose(test::ToolsEditingState::TOOL_WATER_LEVEL);
    const int32_t levelBefore = record->WaterLevel;
    ASSERT_NE(levelBefore, 2);
    tap(12, 1, 12);
    EXPECT_EQ(record->WaterLevel, 2);
    tap(12, 1, 12, TOP);
    EXPECT_EQ(queue()->lastActionIndex(), 1) << "a run of water changes is one step";
    picture("water");
    state->DoUndo();
    EXPECT_EQ(record->WaterLevel, levelBefore) << "a merged run undoes to where it began";
}

TEST_F(ToolsByPickerTest, EachToolsHotKeyChoosesTheToolThatTheToolsGridWouldChoose) {
    struct HotKey {
        int32_t tool;
        uint32_t key;
    };
    // The keys of the pack's tool catalogue; the terrain tool asks its question first, and flip and the backdrop
    // colours are not the world editor's.
    for (const HotKey& hot : std::vector<HotKey>{{test::ToolsEditingState::TOOL_REMOVE, '2'},
                                                 {test::ToolsEditingState::TOOL_REPLACE, '3'},
                                                 {test::ToolsEditingState::TOOL_PAINT_BUCKET, '4'},
                                                 {test::ToolsEditingState::TOOL_DRAW, '5'},
                                                 {test::ToolsEditingState::TOOL_CHANGE, '6'},
                                                 {test::ToolsEditingState::TOOL_LINE, '7'},
                                                 {test::ToolsEditingState::TOOL_EYEDROP, 'E'},
                                                 {test::ToolsEditingState::TOOL_EXPLOSIVE, 'X'},
                                                 {test::ToolsEditingState::TOOL_AREA_SELECTION, 'R'},
                                                 {test::ToolsEditingState::TOOL_FILL_LAYER, 'V'},
                                                 {test::ToolsEditingState::TOOL_WATER_LEVEL, 'H'},
                                                 {test::ToolsEditingState::TOOL_ADD, '1'}}) {
        SCOPED_TRACE(testing::Message() << "tool " << hot.tool << ", key " << static_cast<char>(hot.key));
        const Ref<BaseEditorTool>& tool = state->pToolsInstancesPerUniqueId[static_cast<size_t>(hot.tool)];
        ASSERT_TRUE(tool);
        press(hot.key);
        EXPECT_EQ(state->currentTool(), tool);
        // Away and back through the grid's answer, which must land on the same tool.
        choose(hot.tool == test::ToolsEditingState::TOOL_REMOVE ? test::ToolsEditingState::TOOL_ADD
                                                                : test::ToolsEditingState::TOOL_REMOVE);
        choose(hot.tool);
        EXPECT_EQ(state->currentTool(), tool);
    }
    // A key outside the keys that the desktop scheme reports would bind nothing.
    const auto& bound = CatalogsModel::pGameEditorToolsCatalog->GetQwertyHotKeyBinding();
    for (const Ref<EditorToolCatalogItemValueObject>& tool : CatalogsModel::pGameEditorToolsCatalog->valueObjects()) {
        if (tool->HasHotKeyBinding()) {
            const auto found = std::find_if(bound.begin(), bound.end(),
                                            [&tool](const auto& entry) { return entry.second == tool->UniqueId; });
            EXPECT_NE(found, bound.end()) << tool->Id << " has a hot key that no key reaches";
        }
    }
}

TEST_F(ToolsByPickerTest, OneShotToolsRunWhenChosenAndLeaveTheCurrentToolCurrent) {
    choose(test::ToolsEditingState::TOOL_ADD);
    tap(3, 1, 3);
    const Ref<BaseEditorTool> add = state->currentTool();
    const auto flip = As<BaseExecutableTool>(state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_FLIP]);
    EXPECT_FALSE(flip) << "the world editor has no flip";

    const auto deleteAll =
        As<BaseExecutableTool>(state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_DELETE_ALL]);
    ASSERT_TRUE(deleteAll);
    // The question is answered yes, as the player does.
    deleteAll->OnConfirmation(BaseExecutableTool::ANSWER_YES);
    EXPECT_EQ(state->currentTool(), add);
    EXPECT_EQ(chunks().pTotalActiveVoxels, 0);
    EXPECT_EQ(queue()->lastActionIndex(), 1) << "only the delete-all step is left to undo";
    picture("delete-all");
    state->DoUndo();
    EXPECT_EQ(tile(3, 2, 3), test::STONE_BLOCK);
    EXPECT_TRUE(state->IsSaveAvailable()) << "undoing back to the start still leaves the unsaved change";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

class DeleteAllItemsTest : public test::ToolsSceneFixture {};

// A world holding only its floor used to count as empty even with items on it, so delete all wiped them unasked:
// the items count as content, go with the step and come back with its undo.
TEST_F(DeleteAllItemsTest, PlacedItemsCountAsContentGoWithDeleteAllAndComeBackWithItsUndo) {
    scene->pArena->AddMeshData({test::PlacedItem("world_item_spawn_point", 6, 2, 6)});
    ASSERT_TRUE(scene->pArena->GetMeshAt(6, 2, 6));
    const auto deleteAll =
        As<ArenaDeleteAllEditorTool>(state->pToolsInstancesPerUniqueId[test::ToolsEditingState::TOOL_DELETE_ALL]);
    ASSERT_TRUE(deleteAll);
    EXPECT_TRUE(deleteAll->enabled());
    deleteAll->OnConfirmation(BaseExecutableTool::ANSWER_YES);
    EXPECT_FALSE(scene->pArena->GetMeshAt(6, 2, 6));
    EXPECT_EQ(scene->pArena->CountChildren<VoxelMeshObject>(), 0);
    state->DoUndo();
    EXPECT_TRUE(scene->pArena->GetMeshAt(6, 2, 6));
    EXPECT_EQ(scene->pArena->CountChildren<VoxelMeshObject>(), 1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

class ItemFromShopTest : public test::ToolsSceneFixture {};

/// A sky dome of the pack.
constexpr int32_t SKY_CANDY = 20;

// A sky dome chosen while the block tool is in use is the item processed, although the block tool, entering again
// for it, selects a block in its place: the sky dome used to be dropped for that block, so the shop's and the bar's
// skies, landscapes and tunes never reached the world.
TEST_F(ItemFromShopTest, TheItemChosenIsProcessedWhenTheBlockToolSelectsABlockForItself) {
    choose(test::ToolsEditingState::TOOL_ADD);
    select(test::STONE_BLOCK);
    world.frames(2);
    state->pProcessed.clear();
    const Ref<BaseCatalogItemValueObject> sky =
        As<BaseCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(SKY_CANDY));
    ASSERT_TRUE(sky);
    state->OnItemFromShop(sky);
    world.frames(2);
    ASSERT_EQ(state->pProcessed.size(), 1u);
    EXPECT_EQ(state->pProcessed.front(), Ref<Object>(sky));
}

}  // namespace
}  // namespace tl
