/*
 * Checks the collider, the ray distance and the angle computed for objects placed in the world.
 * The fixture builds a small world and one item from a layout text, and the first two tests derive
 * their numbers from that cell size, offset and layout.
 */
#include <gtest/gtest.h>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "engine3d/Collider.h"

namespace tl {
namespace {

class UtilsPlacedItemsTest : public testing::Test {
protected:
    void SetUp() override {
        // The global data is shared between tests, so it is emptied before the world is built.
        GlobalData::GetInstance()->Clear();
        mWorld->pVoxelsConfig = New<VoxelConfig>();
        mWorld->pVoxelsConfig->pGridSize = 16;
        mWorld->pVoxelsConfig->pOffsetTileXInUnits = -100;
        auto item = New<BaseVoxelMeshCatalogItemValueObject>();
        // Two cells wide, one deep and three layers high. At 16 units a cell the item measures 32
        // by 48 by 16.
        item->RawLayout = "w:2|d:1|[[1-1];[1-1];[1-1]]";
        auto placed = New<BaseVoxelMeshValueObject>();
        placed->GridX = 4;
        placed->GridY = 1;
        placed->GridZ = 2;
        mMesh->Initialize(placed, mWorld, item, nullptr);
    }

    Ref<ChunkManager> mWorld = New<ChunkManager>();
    Ref<VoxelMeshObject> mMesh = New<VoxelMeshObject>();
};

TEST_F(UtilsPlacedItemsTest, ColliderRestsOnTheBaseCellWithTheLayoutsSize) {
    auto collider = Utils::CreateColliderFor(mMesh);
    EXPECT_EQ(collider->size, Vec3(32, 48, 16));
    // The collider's position is its centre: the cell times 16, plus half the size. For x that is
    // -100 + 4 * 16 + 16 = -20; the offset applies to x alone, and y and z both come to 40.
    EXPECT_EQ(collider->position, Vec3(-100 + 64 + 16, 16 + 24, 32 + 8));
    EXPECT_TRUE(collider->isTrigger && collider->isStatic && collider->collectContacts);

    // A given size replaces the layout's, and the last three arguments shift the box. Its height
    // is 1 * 16 for the cell, 1 for the shift and 1 for half of 2, so 18.
    auto trampoline = Utils::CreateColliderFor(mMesh, 15, 2, 15, 0, 1, 0);
    EXPECT_EQ(trampoline->size, Vec3(15, 2, 15));
    EXPECT_EQ(trampoline->position.y, 16 + 1 + 1);
}

TEST_F(UtilsPlacedItemsTest, RayIntoTheBoxOfAnItemsLayout) {
    auto ray = New<VoxelRayCastResult>();
    ray->from = Vec3(-100, 0, 0);
    ray->dir = Vec3(1, 0, 0);
    // The box is centred on the given position, so its near face is at -32 / 2 = -16, and 100 - 16
    // = 84. The grid cell and world offset play no part here.
    EXPECT_EQ(Utils::GetDistanceFromCatalogItem(16, ray, mMesh, Vec3(0, 0, 0)), 84);
    ray->from = Vec3(-100, 100, 0);
    // Starting at height 100, the ray passes over the box, and -1 means no hit.
    EXPECT_EQ(Utils::GetDistanceFromCatalogItem(16, ray, mMesh, Vec3(0, 0, 0)), -1);
}

TEST_F(UtilsPlacedItemsTest, AngleBetweenObjectsFromTheirPositions) {
    auto object = New<GameObject>();
    auto target = New<GameObject>();
    object->pPosition = Vec3(0, 0, 10);
    // The unplaced node has no rotation, so only the direction from the target counts.
    EXPECT_DOUBLE_EQ(Utils::AngleBetweenGameObjects(object, target), 90);
}

}  // namespace
}  // namespace tl
