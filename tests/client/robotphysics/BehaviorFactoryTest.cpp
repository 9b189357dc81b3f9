#include <gtest/gtest.h>

#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;

constexpr int32_t DIRECTIONAL_SPAWN_POINT = 21;

Ref<UserArenaValueObject> World(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ParsedMeshesData = std::move(items);
    return record;
}

// Markers without a class of their own carry the plain world-item behaviour under their catalogue type, so that
// scenes find them across the arena by that number; a linked item whose partner is missing gets nothing at all.
TEST(BehaviorFactoryTest, MarkersAreFoundByTheirCatalogueTypeAndLonelyLinkedItemsGetNothing) {
    test::LoadArenaCatalogues();
    auto linked = PlacedItem("world_item_lobby_directional_spawn_point", 9, 1, 9);
    linked->ConnectedToGridX = 20;
    linked->ConnectedToGridY = 1;
    linked->ConnectedToGridZ = 20;
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(World({PlacedItem("world_item_lobby_directional_spawn_point", 3, 1, 3),
                                   PlacedItem("world_item_lobby_directional_spawn_point", 5, 1, 5),
                                   PlacedItem("world_item_look_at", 7, 1, 7), linked})));
    const auto& markers = arena->GetBehaviorListByUniqueId(DIRECTIONAL_SPAWN_POINT, true);
    EXPECT_EQ(markers.size(), 2u);
    const Ref<VoxelMeshObject> lonely = arena->GetMeshAt(9, 1, 9);
    ASSERT_TRUE(lonely);
    EXPECT_FALSE(lonely->GetBehaviorByType(DIRECTIONAL_SPAWN_POINT));
    // 40 also names a robot's lazy loading; a placed item never carries robot behaviours, so both live apart.
    EXPECT_EQ(arena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_LAZY_LOADING, true).size(), 1u);
    arena->Dispose();
}

TEST(BehaviorFactoryTest, AMusicPlayerMakesTheRobotsNearItDance) {
    test::LoadArenaCatalogues();
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(World({PlacedItem("world_item_music_player", 4, 1, 4)})));
    const Ref<VoxelMeshObject> player = arena->GetMeshAt(4, 1, 4);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->GetBehaviorByType(BehaviorType::BEHAVIOR_DANCE_NEARBY_EFFECT));
    arena->Dispose();
}

}  // namespace
}  // namespace tl
