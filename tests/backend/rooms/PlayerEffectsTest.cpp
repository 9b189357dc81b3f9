// Effects of social items on the players' own robots: the room hears each use and each end, the lobby keeps the
// timed ones for later arrivals and the next login, and a session effect lasts only the stay.
#include "RoomsFixture.h"
#include "backend/lobby/LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

constexpr int32_t SPEED_BOOTS = 28;    // two minutes
constexpr int32_t ROBOT_COSTUME = 18;  // no duration: the stay
constexpr int32_t PARTY_HORN = 31;     // an effect on the room, not on a robot
constexpr int64_t TWO_MINUTES_MS = 120'000;

// The duration is in minutes, and 0 makes a session effect. The limit of one per user is what
// refuses a second pair of boots while the first still runs.
Value SocialItem(const std::string& id, int32_t uniqueId, int32_t type, const std::string& category, double minutes) {
    return Value::MakeMap({{"Id", id},
                           {"UniqueId", uniqueId},
                           {"Type", type},
                           {"Category", category},
                           {"Duration", minutes},
                           {"UserLimit", 1},
                           {"Purchasable", true},
                           {"BuyCost", "soft:100"}});
}

// The boots have an end, the costume lasts the stay, and the horn belongs to another category,
// which "upe" must refuse even when the player holds it.
class PlayerEffectsTest : public RoomsFixture {
protected:
    void SetUp() override {
        RoomsFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf(
            {{"zozozaVadms",
              Value::MakeMap({
                  {"social_speed_boots", SocialItem("social_speed_boots", SPEED_BOOTS, 29, "user_effect", 2)},
                  {"social_robot_costume", SocialItem("social_robot_costume", ROBOT_COSTUME, 17, "user_effect", 0)},
                  {"social_party_horn", SocialItem("social_party_horn", PARTY_HORN, 32, "room_effect", 1)},
              })}})));
    }

    // The store is shared with the running backend, so its lock is taken for the change. It is
    // released on return, before a test sends or waits for anything that needs the store itself.
    void Give(const Player& player, const std::string& item, int32_t amount) {
        std::unique_lock<std::mutex> lock = store.lock();
        store.AddInventory(player.claims.actorId, item, amount, START_MS);
    }

    // The amount is read before the lock is released, as the return value is worked out first.
    int32_t Held(const Player& player, const std::string& item) {
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InventoryAmount(player.claims.actorId, item);
    }

    static void Send(Player& player, const std::string& command, int32_t uniqueId) {
        WireObject params;
        params.putInt("u", uniqueId);
        player.room->SendExtension(command, params, 1);
    }

    /// The effects that a player's login data lists.
    WireValue::Array LoginEffects(const Player& player) {
        // Asks the lobby directly for the login data, so a test sees what the next login would
        // bring without a new connection.
        LobbyOutcome data = lobby->Handle(player.claims, "gud", WireObject());
        EXPECT_TRUE(data.reply.has_value());
        // A failed EXPECT does not stop the test, so a missing reply must give an empty list here
        // instead of being read.
        return data.reply ? data.reply->getArray("pe") : WireValue::Array();
    }

    /// A player's entry in a later arrival's snapshot.
    static std::optional<WireObject> SnapshotEntry(const Player& arrival, int32_t actorId) {
        // An arrival without a snapshot is searched as an empty list. "aid" is the actor's lasting
        // id, while "id" in the same entry is the one that the effect messages use.
        for (const WireValue& user : arrival.snapshot ? arrival.snapshot->getArray("users") : WireValue::Array()) {
            if (user.asObject().getInt("aid") == actorId) {
                return user.asObject();
            }
        }
        return std::nullopt;
    }
};

TEST_F(PlayerEffectsTest, ATimedEffectReachesTheRoomStaysForLaterArrivalsAndTheLoginAndEndsForEveryone) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    // Bob entered after ann, so his snapshot lists her. Her "id" there is needed because "upe" and
    // "cpe" name the robot by it under "o", not by actor id 7.
    const std::optional<WireObject> annInBob = SnapshotEntry(bob, 7);
    ASSERT_TRUE(annInBob);
    const int32_t annId = annInBob->getInt("id");
    // Two pairs, so that the second use below is refused for the running effect and not for want
    // of an item.
    Give(ann, "social_speed_boots", 2);

    Send(ann, "upe", SPEED_BOOTS);
    for (Player* player : {&ann, &bob}) {
        const std::optional<WireObject> used = Heard(*player, "upe");
        ASSERT_TRUE(used);
        EXPECT_EQ(used->getInt("o"), annId);
        EXPECT_EQ(used->getInt("u"), SPEED_BOOTS);
        EXPECT_EQ(used->getInt("r"), 0);
        EXPECT_FALSE(used->getBool("ss"));
        // 2 minutes * 60'000 = 120'000 ms after START_MS. The clock stands still in this test, so
        // the lists below must show the same end.
        EXPECT_EQ(used->getLong("e"), START_MS + TWO_MINUTES_MS);
    }
    EXPECT_EQ(Held(ann, "social_speed_boots"), 1) << "one item was used";

    Send(ann, "upe", SPEED_BOOTS);
    // A reached limit is answered with "upe" and a result of 2, to the sender alone; an item that
    // is not held gets a "rec", as the next test shows.
    const std::optional<WireObject> refused = Heard(ann, "upe");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getInt("r"), 2) << "one at a time";
    EXPECT_EQ(Held(ann, "social_speed_boots"), 1) << "a refused use takes nothing";
    EXPECT_FALSE(Heard(bob, "upe", 300)) << "only the player hears of a refusal";

    const WireValue::Array login = LoginEffects(ann);
    ASSERT_EQ(login.size(), 1U);
    EXPECT_EQ(login.at(0).asObject().getInt("u"), SPEED_BOOTS);
    EXPECT_EQ(login.at(0).asObject().getLong("e"), START_MS + TWO_MINUTES_MS);
    // Cleo was not there for the "upe", so the effect can reach her only through ann's entry in
    // the snapshot.
    Player cleo = Entered(9, "p-cleo");
    const std::optional<WireObject> annInCleo = SnapshotEntry(cleo, 7);
    ASSERT_TRUE(annInCleo);
    ASSERT_EQ(annInCleo->getArray("pe").size(), 1U) << "a later arrival sees the effect";
    EXPECT_EQ(annInCleo->getArray("pe").at(0).asObject().getInt("u"), SPEED_BOOTS);

    // The effect is ended long before its time. Cleo must hear of it too, as she learned of the
    // effect from her snapshot.
    Send(ann, "cpe", SPEED_BOOTS);
    for (Player* player : {&ann, &bob, &cleo}) {
        const std::optional<WireObject> cleared = Heard(*player, "cpe");
        ASSERT_TRUE(cleared);
        EXPECT_EQ(cleared->getInt("o"), annId);
        EXPECT_EQ(cleared->getInt("u"), SPEED_BOOTS);
    }
    // The lobby has to forget the effect along with the room, or the next login would bring it
    // back.
    EXPECT_TRUE(LoginEffects(ann).empty());
    // Nothing runs any more, so there is nothing to end. The refusal goes to ann, and bob, who has
    // heard the first end, must not hear a second.
    Send(ann, "cpe", SPEED_BOOTS);
    const std::optional<WireObject> nothing = Heard(ann, "rec");
    ASSERT_TRUE(nothing) << "an effect ends once";
    EXPECT_EQ(nothing->getText("cmd"), "cpe");
    EXPECT_FALSE(Heard(bob, "cpe", 300));
}

TEST_F(PlayerEffectsTest, ASessionEffectLastsTheStayAndOnlyHeldEffectsOnRobotsCanBeUsed) {
    Player ann = Entered(7, "p-ann");
    Give(ann, "social_robot_costume", 1);
    Give(ann, "social_party_horn", 1);

    // Two reasons with the same answer: the boots were never given to her, and the horn is held
    // but is a "room_effect".
    for (const int32_t item : {SPEED_BOOTS, PARTY_HORN}) {
        Send(ann, "upe", item);
        const std::optional<WireObject> refused = Heard(ann, "rec");
        ASSERT_TRUE(refused) << item << ": not held, or no effect on a robot";
        EXPECT_EQ(refused->getText("cmd"), "upe");
    }
    // The horn is still there: the category is refused without taking the item.
    EXPECT_EQ(Held(ann, "social_party_horn"), 1);

    Send(ann, "upe", ROBOT_COSTUME);
    const std::optional<WireObject> used = Heard(ann, "upe");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->getInt("r"), 0);
    EXPECT_TRUE(used->getBool("ss"));
    // A duration of 0 must not become an end at START_MS + 0, which would be over at once. The
    // exact end is left open; it just has to lie ahead.
    EXPECT_GT(used->getLong("e"), START_MS);
    EXPECT_TRUE(LoginEffects(ann).empty()) << "the lobby keeps no session effect";
    Player bob = Entered(8, "p-bob");
    const std::optional<WireObject> annInBob = SnapshotEntry(bob, 7);
    ASSERT_TRUE(annInBob);
    ASSERT_EQ(annInBob->getArray("pe").size(), 1U);
    // The snapshot marks a session effect with "s", where the live message has "ss".
    EXPECT_TRUE(annInBob->getArray("pe").at(0).asObject().getBool("s"));

    // A session effect can be cleared like any other.
    Send(ann, "cpe", ROBOT_COSTUME);
    ASSERT_TRUE(Heard(bob, "cpe"));

    // The first costume was taken by its use, so wearing one again needs another.
    Give(ann, "social_robot_costume", 1);
    Send(ann, "upe", ROBOT_COSTUME);
    ASSERT_TRUE(Heard(bob, "upe"));
    // Ann leaves with the costume on and without clearing it, so the stay's end alone has to
    // remove the effect.
    ann.room->SendExtension("dn", WireObject(), 1);
    ASSERT_TRUE(Heard(bob, "dn"));
    Player cleo = Entered(9, "p-cleo");
    EXPECT_FALSE(SnapshotEntry(cleo, 7)) << "ann has left";
    // Bob's entry is checked as well, so that the effect ann left behind does not turn up on a
    // robot that is still there.
    const std::optional<WireObject> bobInCleo = SnapshotEntry(cleo, 8);
    ASSERT_TRUE(bobInCleo);
    EXPECT_TRUE(bobInCleo->getArray("pe").empty()) << "bob wears nothing";
}

}  // namespace
}  // namespace tl::backend::test
