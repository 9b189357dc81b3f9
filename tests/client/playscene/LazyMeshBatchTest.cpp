/*
 * Follows one placed item through batched drawing in a play scene with a GPU: no batch instance
 * before a model has loaded, one at the item's place afterwards, and the instance released once
 * the item is removed. The item comes in with the arena record, and its behavior is looked up by
 * type on the placed object.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/LazyMeshBatchBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaySceneWorld;

// The meadow is made with GROUND - 1, which is 2, and the item is placed and looked up at height
// 3.
constexpr int32_t GROUND = 3;
/// A model of the pack that stands in for the item's own.
constexpr const char* STAND_IN_MODEL = "mesh.cube";

TEST(LazyMeshBatchTest, AnItemIsDrawnByItsModelsBatchOnceTheModelHasLoadedAndLeavesItWhenRemoved) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData =
        std::vector<Ref<BaseVoxelMeshValueObject>>{PlacedItem("world_item_direction_arrow", 6, GROUND, 6)};
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> placed = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(placed);
    const auto lazy = As<LazyMeshBatchBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_MESH_BATCH));
    ASSERT_TRUE(lazy) << "the factory gives it to direction arrows";
    EXPECT_FALSE(lazy->pEntityMesh) << "nothing to batch before a model is in";

    placed->ChangeView(STAND_IN_MODEL);
    placed->InitializeNow();
    world.frames(2);
    ASSERT_TRUE(lazy->pEntityMesh);
    const auto model = As<DynamicMesh>(placed->GetDynamicMesh());
    ASSERT_TRUE(model);
    // The item keeps its DynamicMesh object but no mesh inside it, since the batch instance now
    // does the drawing.
    EXPECT_FALSE(model->mesh()) << "the item gave its own copy back";
    EXPECT_NEAR(lazy->pEntityMesh->pPosX, lazy->pEntityMeshX, 1e-9);
    EXPECT_GT(lazy->pEntityMesh->pCullingRadius, 0);

    // Held separately, so that pInUse can be read after the item has been removed.
    const Ref<EntityMesh> instance = lazy->pEntityMesh;
    scene->pArena->RemoveGameObject(placed, true);
    EXPECT_FALSE(instance->pInUse) << "the instance went back to the pool";
}

}  // namespace
}  // namespace tl
