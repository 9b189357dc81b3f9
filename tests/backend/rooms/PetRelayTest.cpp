/*
 * Drives the pet commands of a room through real player connections and checks what the other
 * players hear. A pet must first be fetched into the room with "fp"; positions, changes,
 * activities, moods and petting then refer to it until a dismissal or its owner's leaving removes
 * it. Messages are checked against the sender's verified identity, so several tests send a false
 * or malformed one first and a good one after it. Where the first relayed message turns out to be
 * the good one, the bad one was dropped, with no need to wait for silence.
 */
#include <limits>

#include "RoomsFixture.h"
#include "base/ByteArray.h"
#include "base/Bytes.h"

namespace tl::backend::test {
namespace {

// The packed layout, as the test of impossible places writes it: float, int, float (12 bytes),
// three ints (12) and three single bytes (3), together 27.
constexpr size_t PET_POSITION_BYTES = 27;

// The fill has to leave finite floats, as the room drops positions that are no places. Four bytes
// of 2 make a tiny but ordinary number; four of 0xFF would make a NaN.
Bytes PackedPetPosition(uint8_t fill) {
    return Bytes(PET_POSITION_BYTES, fill);
}

// Fetching, petting, activities and moods name the pet under "id"; a change uses "i" and a
// dismissal "cid", so those tests build their own parameters.
WireObject PetKeys(int32_t petId) {
    WireObject params;
    params.putInt("id", petId);
    return params;
}

using PetRelayTest = RoomsFixture;

TEST_F(PetRelayTest, AFetchedPetIsAnnouncedUnderItsOwnerAndOnlyItsOwnerMayFetchIt) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t annPet = NewPet(ann.claims, "Rex");
    const int32_t bobPet = NewPet(bob.claims, "Tib");

    // Bob's pet does exist, so the refusal is about who owns it and not about an unknown id.
    WireObject borrowed = PetKeys(bobPet);
    ann.room->SendExtension("fp", borrowed, 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "fp");

    WireObject fetch = PetKeys(annPet);
    fetch.putFloat("x", 10.5F);
    fetch.putFloat("y", 3.0F);
    fetch.putFloat("z", -2.0F);
    fetch.putInt("u", 8);  // an owner claimed by the client, never believed
    ann.room->SendExtension("fp", fetch, 1);
    std::optional<WireObject> arrived = Heard(bob, "fp");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->getInt("u"), 7);
    EXPECT_EQ(arrived->getInt("id"), annPet);
    EXPECT_EQ(arrived->getText("n"), "Rex");
    // 10.5 has an exact binary form, so it survives the way through float and double unchanged.
    EXPECT_FLOAT_EQ(static_cast<float>(arrived->getDouble("x")), 10.5F);

    Player carl = Entered(9, "p-carl");
    ASSERT_TRUE(carl.snapshot);
    // Bob's pet exists too but was never fetched, so the snapshot must list just the one in the
    // room.
    const WireValue::Array& pets = carl.snapshot->getArray("pets");
    ASSERT_EQ(pets.size(), 1U) << "who comes later finds the pet in the room's snapshot";
    EXPECT_EQ(pets.at(0).asObject().getInt("id"), annPet);
    EXPECT_EQ(pets.at(0).asObject().getInt("u"), 7);
}

TEST_F(PetRelayTest, PositionsChangesAndDismissalsTravelUnderTheSendersOwnPet) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t annPet = NewPet(ann.claims, "Rex");
    ann.room->SendExtension("fp", PetKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "fp"));

    // One byte short: 26 instead of 27. It is filled with 1 and the whole one with 2, so the bytes
    // that bob hears first tell which of the two came through.
    WireObject cut;
    cut.putBytes("p", Bytes(PET_POSITION_BYTES - 1, 1));
    ann.room->SendExtension("ps", cut, 1);
    WireObject position;
    position.putBytes("p", PackedPetPosition(2));
    ann.room->SendExtension("ps", position, 1);
    std::optional<WireObject> moved = Heard(bob, "ps");
    ASSERT_TRUE(moved);
    // Ann's message held no pet id. The room adds the id of the pet she fetched, so a position
    // cannot be sent for somebody else's.
    EXPECT_EQ(moved->getArray("i").at(0).asInt(), annPet);
    EXPECT_EQ(moved->getBytes("p"), PackedPetPosition(2)) << "a cut position is dropped, the whole one relayed";

    // The pet is in the room and bob may see it, so only the ownership stands against this change.
    WireObject forged;
    forged.putInt("i", annPet);
    forged.putArray("a", {WireValue::Int(501)});
    bob.room->SendExtension("chp", forged, 1);
    std::optional<WireObject> refused = Heard(bob, "rec");
    ASSERT_TRUE(refused) << "nobody changes another player's pet";
    EXPECT_EQ(refused->getText("cmd"), "chp");

    WireObject changed;
    changed.putInt("i", annPet);
    changed.putArray("a", {WireValue::Int(501), WireValue::Int(502)});
    changed.putBytes("ac", Bytes{1, 0, 0, 0, 0});
    ann.room->SendExtension("chp", changed, 1);
    std::optional<WireObject> worn = Heard(bob, "chp");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->getArray("a").size(), 2U);
    EXPECT_EQ(worn->getBytes("ac"), (Bytes{1, 0, 0, 0, 0}));

    WireObject dismissed;
    dismissed.putInt("cid", annPet);
    bob.room->SendExtension("dip", dismissed, 1);
    ann.room->SendExtension("dip", dismissed, 1);
    std::optional<WireObject> gone = Heard(bob, "dip");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->getInt("cid"), annPet);
    // The very position that was relayed before: the dismissal is all that has changed since.
    ann.room->SendExtension("ps", position, 1);
    EXPECT_FALSE(Heard(bob, "ps", 300)) << "a dismissed pet has no position";
}

TEST_F(PetRelayTest, APetPlacedNowhereIsNeverShownToTheOthers) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t annPet = NewPet(ann.claims, "Rex");
    // Doubles, because one of the cases is a number that a float cannot hold.
    struct Place {
        const char* why;
        double x;
        double y;
        double z;
    };
    // Each row spoils a different axis, so a check that forgot one of them would let a pet
    // through. 1e300 is a finite double, but far above the largest float (about 3.4e38), so a test
    // for finite doubles alone would miss it.
    const Place nowhere[] = {
        {"no number", std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {"infinite", 0, -std::numeric_limits<double>::infinity(), 0},
        {"beyond a float", 0, 0, 1e300},
    };
    for (const Place& place : nowhere) {
        WireObject fetch = PetKeys(annPet);
        fetch.putDouble("x", place.x);
        fetch.putDouble("y", place.y);
        fetch.putDouble("z", place.z);
        ann.room->SendExtension("fp", fetch, 1);
        std::optional<WireObject> refused = Heard(ann, "rec");
        ASSERT_TRUE(refused) << place.why;
        EXPECT_EQ(refused->getText("cmd"), "fp");
    }
    // One wait after the loop covers the three fetches, since bob has heard no "fp" before.
    EXPECT_FALSE(Heard(bob, "fp", 300)) << "no pet arrived";

    // A fetch without coordinates is accepted, and the refused ones do not stand in its way. The
    // pet must be in the room before the positions below can be judged by their numbers.
    ann.room->SendExtension("fp", PetKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "fp"));
    // The first round spoils the first float with a NaN, the second round the other float with an
    // infinity; the rest stays valid both times.
    for (const bool xIsNowhere : {true, false}) {
        ByteArray packed;
        packed.writeFloat(xIsNowhere ? std::numeric_limits<float>::quiet_NaN() : 1.0F);
        packed.writeInt(2);
        packed.writeFloat(xIsNowhere ? 3.0F : std::numeric_limits<float>::infinity());
        for (int32_t look = 0; look < 3; ++look) {
            packed.writeInt(look);
        }
        for (int32_t flag = 0; flag < 3; ++flag) {
            packed.writeByte(0);
        }
        // A wrong size would get the position dropped for its length, and the test would then
        // prove nothing about its numbers.
        ASSERT_EQ(packed.bytes().size(), PET_POSITION_BYTES);
        WireObject position;
        position.putBytes("p", packed.bytes());
        ann.room->SendExtension("ps", position, 1);
    }
    WireObject position;
    position.putBytes("p", PackedPetPosition(2));
    ann.room->SendExtension("ps", position, 1);
    std::optional<WireObject> moved = Heard(bob, "ps");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->getBytes("p"), PackedPetPosition(2)) << "the positions that are no places are dropped";
}

TEST_F(PetRelayTest, ActivitiesAndMoodsReachTheWholeRoomAndPettingNeedsAPetInTheRoom) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t annPet = NewPet(ann.claims, "Rex");
    ann.room->SendExtension("fp", PetKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "fp"));

    WireObject activity = PetKeys(annPet);
    activity.putInt("a", 3);
    ann.room->SendExtension("ppa", activity, 1);
    // The owner hears the activity as well as the others. It is sent with one "id" and comes back
    // with a list, "ids".
    for (Player* listener : {&ann, &bob}) {
        std::optional<WireObject> performed = Heard(*listener, "ppa");
        ASSERT_TRUE(performed);
        EXPECT_EQ(performed->getInt("a"), 3);
        EXPECT_EQ(performed->getArray("ids").at(0).asInt(), annPet);
    }
    WireObject mood = PetKeys(annPet);
    mood.putByte("m", 2);
    ann.room->SendExtension("pms", mood, 1);
    for (Player* listener : {&ann, &bob}) {
        std::optional<WireObject> felt = Heard(*listener, "pms");
        ASSERT_TRUE(felt);
        EXPECT_EQ(felt->getInt("m"), 2);
    }

    // Petting needs no ownership: bob may pet ann's pet because it is in the room. An id that is
    // not there gets a "rec" instead.
    bob.room->SendExtension("pp", PetKeys(annPet), 1);
    std::optional<WireObject> petted = Heard(bob, "pp");
    ASSERT_TRUE(petted);
    EXPECT_EQ(petted->getInt("id"), annPet);
    bob.room->SendExtension("pp", PetKeys(annPet + 1000), 1);
    std::optional<WireObject> refused = Heard(bob, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "pp");
}

TEST_F(PetRelayTest, AnOwnerWhoLeavesTakesThePetAlong) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t annPet = NewPet(ann.claims, "Rex");
    ann.room->SendExtension("fp", PetKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "fp"));
    // Ann sends no "dip" of her own. The room must announce the pet's going itself, or it would
    // stay on bob's screen without an owner.
    ann.room->SendExtension("dn", WireObject(), 1);
    std::optional<WireObject> gone = Heard(bob, "dip");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->getInt("cid"), annPet);
    EXPECT_TRUE(Heard(bob, "dn"));
}

}  // namespace
}  // namespace tl::backend::test
