/*
 * Checks how many connection lines and facing arrows are shown for the items of an arena. The
 * fixture builds an arena from a catalogue layout; each test then places its items, creates the
 * renderer and calls Refresh before it reads the counts. The order of placing is part of the test
 * data, because whether a link gets a line depends on which of its two items comes first in the
 * arena's list.
 */
#include <gtest/gtest.h>

#include "ArenaTestWorld.h"
#include "client/game/arena/renderers/ArenaWorldItemConnectionRenderer.h"
#include "client/game/arena/renderers/PooledDashedLineRenderer.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/primitives/Lines3D.h"

namespace tl {
namespace {

using test::PlacedItem;

class ConnectionRendererTest : public testing::Test {
protected:
    void SetUp() override {
        test::LoadArenaCatalogues();
        auto record = New<UserArenaValueObject>();
        record->LayoutId = "world_layout_01";
        ASSERT_TRUE(mArena->Init(record));
    }
    // Relies on the test body having created mRenderer. The renderer is disposed before the arena
    // that it was built on.
    void TearDown() override {
        mRenderer->Dispose();
        mArena->Dispose();
    }

    // The record's id must be one of the loaded world items, as the item is initialized with that
    // catalogue entry. Items join the arena in the order of the calls.
    Ref<VoxelMeshObject> Place(const Ref<BaseVoxelMeshValueObject>& record) {
        auto item = New<VoxelMeshObject>();
        item->Initialize(record, mArena->pChunkManager,
                         CatalogsModel::pWorldItemsCatalog->GetValueObject(*record->CatalogId), nullptr);
        mArena->AddGameObject(item);
        return item;
    }

    // The link names the partner's grid position and not an object, so it can be set before the
    // partner is placed. Both ends share y 1 and z 4 and differ only in x.
    static Ref<BaseVoxelMeshValueObject> Linked(int32_t x, int32_t toX) {
        auto record = PlacedItem("world_item_portal", x, 1, 4, 3);
        record->ConnectedToGridX = toX;
        record->ConnectedToGridY = 1;
        record->ConnectedToGridZ = 4;
        return record;
    }

    Ref<Arena> mArena = New<Arena>(true, true, std::nullopt, true, true);
    Ref<Pivot3D> mView = New<Pivot3D>("view");
    // Stays empty after SetUp, so that a test can place its items first.
    Ref<ArenaWorldItemConnectionRenderer> mRenderer;
};

TEST_F(ConnectionRendererTest, TwoLinkedItemsGetOneLineAndAOneWayLinkDependsOnTheOrder) {
    Place(Linked(2, 10));
    Place(Linked(10, 2));
    mRenderer = New<ArenaWorldItemConnectionRenderer>(mView, mArena);
    mRenderer->Refresh();
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 1u);
    // Passing time may move what is drawn but must not change the number of lines.
    mRenderer->Update(0, 100);
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 1u);

    // Linked to an item earlier in the list: no line.
    Place(Linked(20, 2));
    mRenderer->Refresh();
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 1u);
    mRenderer->Clean();
    // The second call finds nothing left to clear and must leave both counts at zero.
    mRenderer->Clean();
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 0u);
    EXPECT_EQ(mRenderer->activeArrowCount(), 0u);
}

TEST_F(ConnectionRendererTest, APartnerNamedTwiceIsJoinedToTheLaterAndARelatedIdToItsFirstItemOnly) {
    // Two portals name the one at x 10, which names nobody: only the later of them is joined to it.
    Place(Linked(2, 10));
    Place(Linked(5, 10));
    Place(PlacedItem("world_item_portal", 10, 1, 4, 3));
    // A start relates to the ends and each end to the start: the start and the first end give one line.
    Place(PlacedItem("world_item_parkour_start", 2, 1, 12));
    Place(PlacedItem("world_item_parkour_end", 6, 1, 12));
    Place(PlacedItem("world_item_parkour_end", 10, 1, 12));
    // One of the two expected lines joins the portals at x 5 and 10, the other the parkour start
    // at x 2 and the end at x 6. The parkour records carry no grid link, so their line comes from
    // the catalogue relation alone.
    mRenderer = New<ArenaWorldItemConnectionRenderer>(mView, mArena);
    mRenderer->Refresh();
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 2u);
}

TEST_F(ConnectionRendererTest, AnEmptyWorldShowsNothing) {
    mRenderer = New<ArenaWorldItemConnectionRenderer>(mView, mArena);
    mRenderer->Refresh();
    EXPECT_EQ(mRenderer->lineRenderer()->lineCount(), 0u);
    EXPECT_EQ(mRenderer->activeArrowCount(), 0u);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(ConnectionRendererTest, ItemsWhoseFacingMattersGetAGlidingArrow) {
    auto spawn = test::PlacedItem("world_item_spawn_point", 8, 1, 8);
    spawn->Rotation = 1;
    Place(spawn);
    // The counterexample: two items are placed, but only one arrow is expected.
    Place(test::PlacedItem("world_item_trampoline", 12, 1, 12));
    mRenderer = New<ArenaWorldItemConnectionRenderer>(mView, mArena);
    mRenderer->Refresh();
    ASSERT_EQ(mRenderer->activeArrowCount(), 1u);
    mRenderer->Update(0, 450);
    // A refresh in the middle of the glide has to replace the arrow and not add a second one.
    mRenderer->Refresh();
    EXPECT_EQ(mRenderer->activeArrowCount(), 1u);
    mRenderer->Clean();
    EXPECT_EQ(mRenderer->activeArrowCount(), 0u);
}

}  // namespace
}  // namespace tl
