/*
 * Checks how a chunk manager creates, shows, hides and releases its editor grid, and how that grid
 * is sized and placed over the world. Each test switches the grid through the manager, then reads
 * the result from the grid's meshes and position or from the shared alpha list that draws it. The
 * fixture registers the grid's models before a test body runs, and cleans the alpha list
 * afterwards because that list is a singleton shared between tests.
 */
#include <gtest/gtest.h>

#include "VoxelAtlases.h"
#include "VoxelTestWorld.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/utils/voxel/grid/VoxelGrid.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

class VoxelGridTest : public testing::Test {
protected:
    // A fatal assertion inside the helper returns from the helper alone, but googletest then skips
    // the test body, so no test runs with half the models.
    void SetUp() override { test::RegisterGridModels(); }

    void TearDown() override { KorvaneRendererAlphaList::GetInstance()->Clean(); }

    // Counts every match instead of stopping at the first, so a grid entered twice gives 2 and
    // fails a check for 1.
    static int32_t TimesInAlphaPass(const Ref<Object>& entry) {
        const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
        int32_t times = 0;
        for (int32_t index = 0; index < pass->count(); ++index) {
            times += pass->entryAt(index) == entry ? 1 : 0;
        }
        return times;
    }

    // Callers check that pSubMeshes is not empty first, since front() on an empty list is
    // undefined. The result is null when the material is no Shader3D or its first filter is no
    // texture map; the pointer is borrowed from the material.
    static const TextureMapFilter* FirstMap(const DynamicMesh& mesh) {
        const auto material = As<Shader3D>(mesh.pSubMeshes.front()->surfaces.front()->material);
        return material ? dynamic_cast<const TextureMapFilter*>(material->filters().front().get()) : nullptr;
    }
};

TEST_F(VoxelGridTest, ShowingAndHidingPutTheGridIntoTheFarToNearPassOnce) {
    Ref<ChunkManager> world = test::MakeWorld(1, 1, 1);
    world->setGridVisible(false);
    ASSERT_TRUE(world->grid()) << "the first write makes the grid, whatever the value";
    // Held by its own reference, so the grid can still be looked up in the pass after Dispose has
    // made the manager drop it.
    const Ref<VoxelGrid> grid = world->grid();
    EXPECT_EQ(TimesInAlphaPass(grid), 0);
    EXPECT_FALSE(world->gridVisible());

    world->setGridVisible(true);
    world->setGridVisible(true);
    EXPECT_EQ(TimesInAlphaPass(grid), 1);
    EXPECT_EQ(world->grid(), grid);
    EXPECT_TRUE(world->gridVisible());
    EXPECT_EQ(grid->name, VoxelGrid::NODE_NAME);
    EXPECT_TRUE(grid->pAlwaysVisible);

    world->setGridVisible(false);
    EXPECT_EQ(TimesInAlphaPass(grid), 0);
    EXPECT_EQ(world->grid(), grid) << "hiding keeps the grid and its models for the next show";

    // Shown again so that Dispose has an entry to take out; after the hide above, the count would
    // be 0 anyway.
    world->setGridVisible(true);
    world->Dispose();
    EXPECT_EQ(TimesInAlphaPass(grid), 0);
    EXPECT_FALSE(world->grid());
    world->setGridVisible(true);
    EXPECT_FALSE(world->grid()) << "a disposed manager makes nothing";
    EXPECT_TRUE(world->gridVisible()) << "the value written last before the disposal";
}

TEST_F(VoxelGridTest, TheBoxFitsTheWorldWithOneOutlinePerCellAndTheMarkSitsOnItsFloor) {
    test::LoadStarterBlocks();
    auto node = New<Pivot3D>("world");
    node->setPosition(10, 20, 30);
    auto world = New<ChunkManager>(node);
    constexpr double GRID_SIZE = 8;
    world->pVoxelsConfig = test::WorldConfig(3, 2, 3, 16, GRID_SIZE);
    world->Init();
    world->setGridVisible(true);
    const Ref<VoxelGrid>& grid = world->grid();
    ASSERT_TRUE(grid);

    Vec3 at;
    grid->getPosition(at);
    // Three chunks of 16 cells, 8 units each, span 384, so the centre lies 192 from the node's
    // corner; two chunks of height give 256 and 128.
    EXPECT_DOUBLE_EQ(at.x, 10 + 192);
    EXPECT_DOUBLE_EQ(at.y, 20 + 128 + VoxelGrid::LIFT);
    EXPECT_DOUBLE_EQ(at.z, 30 + 192);

    const DynamicMesh& box = *grid->boxMesh();
    ASSERT_FALSE(box.pSubMeshes.empty()) << "the box model loads from the pack";
    Vec3 scale;
    box.pSubMeshes.front()->getScale(scale);
    EXPECT_DOUBLE_EQ(scale.x, 384);
    EXPECT_DOUBLE_EQ(scale.y, 256);
    EXPECT_DOUBLE_EQ(scale.z, 384);
    const TextureMapFilter* boxMap = FirstMap(box);
    ASSERT_TRUE(boxMap) << "the box's first layer is its texture";
    // The texture repeats once per cell: 3 * 16 = 48.
    EXPECT_DOUBLE_EQ(boxMap->scaleU, 48);
    EXPECT_DOUBLE_EQ(boxMap->scaleV, 48);

    const DynamicMesh& centre = *grid->centerMesh();
    ASSERT_FALSE(centre.pSubMeshes.empty());
    Vec3 mark;
    grid->centerMesh()->getPosition(mark);
    // Measured from the grid's centre: 128 down to the floor, then half a cell, 4, up.
    EXPECT_DOUBLE_EQ(mark.y, -128 + GRID_SIZE / 2 + VoxelGrid::CENTER_LIFT);
    centre.pSubMeshes.front()->getScale(scale);
    EXPECT_DOUBLE_EQ(scale.x, 2);
    EXPECT_DOUBLE_EQ(scale.z, 2);
    ASSERT_TRUE(FirstMap(centre));
    EXPECT_DOUBLE_EQ(FirstMap(centre)->scaleU, 1);

    // Later moves of the world's node leave the grid where it was shown.
    node->setPosition(0, 0, 0);
    grid->getPosition(at);
    EXPECT_DOUBLE_EQ(at.x, 202);
    world->Dispose();
}

TEST_F(VoxelGridTest, AManagerWithoutASceneNodeShowsItsGridAtTheOrigin) {
    Ref<ChunkManager> world = test::MakeWorld(1, 1, 1);
    world->setGridVisible(true);
    Vec3 at;
    world->grid()->getPosition(at);
    // Without a node, neither the half extents nor LIFT are added, unlike in the test above.
    EXPECT_DOUBLE_EQ(at.x, 0);
    EXPECT_DOUBLE_EQ(at.y, 0);
    EXPECT_DOUBLE_EQ(at.z, 0);
    world->Dispose();
}

}  // namespace
}  // namespace tl
