// Effects of social items on a player's fetched pet ("upte"): a held item is taken and the whole room hears the
// effect on that pet, which a later arrival finds on the pet; a player without a pet in the room, or at the item's
// limit, is refused and keeps the item.
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/rooms/RoomsFixture.h"

namespace tl::backend::test {
namespace {

constexpr int32_t GLOW = 16;  // three minutes
// The catalogue entry below gives its Duration as 3, in minutes: 3 * 60 * 1000 = 180,000 ms.
constexpr int64_t THREE_MINUTES_MS = 180'000;

struct PetEffectsTest : RoomsFixture {
    // The item has two ids: the store counts it by its text id, while requests and effects on the
    // wire carry the number GLOW. UserLimit 1 is what makes a second use on the same pet fail.
    void SetUp() override {
        RoomsFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf(
            {{"zozozaVadms", Value::MakeMap({{"social_sparkle_trail", Value::MakeMap({
                                                                          {"Id", "social_sparkle_trail"},
                                                                          {"UniqueId", GLOW},
                                                                          {"Type", 15},
                                                                          {"Category", "user_effect"},
                                                                          {"Duration", 3},
                                                                          {"UserLimit", 1},
                                                                      })}})}})));
    }

    void Give(const Player& player, int32_t amount) {
        std::unique_lock<std::mutex> lock = store.lock();
        store.AddInventory(player.claims.actorId, "social_sparkle_trail", amount, START_MS);
    }

    // Reads the store itself rather than a reply, so it shows what a use really took. The lock is
    // held because the running server works on the same store.
    int32_t Held(const Player& player) {
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InventoryAmount(player.claims.actorId, "social_sparkle_trail");
    }

    // The request names the item but no pet; the server has to find the pet that the player has
    // fetched.
    static void UseOnPet(Player& player) {
        WireObject params;
        params.putInt("u", GLOW);
        player.room->SendExtension("upte", params, 1);
    }

    static void Fetch(Player& player, int32_t petId) {
        WireObject params;
        params.putInt("id", petId);
        player.room->SendExtension("fp", params, 1);
    }
};

TEST_F(PetEffectsTest, AnEffectOnTheFetchedPetReachesTheRoomAndStaysOnThePetForLaterArrivals) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t rex = NewPet(ann.claims, "Rex");
    // Two items, so that one is left after the successful use and the later refusal can come only
    // from the limit, not from an empty inventory.
    Give(ann, 2);

    UseOnPet(ann);
    const std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "no pet of hers is in the room";
    EXPECT_EQ(refused->getText("cmd"), "upte");
    EXPECT_EQ(Held(ann), 2);

    Fetch(ann, rex);
    // Bob hearing the fetch proves that the pet is in the room before the item is used on it.
    ASSERT_TRUE(Heard(bob, "fp"));
    UseOnPet(ann);
    for (Player* player : {&ann, &bob}) {
        const std::optional<WireObject> used = Heard(*player, "upte");
        ASSERT_TRUE(used);
        EXPECT_EQ(used->getInt("p"), rex);
        EXPECT_EQ(used->getInt("u"), GLOW);
        EXPECT_EQ(used->getInt("r"), 0);
        // The end is an absolute time. The test never moves the clock, so it is exactly the start
        // plus the duration.
        EXPECT_EQ(used->getLong("e"), START_MS + THREE_MINUTES_MS);
    }
    EXPECT_EQ(Held(ann), 1);

    UseOnPet(ann);
    // This refusal comes as an "upte" with a result code, unlike the one without a pet, which came
    // as "rec".
    const std::optional<WireObject> atLimit = Heard(ann, "upte");
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->getInt("r"), 2) << "one at a time on the pet";
    EXPECT_EQ(Held(ann), 1) << "a refused use takes nothing";
    // Bob's "upte" of the successful use was already taken in the loop above, so another one could
    // only be the refusal. The wait is short because silence is expected.
    EXPECT_FALSE(Heard(bob, "upte", 300)) << "only the player hears of a refusal";

    Player carl = Entered(9, "p-carl");
    ASSERT_TRUE(carl.snapshot);
    const WireValue::Array& pets = carl.snapshot->getArray("pets");
    ASSERT_EQ(pets.size(), 1U);
    const WireValue::Array& effects = pets.at(0).asObject().getArray("pe");
    ASSERT_EQ(effects.size(), 1U) << "who comes later finds the effect on the pet";
    EXPECT_EQ(effects.at(0).asObject().getInt("u"), GLOW);
    // Carl gets the same end time as the others did, not a fresh three minutes from his arrival.
    EXPECT_EQ(effects.at(0).asObject().getLong("e"), START_MS + THREE_MINUTES_MS);
}

}  // namespace
}  // namespace tl::backend::test
