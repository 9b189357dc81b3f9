// A deathmatch round over the wire, from scripted clients on the short-rounds pack: limbo, the round, a fall out of
// the world and its respawn, the end on the clock with its grant, the post-round and limbo again.
#include "GameRoomsFixture.h"

namespace tl::backend::test {
namespace {

constexpr int64_t LIMBO_MS = 5000;
constexpr int64_t ROUND_MS = 60'000;
constexpr int64_t END_MS = 6000;
constexpr int64_t POST_MS = 15000;
constexpr int64_t RESPAWN_DELAY_MS = 3000;
constexpr int64_t INVINCIBLE_MS = 1500;
constexpr int32_t HEALTH = 100;
constexpr int32_t STATE_PLAYING = 1;
constexpr int32_t STATE_DEAD = 2;
constexpr int32_t STATE_RESPAWNED = 4;
constexpr int32_t PROPERTY_LEVEL = 1;
constexpr int32_t PROPERTY_HEALTH = 2;
constexpr int32_t PROPERTY_STATE = 5;
constexpr int32_t PROPERTY_SCORE = 8;
constexpr int32_t PROPERTY_DEATHS = 11;

struct DeathmatchRoundTest : GameRoomsFixture {
    /// The properties of every "pls" that a player hears before the push of `until`, merged.
    std::map<std::pair<int32_t, int32_t>, int32_t> PropertiesUntil(Player& player, const std::string& until,
                                                                   std::optional<WireObject>& last) {
        std::map<std::pair<int32_t, int32_t>, int32_t> merged;
        while (std::optional<WireMessage> message = player.room->Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "pls") {
                for (const auto& [key, value] : PropertiesOf(message->body.getObject("p"))) {
                    merged[key] = value;
                }
            }
            if (command == until) {
                last = message->body.getObject("p");
                return merged;
            }
        }
        return merged;
    }

    static int32_t UserIdOf(const Player& player, const Player& other) {
        for (const WireValue& user : player.snapshot->getArray("users")) {
            if (user.asObject().getInt("aid") == other.claims.actorId) {
                return user.asObject().getInt("id");
            }
        }
        return -1;
    }
};

TEST_F(DeathmatchRoundTest, ARoundRunsFromLimboToItsEndAndGrantsThePlacesOnce) {
    const int32_t arena = ArenaWith({{2, 1, 2}, {20, 1, 20}, {2, 1, 20}});
    Player ann = Entered(7, "p-ann", arena, DEATHMATCH);
    Player bob = Entered(8, "p-bob", arena, DEATHMATCH, "vip_gold");
    ASSERT_TRUE(bob.snapshot);
    std::optional<WireObject> bobArrived = Heard(ann, "ej");
    ASSERT_TRUE(bobArrived);
    const int32_t bobId = bobArrived->getArray("users").at(0).asObject().getInt("id");
    const int32_t annId = UserIdOf(bob, ann);
    ASSERT_NE(annId, -1);
    const WireObject& annSeen = bob.snapshot->getArray("users").at(0).asObject();
    EXPECT_EQ(annSeen.getInt("st"), STATE_PLAYING);
    EXPECT_EQ(annSeen.getInt("hp"), HEALTH) << "health is the pack's base health";
    EXPECT_EQ(annSeen.getInt("mhp"), HEALTH);
    EXPECT_EQ(bob.entryParams["rs"].getInt("s"), -1);
    EXPECT_EQ(bob.entryParams["dms"].getInt("state"), 1);

    // The round begins after limbo: everyone respawns at a spawn point and the clock runs.
    Advance(LIMBO_MS);
    std::optional<WireObject> begun;
    PropertiesUntil(bob, "rs", begun);
    ASSERT_TRUE(begun);
    EXPECT_EQ(begun->getInt("s"), 0);
    std::optional<WireObject> clock = Heard(bob, "dms");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->getInt("state"), 2);
    EXPECT_EQ(clock->getLong("timeleft"), ROUND_MS) << "the pack's one-minute round";

    // Bob falls out of the world: a self-blast, a death, and no score below 0.
    bob.room->SendExtension("dk", WireObject(), 1);
    std::optional<WireObject> blast;
    auto fell = PropertiesUntil(ann, "dme", blast);
    ASSERT_TRUE(blast);
    EXPECT_EQ(EventOf(*blast), (std::vector<int32_t>{7, bobId, 0, -5}));
    EXPECT_EQ((fell[{bobId, PROPERTY_STATE}]), STATE_DEAD);
    EXPECT_EQ((fell[{bobId, PROPERTY_DEATHS}]), 1);
    EXPECT_EQ((fell[{bobId, PROPERTY_SCORE}]), 0) << "a score of 0 stays 0";
    bob.room->SendExtension("dk", WireObject(), 1);
    EXPECT_FALSE(Heard(ann, "dme", 300)) << "the dead do not fall again";

    // The respawn: at the spawn point farthest from Ann, then playing after the invincible time.
    Advance(RESPAWN_DELAY_MS);
    std::optional<WireObject> back;
    PropertiesUntil(ann, "he", back);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getInt("u"), bobId);
    std::optional<WireObject> respawned = Heard(ann, "pls");
    ASSERT_TRUE(respawned);
    EXPECT_EQ((PropertiesOf(*respawned)[{bobId, PROPERTY_STATE}]), STATE_RESPAWNED);
    Advance(INVINCIBLE_MS);
    std::optional<WireObject> playing = Heard(ann, "pls");
    ASSERT_TRUE(playing);
    EXPECT_EQ((PropertiesOf(*playing)[{bobId, PROPERTY_STATE}]), STATE_PLAYING);

    // The round ends on the clock: the grant reaches the lobbies before the end reaches the room.
    Advance(ROUND_MS);
    std::optional<WireMessage> annValues = ann.lobby->Expect(WireMessageKind::Extension, "uvm");
    std::optional<WireMessage> bobValues = bob.lobby->Expect(WireMessageKind::Extension, "uvm");
    ASSERT_TRUE(annValues && bobValues);
    std::optional<WireObject> ended;
    auto granted = PropertiesUntil(bob, "rs", ended);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->getInt("s"), 1);
    EXPECT_EQ((granted[{annId, PROPERTY_LEVEL}]), 2) << "100 XP reach the pack's level 2, which the room shows";
    std::optional<WireObject> annEnded;
    PropertiesUntil(ann, "rs", annEnded);
    // Both scored 0 without kills; Ann died less, so she is first: 50 coins and 100 XP; Bob, VIP, twice 30 and 60.
    EXPECT_EQ(annValues->body.getObject("p").getInt("soft"), LobbyStore::STARTING_SOFT + 50);
    EXPECT_EQ(bobValues->body.getObject("p").getInt("soft"), LobbyStore::STARTING_SOFT + 60);
    EXPECT_EQ(Account(ann).soft, LobbyStore::STARTING_SOFT + 50) << "granted in the store, not only told";
    EXPECT_EQ(Account(bob).xp, 120);

    bob.room->SendExtension("gprd", WireObject(), 1);
    std::optional<WireObject> rewards = Heard(bob, "gprd");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getInt("fp"), 2);
    EXPECT_EQ(rewards->getInt("ec"), 30);
    EXPECT_EQ(rewards->getInt("exp"), 60);
    EXPECT_EQ(rewards->getInt("vec"), 60);
    EXPECT_EQ(rewards->getInt("vexp"), 120);
    EXPECT_EQ(rewards->getObject("st").getInt("Uses"), 1) << "one play counted on the world";

    Player carl = Entered(9, "p-carl", arena, DEATHMATCH);
    carl.room->SendExtension("gprd", WireObject(), 1);
    std::optional<WireObject> none = Heard(carl, "gprd");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getInt("ec"), 0) << "a late arrival earned nothing";
    EXPECT_EQ(none->getInt("fp"), 0);

    Advance(END_MS);
    std::optional<WireObject> post;
    PropertiesUntil(ann, "rs", post);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->getInt("s"), 2);
    Advance(POST_MS);
    std::optional<WireObject> limbo;
    PropertiesUntil(ann, "rs", limbo);
    ASSERT_TRUE(limbo);
    EXPECT_EQ(limbo->getInt("s"), -1);
    EXPECT_EQ(Account(ann).soft, LobbyStore::STARTING_SOFT + 50) << "a round is granted once";
}

}  // namespace
}  // namespace tl::backend::test
