// The line tool's previews while a drag runs: a cube of the brush at the press and one at the pointer, joined by a
// rod in the line's colour; back on the origin the end's cube empties and the rod goes, and the release or a new
// brush leaves nothing stale behind.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolsSceneFixture.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"
#include "client/game/components/voxel/editor/tools/directline/LineTool.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {
namespace {

// Drives the line tool through simulated gestures and checks its previews after each phase: press,
// move, release or cancel. The fixture picks a red stone brush and the line tool, then keeps that
// tool in a field, so the tests read the previews from it and the finished cubes from the world. A
// press must come before a move, and a move before a release or cancel. Until the release the
// world's cells stay as they were, and the previews alone show the line.
constexpr uint32_t LINE_RED = 0xFF3030;

class LineToolPreviewTest : public test::ToolsSceneFixture {
protected:
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the state is used. The models are registered before any drag, because the
    // first test looks for the rod's model inside the line's mesh.
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::RegisterCompiledModels("mesh");
        select(test::STONE_BLOCK, std::vector<uint32_t>{LINE_RED});
        choose(test::ToolsEditingState::TOOL_LINE);
        line = As<LineTool>(state->currentTool());
        ASSERT_TRUE(line);
    }

    // The three helpers aim at the top face of a block in row 1, so the line itself lies in row 2:
    // press(4, 8) points at block (4, 1, 8) and the cube appears at (4, 2, 8). The press goes
    // through the tap gesture, while moving and releasing go through the drag gesture.
    void press(int32_t x, int32_t z) { gesture(tapGesture(), screenOf(x, 1, z, TOP), GestureState::BEGAN); }
    void moveTo(int32_t x, int32_t z) { gesture(dragGesture(), screenOf(x, 1, z, TOP), GestureState::CHANGED); }
    void release(int32_t x, int32_t z) { gesture(dragGesture(), screenOf(x, 1, z, TOP), GestureState::ENDED); }

    /// The tile that a preview shows in its cube's cell.
    static int32_t shown(const Ref<SimpleVoxelMesh>& preview, int32_t x, int32_t y, int32_t z) {
        return preview->chunks()->GetVoxelInTile(x, y, z);
    }

    Vec3 nodeAt(const Ref<SimpleVoxelMesh>& preview) {
        Vec3 position;
        preview->node()->getPosition(position, false);
        return position;
    }

    Vec3 cornerOf(int32_t x, int32_t y, int32_t z) {
        Vec3 corner;
        chunks().ToWorldPosition(x, y, z, &corner);
        return corner;
    }

    double grid() { return chunks().pVoxelsConfig->pGridSize; }

    Ref<LineTool> line;
};

TEST_F(LineToolPreviewTest, ADragShowsACubeAtEachEndJoinedByARodInTheLinesColour) {
    press(4, 8);
    ASSERT_TRUE(line->startPreview());
    EXPECT_TRUE(line->startShown());
    EXPECT_FALSE(line->endShown());
    EXPECT_FALSE(line->lineShown()) << "no rod before the pointer leaves the origin";
    EXPECT_EQ(shown(line->startPreview(), 0, 0, 0), test::STONE_BLOCK);
    EXPECT_EQ(nodeAt(line->startPreview()), cornerOf(4, 2, 8));
    EXPECT_EQ(line->lineTint(), LINE_RED) << "the bar's colour tints the rod";

    moveTo(10, 8);
    EXPECT_TRUE(line->endShown());
    EXPECT_EQ(shown(line->endPreview(), 0, 0, 0), test::STONE_BLOCK);
    EXPECT_EQ(nodeAt(line->endPreview()), cornerOf(10, 2, 8));
    EXPECT_TRUE(line->lineShown());
    EXPECT_EQ(tile(10, 2, 8), 0) << "the world waits for the release";
    picture("line-preview");
    const Ref<Pivot3D> rod = As<DynamicMesh>(scene->pKorvaneView->getChildByName(LineTool::LINE_MESH_NAME))
                                 ->getChildByName(LineTool::LINE_ANCHOR);
    ASSERT_TRUE(rod) << "the rod's model is loaded";
    Vec3 scale;
    rod->getScale(scale);
    // The drag runs from x 4 to x 10, so the rod is 10 - 4 = 6 cells long. Its length is the z
    // scale whichever way the line points in the world.
    EXPECT_NEAR(scale.z, 6 * grid(), 1e-6) << "the rod runs from the origin's cube to the end's";
    EXPECT_NEAR(scale.x, grid() * LineTool::ROD_THICKNESS, 1e-6);

    moveTo(4, 8);
    EXPECT_EQ(shown(line->endPreview(), 0, 0, 0), 0) << "back on the origin the end's cube empties";
    EXPECT_FALSE(line->lineShown());
    release(4, 8);
    EXPECT_EQ(tile(4, 2, 8), test::STONE_BLOCK) << "a release on the origin builds one cube";
    EXPECT_EQ(tile(5, 2, 8), 0);
    EXPECT_FALSE(line->startShown());
    EXPECT_FALSE(line->endShown());
    EXPECT_FALSE(line->originSet());
}

TEST_F(LineToolPreviewTest, ANewBrushBuildsBothEndsAgainAtItsSize) {
    press(4, 8);
    moveTo(8, 8);
    release(8, 8);
    // Holding the old preview keeps it alive, so a rebuilt one cannot turn up at the same address
    // and pass for the old one in the comparison below.
    const Ref<SimpleVoxelMesh> small = line->startPreview();
    ASSERT_TRUE(small);
    state->ChangeConfig(EditorToolConfig::GetBySize(2));
    world.frames(2);
    aimCamera();
    press(4, 12);
    ASSERT_TRUE(line->startPreview());
    EXPECT_NE(line->startPreview(), small) << "the ends were built again for the new brush";
    // A brush of two fills the preview's cells 0 and 1 on each axis, so (1, 1, 1) is its far
    // corner and (2, 0, 0) the first cell outside it.
    EXPECT_EQ(shown(line->startPreview(), 1, 1, 1), test::STONE_BLOCK) << "a cube two cells an edge";
    EXPECT_EQ(shown(line->startPreview(), 2, 0, 0), 0);
    moveTo(12, 12);
    EXPECT_TRUE(line->lineShown());
    picture("line-preview-brush-2");
    release(12, 12);
    // The last cube starts at (12, 2, 12) and covers two cells on each axis, so (13, 3, 13) is its
    // far corner. A line built one cell thick would miss it.
    EXPECT_EQ(tile(13, 3, 13), test::STONE_BLOCK) << "the line's last cube stands where its preview stood";
}

TEST_F(LineToolPreviewTest, ACancelledDragLeavesNoStepAndHidesThePreviews) {
    const int32_t steps = queue()->lastActionIndex();
    press(4, 8);
    moveTo(9, 8);
    // Checked before the cancel, so that the false below shows a change made by the cancel and not
    // a drag that never began.
    ASSERT_TRUE(line->BlocksUndo());
    scene->pChunkBaseEditor->pGestureCanceled->dispatch();
    EXPECT_FALSE(line->BlocksUndo());
    EXPECT_FALSE(line->startShown());
    EXPECT_FALSE(line->endShown());
    EXPECT_FALSE(line->lineShown());
    EXPECT_EQ(queue()->lastActionIndex(), steps);
    EXPECT_EQ(tile(9, 2, 8), 0);
}

}  // namespace
}  // namespace tl
