// Social items that players place in a room: the room takes the item from the placer's holdings, stamps the record
// with the verified placer and a moderated message, counts the uses itself, grants what a bag holds, lets a
// used-up item go 10 s after its last use, and shows a late arrival what still stands.
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/rooms/RoomsFixture.h"
#include "backend/store/PlacedItemList.h"
#include "base/ByteArray.h"

#include <optional>

namespace tl::backend::test {
namespace {

constexpr int32_t CAKE = 3;
constexpr int32_t BAG_OF_GIFTS = 30;
constexpr int32_t SELFIE_CAMERA = 9;
// As many slices as the cake test has eaters: one each from ann and bob finishes it.
constexpr int32_t CAKE_SLICES = 2;
constexpr int32_t GIFT_USES = 3;
constexpr int32_t DURATION_MINUTES = 5;
constexpr int64_t MINUTE_MS = 60'000;
// What one take pays for the "RewardTier" of 2 that SocialItem sets; three takes from the bag make
// 75.
constexpr int32_t REWARD_TIER_2_COINS = 25;

/// A social item of the room, with its count of uses when it has one.
Value SocialItem(const std::string& id, int32_t uniqueId, int32_t type, std::optional<int32_t> uses, bool singleUse) {
    Value item = Value::MakeMap({{"Id", id},
                                 {"UniqueId", uniqueId},
                                 {"Type", type},
                                 {"Category", "room_item"},
                                 {"SingleInteraction", singleUse},
                                 {"RewardTier", 2},
                                 {"RoomLimit", 2},
                                 {"UserLimit", 1},
                                 {"Duration", DURATION_MINUTES},
                                 {"Purchasable", true},
                                 {"BuyCost", "soft:80"}});
    // An item without a count gets no "InitialState" at all, rather than a 0, which would read as
    // a count with nothing left.
    if (uses) {
        item.mutableMap().set("InitialState", Value(*uses));
    }
    return item;
}

// The three items cover the three ways of use: a count with one use per player (cake), a count
// that one player may use up alone (bag), and no count (camera).
struct RoomItemsTest : RoomsFixture {
    void SetUp() override {
        RoomsFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"zozozaVadms",
             Value::MakeMap(
                 {{"social_birthday_cake", SocialItem("social_birthday_cake", CAKE, 2, CAKE_SLICES, true)},
                  {"social_bag_of_gifts", SocialItem("social_bag_of_gifts", BAG_OF_GIFTS, 31, GIFT_USES, false)},
                  {"social_selfie_camera",
                   SocialItem("social_selfie_camera", SELFIE_CAMERA, 8, std::nullopt, false)}})},
        })));
    }

    /// The record that a player's game sends: the item two cells ahead, with what the game claims of its owner.
    static WireObject Placement(int32_t uniqueId, const GridCell& cell, const std::string& text = "") {
        RoomItemRecord record;
        record.item.catalogId = "social_item";
        record.item.uniqueId = uniqueId;
        record.item.cell = cell;
        record.item.cells = {cell};
        // The whole stamp is a lie that the room has to replace. The tests look for its names in
        // what the room sends, and were the 99 taken for the uses left, the cake would outlast its
        // two slices.
        RoomItemStamp claimed;
        claimed.ownerActorId = 999;
        claimed.ownerName = "Mallory";
        claimed.ownerProfileId = "p-mallory";
        claimed.text = text;
        claimed.state = 99;
        WireObject params;
        params.putInt("u", uniqueId);
        params.putBytes("b", PlacedItemList::WriteRoomRecord(record, claimed));
        return params;
    }

    // The record travels compressed. A search for a name in the packed bytes could miss it even if
    // it were there, so the checks for absent names need the plain bytes.
    static std::string Inflated(const Bytes& record) {
        // uncompress works in place, so it gets a copy and the caller's record stays packed for
        // ReadRoomRecord.
        ByteArray bytes(record);
        bytes.uncompress();
        const Bytes plain = bytes.takeBytes();
        return std::string(plain.begin(), plain.end());
    }

    // Here "u" is the text id that the room gave the placed item, not the catalogue number that
    // Placement puts under the same key.
    static WireObject Use(const std::string& serverId) {
        WireObject params;
        params.putText("u", serverId);
        return params;
    }
};

TEST_F(RoomItemsTest, APlacedCakeIsStampedWithItsVerifiedPlacerAndEachPlayerEatsOneSliceUntilItGoes) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    ann.room->SendExtension("uri", Placement(CAKE, {4, 1, 4}), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "an item that the player does not hold is refused";

    store.AddInventory(7, "social_birthday_cake", 1, START_MS);
    ann.room->SendExtension("uri", Placement(CAKE, {4, 1, 4}), 1);
    std::string serverId;
    // Both listeners are told the same id under "g"; the later uses name the cake by it.
    for (Player* listener : {&ann, &bob}) {
        std::optional<WireObject> placed = Heard(*listener, "uri");
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->getInt("r"), 0);
        // 5 minutes * 60'000 = 300'000 ms after START_MS, the end of a cake that nobody finishes.
        EXPECT_EQ(placed->getLong("e"), START_MS + DURATION_MINUTES * MINUTE_MS);
        serverId = placed->getText("g");
        const std::string record = Inflated(placed->getBytes("b"));
        EXPECT_NE(record.find("p-ann"), std::string::npos) << "the owner is the verified placer";
        EXPECT_EQ(record.find("Mallory"), std::string::npos) << "what the game claimed of the owner is gone";
        EXPECT_EQ(record.find("p-mallory"), std::string::npos);
        // The stamped record must still parse, with the cell as ann chose it: the room replaces
        // the owner and leaves the place alone.
        const std::optional<RoomItemRecord> read = PlacedItemList::ReadRoomRecord(placed->getBytes("b"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->item.cell, (GridCell{4, 1, 4}));
    }
    EXPECT_FALSE(serverId.empty());
    EXPECT_EQ(store.InventoryAmount(7, "social_birthday_cake"), 0) << "the placement takes the item";

    // A second cake in her holdings rules out an empty holding as the reason for the refusal, and
    // its count afterwards shows that nothing was taken.
    store.AddInventory(7, "social_birthday_cake", 1, START_MS);
    ann.room->SendExtension("uri", Placement(CAKE, {4, 1, 4}), 1);
    EXPECT_TRUE(Heard(ann, "rec")) << "a cell that an item takes is refused";
    EXPECT_EQ(store.InventoryAmount(7, "social_birthday_cake"), 1) << "a refused placement takes nothing";

    // The use is sent with the id under "u", but the room passes it on under "ui".
    ann.room->SendExtension("iwi", Use(serverId), 1);
    ASSERT_TRUE(Heard(ann, "iwi"));
    std::optional<WireObject> seen = Heard(bob, "iwi");
    ASSERT_TRUE(seen) << "the room tells the others of the slice";
    EXPECT_EQ(seen->getText("ui"), serverId);
    // Ann and bob have both heard the first slice, so an "iwi" now could come only from this
    // second try. It must also leave the count alone, or bob would find no slice.
    ann.room->SendExtension("iwi", Use(serverId), 1);
    EXPECT_FALSE(Heard(ann, "iwi", 300)) << "a single-use item gives each player one slice";
    EXPECT_FALSE(Heard(bob, "iwi", 300));

    // Two slices less ann's one leaves this one. The clock has not moved since START_MS, so the
    // linger counts from there.
    bob.room->SendExtension("iwi", Use(serverId), 1);
    ASSERT_TRUE(Heard(ann, "iwi")) << "the last slice";
    ASSERT_TRUE(Heard(bob, "iwi"));

    // One millisecond before the linger ends the cake must still be in a new snapshot. Its end has
    // moved forward from START_MS + 300'000 to the last slice plus the linger, so carl's game
    // learns the earlier time.
    now->store(START_MS + PlacedSocialItems::SPENT_LINGER_MS - 1);
    Player carl = Entered(9, "p-carl");
    ASSERT_TRUE(carl.snapshot);
    ASSERT_EQ(carl.snapshot->getArray("ri").size(), 1U) << "the eaten cake stands a little longer";
    const WireObject& late = carl.snapshot->getArray("ri").at(0).asObject();
    EXPECT_EQ(late.getLong("e"), START_MS + PlacedSocialItems::SPENT_LINGER_MS);
    EXPECT_EQ(PlacedItemList::ReadRoomRecord(late.getBytes("b"))->item.cell, (GridCell{4, 1, 4}));

    // On the very millisecond of its end the cake is gone. It takes another newcomer to see this,
    // since a snapshot shows the room as it was on entering.
    now->store(START_MS + PlacedSocialItems::SPENT_LINGER_MS);
    Player dora = Entered(10, "p-dora");
    ASSERT_TRUE(dora.snapshot);
    EXPECT_TRUE(dora.snapshot->getArray("ri").empty()) << "10 s after the last slice the cake is gone";
}

TEST_F(RoomItemsTest, EachTakeFromABagOfGiftsGrantsTheCoinsOfItsTierAndAMessageIsModerated) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    // Bob places the bag and ann takes from it, so the coins she gains show that the taker is
    // paid, not the placer.
    store.AddInventory(8, "social_bag_of_gifts", 1, START_MS);
    bob.room->SendExtension("uri", Placement(BAG_OF_GIFTS, {6, 1, 6}, "mail me at kid.one@example.org"), 1);
    std::optional<WireObject> placed = Heard(ann, "uri");
    ASSERT_TRUE(placed);
    ASSERT_TRUE(Heard(bob, "uri"));
    const std::optional<RoomItemRecord> read = PlacedItemList::ReadRoomRecord(placed->getBytes("b"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text.find("example.org"), std::string::npos) << "the message is censored as chat is";
    // Without this check a room that threw the whole message away would pass the one above.
    EXPECT_FALSE(read->text.empty());

    // The balance is kept as a number before the first take, so the checks measure the gain
    // whatever an account starts with.
    const int32_t before = store.FindAccount(7)->soft;
    ann.room->SendExtension("iwi", Use(placed->getText("g")), 1);
    ASSERT_TRUE(Heard(ann, "iwi"));
    EXPECT_EQ(store.FindAccount(7)->soft, before + REWARD_TIER_2_COINS) << "the take is granted in the store";
    // The take happens on the room's connection, but the news of the balance arrives on ann's
    // lobby connection.
    EXPECT_TRUE(ann.lobby->Expect(WireMessageKind::Extension, "uvm", 1000)) << "the lobby tells the new balance";

    // Counting starts at 1 because one take is done: 1 and 2 follow, which makes three. Ann may do
    // them all herself, as the bag is not a single-use item.
    for (int32_t take = 1; take < GIFT_USES; ++take) {
        ann.room->SendExtension("iwi", Use(placed->getText("g")), 1);
        ASSERT_TRUE(Heard(ann, "iwi"));
    }
    ann.room->SendExtension("iwi", Use(placed->getText("g")), 1);
    EXPECT_FALSE(Heard(ann, "iwi", 300)) << "an empty bag gives nothing";
    // Three takes of 25 make 75; the fourth, unanswered one has added nothing.
    EXPECT_EQ(store.FindAccount(7)->soft, before + GIFT_USES * REWARD_TIER_2_COINS);
}

// A camera without a count of uses is never used up: each use passes its photo on to the whole room, and a late
// arrival meets the camera with the last photo.
TEST_F(RoomItemsTest, ASelfieCameraPassesEachPhotoOnToTheWholeRoomAndIsNeverUsedUp) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    store.AddInventory(7, "social_selfie_camera", 1, START_MS);
    ann.room->SendExtension("uri", Placement(SELFIE_CAMERA, {5, 1, 5}), 1);
    std::optional<WireObject> placed = Heard(bob, "uri");
    ASSERT_TRUE(placed);
    ASSERT_TRUE(Heard(ann, "uri"));
    const std::string serverId = placed->getText("g");
    // The photos differ in length and in content, so the snapshot check at the end can tell the
    // last from the first.
    for (const Bytes& photo : {Bytes(1000, 7), Bytes(2000, 8)}) {
        SCOPED_TRACE(photo.size());
        WireObject params = Use(serverId);
        params.putBytes("b", photo);
        ann.room->SendExtension("iwi", params, 1);
        for (Player* listener : {&ann, &bob}) {
            std::optional<WireObject> used = Heard(*listener, "iwi");
            ASSERT_TRUE(used) << "a camera's use is never refused";
            EXPECT_EQ(used->getBytes("b"), photo);
        }
    }
    // By now an item used up at START_MS would have gone, while the camera's own five minutes are
    // far from over. Only the lack of a count keeps it standing.
    now->store(START_MS + PlacedSocialItems::SPENT_LINGER_MS + 1);
    Player carl = Entered(9, "p-carl");
    ASSERT_TRUE(carl.snapshot);
    ASSERT_EQ(carl.snapshot->getArray("ri").size(), 1U) << "the camera still stands";
    // In the snapshot the last photo is under "d", since "b" there holds the item's record; in a
    // live use the photo itself is under "b".
    EXPECT_EQ(carl.snapshot->getArray("ri").at(0).asObject().getBytes("d"), Bytes(2000, 8));
}

}  // namespace
}  // namespace tl::backend::test
