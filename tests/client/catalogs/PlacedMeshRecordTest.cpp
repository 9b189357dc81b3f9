/*
 * Checks the records that describe meshes placed in a world: their unset values, what a clone
 * shares with its source, and how linked content turns into a user content record. Most tests
 * build a record by hand, change one side and look at the other. The results differ by field, so
 * code that edits a clone has to know which parts are shared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

TEST(PlacedMeshRecordTest, ANewRecordIsUnlinkedAndLinksNeedAllThreeCoordinates) {
    auto placed = New<BaseVoxelMeshValueObject>();
    EXPECT_FALSE(placed->IsConnectedToOtherObject());
    EXPECT_EQ(placed->MeshSkinId, -1);
    EXPECT_EQ(placed->ExtraData->pContentId, -1);
    EXPECT_EQ(placed->ExtraData->pIsActive, -1);
    // 0 is a real grid position and does not mean "unset". With X and Z at 0 the record still
    // counts as unlinked until Y is given too.
    placed->ConnectedToGridX = 0;
    placed->ConnectedToGridZ = 0;
    EXPECT_FALSE(placed->IsConnectedToOtherObject());
    placed->ConnectedToGridY = 0;
    EXPECT_TRUE(placed->IsConnectedToOtherObject());
}

TEST(PlacedMeshRecordTest, AClonesSharesCellsAndInteractionsButNotTheServerIdentity) {
    auto placed = New<BaseVoxelMeshValueObject>();
    EXPECT_TRUE(placed->Clone()->TileList.has_value());
    // A clone has a tile list even when its source was given no tiles; it is empty, not absent.
    EXPECT_TRUE(placed->Clone()->TileList->empty());
    placed->TileList = std::vector<Ref<IntVector>>{New<IntVector>(1, 2, 3)};
    placed->ExtraData->pServerGUID = "guid-7";
    placed->ExtraData->pIsActive = 1;
    placed->ExtraData->pState = 4;
    placed->ExtraData->RegisterInteraction(5);
    const auto copy = placed->Clone();
    // The list in the clone points to the same cell objects, so a cell changed in place also
    // changes in the original.
    copy->TileList->front()->pX = 9;
    EXPECT_EQ(placed->TileList->front()->pX, 9);
    // The server id and the active flag go back to unset, while the state is copied.
    EXPECT_FALSE(copy->ExtraData->pServerGUID.has_value());
    EXPECT_EQ(copy->ExtraData->pIsActive, -1);
    EXPECT_EQ(copy->ExtraData->pState, 4);
    copy->ExtraData->RegisterInteraction(6);
    // Registering 6 on the clone blocks it on the original too, because the interactions are
    // shared. The fresh record below accepts 6, so the number itself is not the cause.
    EXPECT_FALSE(placed->ExtraData->CanInteractWith(6));
    EXPECT_TRUE(New<MeshExtraData>()->CanInteractWith(6));
}

TEST(PlacedMeshRecordTest, ALinkedCreationBecomesTheRecordOfItsContentGroup) {
    auto data = New<MeshExtraData>();
    data->pContentGroup = 3;
    data->pGameMode = 4;
    data->pContentId = 77;
    data->pContentLikes = 12;
    const auto world = As<UserArenaValueObject>(data->ToUserContentValueObject());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->RelatedGameMode, 4);
    EXPECT_EQ(world->ContentId, 77);
    EXPECT_EQ(world->Stats->GetValue("Likes"), 12);
    // A count that the linked data does not supply is -1, which keeps "unknown" apart from 0.
    EXPECT_EQ(world->Stats->GetValue("Comments"), -1);
    data->pContentGroup = 2;
    EXPECT_EQ(As<UserPrefabValueObject>(data->ToUserContentValueObject())->ActualContentGroup, 2);
    // Groups without a class of their own, and the unset group -1, still give a record, but none
    // of the special types.
    for (int32_t group : {8, -1}) {
        data->pContentGroup = group;
        const auto plain = data->ToUserContentValueObject();
        EXPECT_EQ(As<UserArenaValueObject>(plain), nullptr) << group;
        EXPECT_EQ(As<UserPrefabValueObject>(plain), nullptr) << group;
        EXPECT_EQ(As<UserVehicleValueObject>(plain), nullptr) << group;
    }
}

TEST(PlacedMeshRecordTest, APetAccessoryCloneCopiesItsColours) {
    auto accessory = New<BasePetAccessoryMeshValueObject>();
    EXPECT_FALSE(accessory->Clone()->Colors.has_value());
    accessory->Colors = std::vector<uint32_t>{0xFF0000};
    const auto copy = accessory->Clone();
    // The colours are held by value, so this write stays in the clone, unlike a write to a shared
    // tile cell.
    copy->Colors->front() = 0x00FF00;
    EXPECT_EQ(accessory->Colors->front(), 0xFF0000u);
}

}  // namespace
}  // namespace tl
