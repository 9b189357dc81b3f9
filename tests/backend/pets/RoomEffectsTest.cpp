// A social item's effect on a whole room: the room counts its uses against the item's limits, takes the item from
// the player's holdings, tells everyone, and tells a late arrival what still runs.
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/rooms/RoomsFixture.h"

namespace tl::backend::test {
namespace {

constexpr int32_t LOW_GRAVITY = 2;
constexpr int32_t DURATION_MINUTES = 3;
constexpr int64_t MINUTE_MS = 60'000;

// Both limits are 1, so one running use fills the room for everybody, whoever started it.
struct RoomEffectsTest : RoomsFixture {
    void SetUp() override {
        RoomsFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"zozozaVadms", Value::MakeMap({{"social_low_gravity", Value::MakeMap({{"Id", "social_low_gravity"},
                                                                                   {"UniqueId", LOW_GRAVITY},
                                                                                   {"Category", "room_effect"},
                                                                                   {"RoomLimit", 1},
                                                                                   {"UserLimit", 1},
                                                                                   {"Duration", DURATION_MINUTES},
                                                                                   {"Purchasable", true},
                                                                                   {"BuyCost", "soft:70"}})}})},
        })));
    }

    // The wire names the item by its number in "u", while the store's holdings go by the
    // catalogue's "Id" text.
    static WireObject Use() {
        WireObject params;
        params.putInt("u", LOW_GRAVITY);
        return params;
    }
};

TEST_F(RoomEffectsTest, AHeldRoomEffectRunsForEveryoneUntilTheRoomsLimitAndALateArrivalSeesIt) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    // Neither player holds the item yet, so the answer comes as "rec" with the command's name, not
    // as an "ure" with a result.
    ann.room->SendExtension("ure", Use(), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "an item that the player does not hold is refused";
    EXPECT_EQ(refused->getText("cmd"), "ure");

    store.AddInventory(7, "social_low_gravity", 1, START_MS);
    store.AddInventory(8, "social_low_gravity", 1, START_MS);
    ann.room->SendExtension("ure", Use(), 1);
    // Both players must hear this use here: the check further down that ann hears no "ure" means
    // something only once this one is behind her.
    for (Player* listener : {&ann, &bob}) {
        std::optional<WireObject> used = Heard(*listener, "ure");
        ASSERT_TRUE(used);
        EXPECT_EQ(used->getInt("r"), 0);
        EXPECT_EQ(used->getInt("u"), LOW_GRAVITY);
        // The end is an absolute time in milliseconds: 3 minutes * 60'000 = 180'000 after
        // START_MS.
        EXPECT_EQ(used->getLong("e"), START_MS + DURATION_MINUTES * MINUTE_MS);
    }
    EXPECT_EQ(store.InventoryAmount(7, "social_low_gravity"), 0) << "the use takes the item";

    // Bob holds an item and has used none, so his own limit is free and the room's count alone
    // stops him. This refusal is an "ure" with a result other than 0, unlike the "rec" above.
    bob.room->SendExtension("ure", Use(), 1);
    std::optional<WireObject> full = Heard(bob, "ure");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->getInt("r"), 1) << "the room's limit of one is reached";
    EXPECT_FALSE(Heard(ann, "ure", 300)) << "only the player hears of a refusal";
    EXPECT_EQ(store.InventoryAmount(8, "social_low_gravity"), 1) << "a refused use takes nothing";

    // Carl enters after the use, so his snapshot is his only word of it. There the item's number
    // is under "ui", not "u".
    Player carl = Entered(9, "p-carl");
    ASSERT_TRUE(carl.snapshot);
    const WireValue::Array& running = carl.snapshot->getArray("re");
    ASSERT_EQ(running.size(), 1U);
    EXPECT_EQ(running.at(0).asObject().getInt("ui"), LOW_GRAVITY);

    // The clock stands exactly on the announced end, which already counts as over. Bob can try
    // again because his refused use left him the item.
    now->store(START_MS + DURATION_MINUTES * MINUTE_MS);
    bob.room->SendExtension("ure", Use(), 1);
    std::optional<WireObject> again = Heard(bob, "ure");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getInt("r"), 0) << "an ended effect no longer counts";
}

}  // namespace
}  // namespace tl::backend::test
