// A pet brought into a room is told as the lobby keeps it, and gains experience and levels there that the lobby
// stores: the owner's fulfilled needs and each player's petting once a day, told to the whole room.
#include <tuple>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/rooms/RoomsFixture.h"

namespace tl::backend::test {
namespace {

constexpr int32_t PUPPY_KIND = 1;

struct PetProgressTest : RoomsFixture {
    void SetUp() override {
        RoomsFixture::SetUp();
        // Level 2 from 8 experience: one petting does not reach it, a second player's does.
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"petLevels", Value::MakeMap({{"1", Value::MakeMap({{"Id", "1"}, {"Xp", 0}})},
                                          {"2", Value::MakeMap({{"Id", "2"}, {"Xp", 8}})},
                                          {"3", Value::MakeMap({{"Id", "3"}, {"Xp", 100}})}})},
        })));
    }

    int32_t Puppy(const AccessClaims& owner) {
        const int32_t id = NewPet(owner, "Rex");
        std::optional<CreationRow> pet = store.FindCreation(id);
        pet->fields.putInt("i", PUPPY_KIND);
        pet->fields.putBytes("c", Bytes{1, 2, 3});
        pet->fields.putInt("m", 3);
        store.UpdateCreation(*pet);
        return id;
    }

    static WireObject PetKeys(int32_t petId) {
        WireObject params;
        params.putInt("id", petId);
        return params;
    }
};

TEST_F(PetProgressTest, AFetchedPetCarriesItsStoredKindColoursMoodAndLevel) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t rex = Puppy(ann.claims);
    WireObject fetch = PetKeys(rex);
    fetch.putInt("i", 99);  // a kind claimed by the client, never believed
    ann.room->SendExtension("fp", fetch, 1);
    std::optional<WireObject> arrived = Heard(bob, "fp");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->getInt("i"), PUPPY_KIND) << "without its kind another player's pet never loads";
    EXPECT_EQ(arrived->getText("n"), "Rex");
    EXPECT_EQ(arrived->getBytes("c"), (Bytes{1, 2, 3}));
    EXPECT_EQ(arrived->getInt("m"), 3);
    EXPECT_EQ(arrived->getInt("l"), 1);
    EXPECT_EQ(arrived->getLong("xp"), 0);
    EXPECT_EQ(arrived->getLong("mo"), START_MS);
    EXPECT_FALSE(arrived->getBool("ha"));
}

TEST_F(PetProgressTest, PettingsRaiseTheStoredLevelAndTellTheRoom) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    Player carl = Entered(9, "p-carl");
    const int32_t rex = Puppy(ann.claims);
    ann.room->SendExtension("fp", PetKeys(rex), 1);
    ASSERT_TRUE(Heard(bob, "fp"));
    ASSERT_TRUE(Heard(carl, "fp"));

    for (const auto& [petter, xp, level] : {std::tuple{&bob, 5, 1}, std::tuple{&carl, 10, 2}}) {
        petter->room->SendExtension("pp", PetKeys(rex), 1);
        ASSERT_TRUE(Heard(*petter, "pp"));
        for (Player* listener : {&ann, &bob, &carl}) {
            std::optional<WireObject> gained = Heard(*listener, "upx");
            ASSERT_TRUE(gained) << "the whole room sees the pet gain";
            EXPECT_EQ(gained->getInt("id"), rex);
            EXPECT_EQ(gained->getLong("xp"), xp);
            EXPECT_EQ(gained->getInt("l"), level) << "8 experience reach the second level";
        }
    }

    std::optional<CreationRow> stored = store.FindCreation(rex);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fields.getInt("l"), 2);
    EXPECT_EQ(stored->fields.getLong("xp"), 10);
    EXPECT_EQ(stored->version, 1) << "experience is no save of the pet";

    Player dora = Entered(10, "p-dora");
    ASSERT_TRUE(dora.snapshot);
    const WireValue::Array& pets = dora.snapshot->getArray("pets");
    ASSERT_EQ(pets.size(), 1U);
    EXPECT_EQ(pets.at(0).asObject().getInt("l"), 2) << "who comes later sees the level that the pet reached";
}

// Two players in a room could pet each other's pets to the last level in minutes: a petter's petting of a pet earns
// it experience once a day, and is still answered, as the petter's request waits for the answer.
TEST_F(PetProgressTest, APettersPettingEarnsAPetExperienceOnceADay) {
    constexpr int64_t DAY_MS = 24 * HOUR_MS;
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t rex = Puppy(ann.claims);
    const int32_t fido = Puppy(bob.claims);
    ann.room->SendExtension("fp", PetKeys(rex), 1);
    bob.room->SendExtension("fp", PetKeys(fido), 1);
    ASSERT_TRUE(Heard(bob, "fp"));
    ASSERT_TRUE(Heard(ann, "fp"));

    const auto pet = [&](Player& petter, int32_t petId) {
        petter.room->SendExtension("pp", PetKeys(petId), 1);
        EXPECT_TRUE(Heard(petter, "pp")) << "every petting is answered";
        std::optional<WireObject> gained = Heard(petter, "upx", 300);
        return gained ? gained->getLong("xp") : -1;
    };
    EXPECT_EQ(pet(bob, rex), 5);
    for (int again = 0; again < 20; ++again) {
        ASSERT_EQ(pet(bob, rex), -1) << "the same day, petting " << again;
    }
    EXPECT_EQ(pet(bob, fido), 5) << "another pet is a petting of its own";
    EXPECT_EQ(pet(ann, rex), 10) << "another petter is not held back";
    *now += DAY_MS - 1;
    EXPECT_EQ(pet(bob, rex), -1);
    *now += 1;
    EXPECT_EQ(pet(bob, rex), 15) << "a day later the petting earns again";
    EXPECT_EQ(store.FindCreation(rex)->fields.getLong("xp"), 15);
}

TEST_F(PetProgressTest, APetAtTheLastLevelKeepsGainingUpToTheLargestTotalTheGameReads) {
    constexpr int64_t LARGEST = 2'147'483'647;
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t rex = Puppy(ann.claims);
    std::optional<CreationRow> pet = store.FindCreation(rex);
    pet->fields.putInt("l", 3);
    pet->fields.putLong("xp", LARGEST - 8);
    store.UpdateCreation(*pet);
    ann.room->SendExtension("fp", PetKeys(rex), 1);
    ASSERT_TRUE(Heard(bob, "fp"));

    for (int64_t expected : {LARGEST - 3, LARGEST, LARGEST}) {
        *now += 24 * HOUR_MS;  // the day that a petting waits for
        bob.room->SendExtension("pp", PetKeys(rex), 1);
        ASSERT_TRUE(Heard(bob, "pp"));
        std::optional<WireObject> gained = Heard(ann, "upx");
        ASSERT_TRUE(gained);
        EXPECT_EQ(gained->getLong("xp"), expected) << "never a total that reads as a negative one";
        EXPECT_EQ(gained->getInt("l"), 3) << "the last level stays";
    }
    EXPECT_EQ(store.FindCreation(rex)->fields.getLong("xp"), LARGEST);
}

// The owner's fulfilled need is told to the whole room and raises the stored level; another player's claim of a
// need of that pet is refused and earns it nothing.
TEST_F(PetProgressTest, AnOwnersFulfilledNeedRaisesTheLevelAndAnotherPlayersIsRefused) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t rex = Puppy(ann.claims);
    ann.room->SendExtension("fp", PetKeys(rex), 1);
    ASSERT_TRUE(Heard(bob, "fp"));
    WireObject need = PetKeys(rex);
    need.putInt("ni", 1);

    bob.room->SendExtension("fn", need, 1);
    std::optional<WireObject> refused = Heard(bob, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "fn");
    EXPECT_FALSE(Heard(ann, "upx", 300)) << "another player's claim earns nothing";

    ann.room->SendExtension("fn", need, 1);
    for (Player* listener : {&ann, &bob}) {
        std::optional<WireObject> fulfilled = Heard(*listener, "fn");
        ASSERT_TRUE(fulfilled) << "the whole room sees the need fulfilled";
        EXPECT_EQ(fulfilled->getInt("id"), rex);
        std::optional<WireObject> gained = Heard(*listener, "upx");
        ASSERT_TRUE(gained);
        EXPECT_EQ(gained->getLong("xp"), 10);
        EXPECT_EQ(gained->getInt("l"), 2) << "8 experience reach the second level";
    }
    EXPECT_EQ(store.FindCreation(rex)->fields.getLong("xp"), 10);
}

}  // namespace
}  // namespace tl::backend::test
