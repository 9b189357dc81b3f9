// The change tool of the world editor, chosen by its key and driven by taps through the real picker: a tapped block
// is marked, its strip's rotate, shape and colour presses make their steps, and each undoes to the cell as it was;
// a tapped placed item turns to its next orientation.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeEditorTool.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeMeshRotationAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/VoxelSelector.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

// Handed to the tool as the picker's answer and expected back unchanged as the cell's colour case.
// It is 3186943 in decimal, so the cast to int32_t in the colour test loses nothing.
constexpr uint32_t PAINTED = 0x30A0FF;

// Each test starts with the change tool chosen and nothing selected. A tap sets the selection, the
// button handlers are called directly on the tool, and results are read from the chunks, so a test
// covers the step's effect on the world and not just the tool's own state.
class ChangeToolTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would run on a half-built scene.
        if (HasFatalFailure()) {
            return;
        }
        // The slope's turn is remembered in state reached through a static, which the slope test
        // changes. Resetting it keeps the tests independent of their order.
        UserSessionHelper::pEditor->pLastSlopeRotationCase = 0;
        world.key('6', true);
        // A frame passes between press and release so that the key is seen held down.
        world.frame();
        world.key('6', false);
        world.frames(3);
        aimCamera();
        change = As<BaseChangeEditorTool>(state->currentTool());
        ASSERT_TRUE(change) << "the key 6 chooses the change tool";
    }

    // A rotation case is an index, not an angle: compare it with what GetVoxelRotationByCase gives
    // for the angles. Case 0 is the unturned block.
    int32_t rotationAt(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelRotationCaseInTile(x, y, z); }
    int32_t shapeAt(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelShapeInTile(x, y, z); }

    Ref<BaseChangeEditorTool> change;
};

TEST_F(ChangeToolTest, ATappedBlockIsMarkedAndATapIntoTheAirHidesTheMark) {
    tap(10, 1, 12);
    EXPECT_TRUE(change->pShowing);
    EXPECT_TRUE(change->pOnVoxel);
    EXPECT_EQ(change->pGridX, 10);
    EXPECT_EQ(change->pGridY, 1);
    EXPECT_EQ(change->pGridZ, 12);
    EXPECT_EQ(change->pType, test::GRASS_BLOCK);
    ASSERT_TRUE(change->selector());
    EXPECT_TRUE(change->selector()->shown());
    EXPECT_GT(KorvaneRendererAlphaList::GetInstance()->count(), 0) << "the mark is drawn in the far-to-near pass";
    picture("change-selected");

    // The middle of the sky above the meadow: no block there.
    gesture(tapGesture(), Vec3(512, 5, 0), GestureState::BEGAN);
    // The gesture is sent by screen point, because tap() names a cell and the sky has none.
    gesture(tapGesture(), Vec3(512, 5, 0), GestureState::RECOGNIZED);
    EXPECT_FALSE(change->pShowing);
    EXPECT_FALSE(change->selector()->shown());
    EXPECT_EQ(queue()->lastActionIndex(), 0) << "selecting makes no step";
}

TEST_F(ChangeToolTest, RotatePressesTurnTheBlockAQuarterAndUndoTurnsItBack) {
    tap(10, 1, 12);
    change->OnRotateXButton();
    // The button is named for x, but the turn is in the second angle, y.
    const int32_t quarter = ChunkConstants::GetVoxelRotationByCase(0, 90, 0);
    EXPECT_EQ(rotationAt(10, 1, 12), quarter) << "rotate-x turns about the vertical";
    change->OnRotateXButton();
    EXPECT_EQ(rotationAt(10, 1, 12), ChunkConstants::GetVoxelRotationByCase(0, 180, 0))
        << "a half turn, whatever Euler angles the mark reads back";
    EXPECT_EQ(queue()->lastActionIndex(), 2);
    // Each press was its own step, so the undos go from 180 to 90 and then to 0.
    state->DoUndo();
    EXPECT_EQ(rotationAt(10, 1, 12), quarter);
    state->DoUndo();
    EXPECT_EQ(rotationAt(10, 1, 12), 0);
}

TEST_F(ChangeToolTest, ASlopeIsTwoStepsThatOneUndoTakesBackAndTheFullBlockAgainIsOne) {
    // The remembered turn must differ from the block's own case 0, or the check below could not
    // tell a slope that took it from one that did not.
    UserSessionHelper::pEditor->pLastSlopeRotationCase = ChunkConstants::GetVoxelRotationByCase(0, 90, 0);
    tap(10, 1, 12);
    change->OnShapeButton();
    EXPECT_EQ(shapeAt(10, 1, 12), VoxelSelector::SHAPE_SLOPE);
    EXPECT_EQ(rotationAt(10, 1, 12), ChunkConstants::GetVoxelRotationByCase(0, 90, 0))
        << "a new slope takes the last slope's turn";
    EXPECT_EQ(change->selector()->shape(), VoxelSelector::SHAPE_SLOPE);
    picture("change-slope");
    state->DoUndo();
    EXPECT_EQ(shapeAt(10, 1, 12), VoxelSelector::SHAPE_FULL);
    EXPECT_EQ(rotationAt(10, 1, 12), 0) << "one undo takes the shape and the turn";
    EXPECT_EQ(queue()->lastActionIndex(), 0);

    tap(10, 1, 12);
    change->OnShapeButton();
    // Counted after the slope press, so that the difference is the second press alone.
    const int32_t steps = queue()->lastActionIndex();
    change->OnShapeButton();
    EXPECT_EQ(shapeAt(10, 1, 12), VoxelSelector::SHAPE_FULL);
    EXPECT_EQ(queue()->lastActionIndex(), steps + 1) << "back to a full block is the shape step alone";
}

TEST_F(ChangeToolTest, TheColourPickersAnswerRecoloursTheBlockAndUndoGivesItsColourBack) {
    tap(10, 1, 12);
    const int32_t before = chunks().GetVoxelColorCaseInTile(10, 1, 12);
    change->CreateReplaceColorAction(PAINTED);
    EXPECT_EQ(chunks().GetVoxelColorCaseInTile(10, 1, 12), static_cast<int32_t>(PAINTED));
    // The neighbour started with the same colour, so a recolouring that spread would show here.
    EXPECT_EQ(chunks().GetVoxelColorCaseInTile(11, 1, 12), before) << "only the selected block";
    state->DoUndo();
    EXPECT_EQ(chunks().GetVoxelColorCaseInTile(10, 1, 12), before);
}

TEST_F(ChangeToolTest, ATappedItemTurnsToItsNextOrientationAndTheStepReplaysFromItsBytes) {
    scene->pArena->AddMeshData({test::PlacedItem("world_item_spawn_point", 6, 2, 6)});
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(6, 2, 6);
    ASSERT_TRUE(item);
    // A stored world holds its items' cells in its chunk data.
    const std::vector<CompositionDataEntry> cells = item->pVO->TileCells();
    chunks().AddTileList(&cells, ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH);
    world.frames(2);
    tap(6, 2, 6);
    ASSERT_TRUE(change->pShowing);
    // This flag tells an item from a block; the same rotate button now makes a mesh rotation step.
    EXPECT_FALSE(change->pOnVoxel);
    change->OnRotateXButton();
    // An item's Rotation counts its orientations, so one press takes it from 0 to 1; it is not a
    // voxel rotation case.
    EXPECT_EQ(item->pVO->Rotation, 1);
    EXPECT_EQ(tile(6, 2, 6), ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH) << "the item keeps its cell";

    // Fetched before the undo, while it is still the queue's last step.
    const auto step = As<BaseChangeMeshRotationAction>(queue()->GetLast());
    ASSERT_TRUE(step);
    const std::optional<Bytes> bytes = step->toByteArray();
    ASSERT_TRUE(bytes);
    // With the item back at 0, the 1 expected at the end can come only from the replay.
    state->DoUndo();
    EXPECT_EQ(item->pVO->Rotation, 0);
    // Any actor id but the player's own will do: a step read with the own id is marked as own, as
    // if it had come back from the room.
    const Ref<BaseEditorAction> replay =
        EditorActionReader::Read(*bytes, EditorActionReadContext::Of(&chunks()), GameModels::pUser->ActorId + 1);
    ASSERT_TRUE(replay);
    replay->Execute();
    EXPECT_EQ(item->pVO->Rotation, 1) << "a co-editor's copy turns the same item";
}

}  // namespace
}  // namespace tl
