/*
 * Checks the messages for using, placing and changing items in a room: requests are filled from a
 * Value and inspected key by key, and receivers are given a push and judged by the list or object
 * they hand to the callback. The handed values are read by position, so their order is part of
 * what is fixed here. Rewards also reach the user's inventory, and the test for that sets up a
 * user and a catalog of its own and removes them again.
 */
#include <gtest/gtest.h>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/worlditems/WorldItemMessages.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Outside a room the active connection is the never-connected one, whose own server user id is -1.
constexpr int32_t OWN_USER_ID = -1;

struct HandedItems {
    std::vector<Value> values;

    ReceiverCallback callback() {
        return [this](const Value& value) {
            values.push_back(value);
        };
    }
};

// One item goes through three states: no byte buffer, an empty buffer and one byte. The first two
// send no "b" key at all, so on the wire they look the same. Each message is filled before the
// item changes again.
TEST(InteractWithItemRequestTest, SendsTheStateBytesOnlyWhenThereAreSome) {
    const Ref<BaseVoxelMeshValueObject> item = New<BaseVoxelMeshValueObject>();
    item->ExtraData->pServerGUID = "room-item-3";
    WireObject none;
    New<InteractWithItemRequest>()->FillParams(none, Value(item));
    item->ExtraData->pBinaryData = std::make_shared<Bytes>();
    WireObject empty;
    New<InteractWithItemRequest>()->FillParams(empty, Value(item));
    item->ExtraData->pBinaryData = std::make_shared<Bytes>(Bytes{7});
    WireObject some;
    New<InteractWithItemRequest>()->FillParams(some, Value(item));

    EXPECT_EQ(none.getText("u"), "room-item-3");
    EXPECT_FALSE(none.containsKey("b"));
    EXPECT_FALSE(empty.containsKey("b"));
    EXPECT_EQ(some.getBytes("b"), (Bytes{7}));
}

// The fourth handed value has three outcomes: null for another player's push even when it lists
// rewards, null for an own push without rewards, and an empty list when rewards came but none
// could be used. A handler has to test for null before it reads the size.
TEST(InteractWithItemReceiverTest, RewardsAreOnlyTheOwnAndUnknownOnesAreSkipped) {
    WireObject unknownReward;
    unknownReward.putInt("ui", 5);
    unknownReward.putInt("cs", 999);
    unknownReward.putInt("a", 3);
    auto push = [&](int32_t player, bool withRewards) {
        WireObject params;
        params.putInt("u", player);
        params.putText("ui", "room-item-3");
        params.putBytes("b", Bytes{1});
        if (withRewards) {
            // Two kinds of entry have to be skipped: an object that names a catalog space that
            // does not exist, and a plain number that is no object at all.
            params.putArray("ir", {WireValue::FromObject(unknownReward), WireValue::Int(4)});
        }
        return params;
    };
    HandedItems handed;
    const Ref<InteractWithItemReceiver> receiver = New<InteractWithItemReceiver>("iwi", handed.callback());
    receiver->Apply("iwi", push(42, true));
    receiver->Apply("iwi", push(OWN_USER_ID, false));
    receiver->Apply("iwi", push(OWN_USER_ID, true));

    ASSERT_EQ(handed.values.size(), 3U);
    EXPECT_EQ(handed.values[0][1].asText(), "room-item-3");
    EXPECT_EQ(handed.values[0][2].asBytes(), (Bytes{1}));
    EXPECT_TRUE(handed.values[0][3].isNull()) << "another player's rewards are not the own";
    EXPECT_TRUE(handed.values[1][3].isNull()) << "no rewards in the push";
    ASSERT_TRUE(handed.values[2][3].isList()) << "every entry skipped still gives a list";
    EXPECT_EQ(handed.values[2][3].size(), 0U);
}

// A handler may read the inventory as soon as it is called, so the reward must be booked first.
// The amount is therefore read inside the callback; a check after Apply would pass in either
// order. The catalog entry has to be loaded before the push, because the reward names its item
// only by space and the number 5.
TEST(InteractWithItemReceiverTest, TheOwnRewardIsInTheHoldingsBeforeTheCallbackRuns) {
    GameModels::pUser = New<UserModel>();
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(
        Value::MakeMap({{"gem", Value::MakeMap({{"Id", "gem"}, {"UniqueId", 5}})}}), "1");
    WireObject reward;
    reward.putInt("ui", 5);
    reward.putInt("cs", CatalogSpace::CATALOG_SPACE_COLLECTIBLE.Value);
    reward.putInt("a", 3);
    WireObject push;
    push.putInt("u", OWN_USER_ID);
    push.putText("ui", "room-item-3");
    push.putArray("ir", {WireValue::FromObject(reward)});
    int32_t heldDuringCallback = 0;
    size_t rewardsHanded = 0;
    New<InteractWithItemReceiver>("iwi", ReceiverCallback([&](const Value& value) {
                                      heldDuringCallback = GameModels::pUser->Inventory->GetAmount("gem");
                                      rewardsHanded = value[3].size();
                                  }))
        ->Apply("iwi", push);
    // Empties the static catalog and drops the user so that neither reaches another test. The
    // results were copied into local variables, so they can still be checked afterwards.
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(Value::MakeMap(), "2");
    GameModels::pUser = nullptr;
    EXPECT_EQ(heldDuringCallback, 3);
    EXPECT_EQ(rewardsHanded, 1U);
}

// The request carries the item's encoded record and its id 321. The push is a copy of that message
// with the room's own details added, and the receiver decodes the record and puts the room id,
// state bytes and end time on its ExtraData. The list it hands on is the value of "o", the item,
// the item's id and the result from "r".
TEST(PlaceRoomItemTest, ThePlacedRecordTravelsAndArrivesWithItsRoomIdStateAndEndTime) {
    const Ref<BaseVoxelMeshValueObject> item = New<BaseVoxelMeshValueObject>();
    item->UniqueId = 321;
    WireObject sent;
    New<PlaceRoomItemRequest>()->FillParams(sent, Value(item));
    EXPECT_EQ(sent.getInt("u"), 321);

    WireObject push = sent;
    push.putInt("o", 6);
    push.putByte("r", 0);
    push.putText("g", "room-item-9");
    push.putBytes("d", Bytes{2, 3});
    push.putLong("e", 1'800'000'000'000);
    HandedItems handed;
    New<PlaceRoomItemReceiver>("uri", handed.callback())->Apply("uri", push);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(handed.values[0][0].asInt(), 6);
    const Ref<BaseVoxelMeshValueObject> placed = handed.values[0][1].asObjectOf<BaseVoxelMeshValueObject>();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->UniqueId, 321);
    EXPECT_EQ(placed->ExtraData->pServerGUID, "room-item-9");
    EXPECT_EQ(*placed->ExtraData->pBinaryData, (Bytes{2, 3}));
    EXPECT_DOUBLE_EQ(placed->ExtraData->pExpirationDate, 1'800'000'000'000.0);
    EXPECT_EQ(handed.values[0][2].asInt(), 321);
    EXPECT_EQ(handed.values[0][3].asInt(), 0);
}

// One collector serves three receivers, so the index into its values is the order of the calls.
// The fourth place differs between the effects: a room effect has its result there, here 2, while
// a pet effect has its end time, here 2000, because its extra flag moves the later values along by
// one.
TEST(WorldItemPushesTest, DoorsEffectsAndClearsHandTheirValuesInOrder) {
    HandedItems handed;
    WireObject door;
    door.putInt("x", 1);
    door.putInt("y", 2);
    door.putInt("z", 3);
    door.putInt("s", 3);
    New<WorldItemsInteractWithDoorReceiver>("iwwi", handed.callback())->Apply("iwwi", door);
    WireObject roomEffect;
    roomEffect.putInt("o", 6);
    roomEffect.putInt("u", 44);
    roomEffect.putLong("e", 1000);
    roomEffect.putByte("r", 2);
    New<PlaceRoomEffectReceiver>("ure", handed.callback())->Apply("ure", roomEffect);
    WireObject petEffect;
    petEffect.putInt("p", 900);
    petEffect.putInt("u", 45);
    petEffect.putBool("ss", true);
    petEffect.putLong("e", 2000);
    petEffect.putByte("r", 0);
    New<PlacePlayerEffectReceiver>("upte", handed.callback())->Apply("upte", petEffect);

    ASSERT_EQ(handed.values.size(), 3U);
    const Ref<WorldItemDoorUpdatedInfo> state = handed.values[0].asObjectOf<WorldItemDoorUpdatedInfo>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->z, 3);
    EXPECT_EQ(state->state, 3) << "an unknown state is handed on for the door to ignore";
    EXPECT_EQ(handed.values[1][3].asInt(), 2);
    EXPECT_EQ(handed.values[2][0].asInt(), 900) << "a pet effect names the pet";
    EXPECT_TRUE(handed.values[2][2].asBool());
    EXPECT_EQ(handed.values[2][3].asNumber(), 2000);
}

// The door request takes a list of x, y, z and state, so 4, 5, 6, 1 puts 1 under "s". The room
// effect request takes a bare number and not a list.
TEST(WorldItemRequestsTest, DoorsAndEffectsWriteTheirKeys) {
    WireObject door;
    New<WorldItemsInteractWithDoorRequest>()->FillParams(door, Value::MakeList({4, 5, 6, 1}));
    EXPECT_EQ(door.getInt("x"), 4);
    EXPECT_EQ(door.getInt("z"), 6);
    EXPECT_EQ(door.getInt("s"), 1);
    WireObject effect;
    New<PlaceRoomEffectRequest>()->FillParams(effect, Value(44));
    EXPECT_EQ(effect.getInt("u"), 44);
}

}  // namespace
}  // namespace tl
