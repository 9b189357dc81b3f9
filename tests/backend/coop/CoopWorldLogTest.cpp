// The co-building room's world for latecomers: the owner's world blob ("ncld") or the last save, whichever is
// later, then, right with the entry, the steps logged since; a blob names the last step it holds, and only the
// owner's blob counts.
#include "backend/coop/CoopRooms.h"
#include "backend/multiplayer/rules/coop/CoopBuildingRules.h"
#include "base/ByteArray.h"

namespace tl::backend::test {
namespace {

Bytes Step(int32_t order, int32_t actorId) {
    ByteArray bytes;
    bytes.writeInt(0);
    bytes.writeInt(order);
    bytes.writeInt(actorId);
    bytes.writeInt(order * 7);
    return bytes.bytes();
}

WireObject Sea(const Bytes& step) {
    WireObject params;
    params.putBytes("b", step);
    params.putInt("t", 0);
    return params;
}

WireObject Ncld(const Bytes& world, int32_t lastStep) {
    WireObject params;
    params.putBytes("ld", world);
    params.putInt("q", lastStep);
    return params;
}

struct CoopWorldLogTest : RoomsFixture {
    int32_t world = 0;
    Player ann;
    Player bob;

    void SetUp() override {
        RoomsFixture::SetUp();
        world = NewWorld(store, 101);
        ann = Entered(101, "ann", world, COOP);
        Invite(ann, {"bob", "cat", "dan"});
        bob = Entered(102, "bob", world, COOP);
    }

    /// Bob builds a step; the number that the room gave it, as Ann hears it.
    int32_t BobBuilds(const Bytes& step) {
        bob.room->SendExtension("sea", Sea(step));
        const std::optional<WireObject> relayed = Heard(ann, "sea");
        EXPECT_TRUE(relayed.has_value());
        return relayed ? relayed->getInt("q") : -1;
    }

    /// Ann's blob, followed by a question on the same connection, so that it is kept once the answer comes.
    void AnnSendsTheWorld(const Bytes& blob, int32_t lastStep) {
        ann.room->SendExtension("ncld", Ncld(blob, lastStep));
        ann.room->SendExtension("jv", WireObject());
        EXPECT_TRUE(ann.room->Expect(WireMessageKind::Extension, "jv").has_value());
    }

    /// A latecomer as the world editor joins: the room's world first, then the entry; the world it got and the
    /// steps that came with the entry.
    struct Arrival {
        Bytes world;
        std::vector<Bytes> steps;
        int32_t lastStep = 0;
    };
    Arrival Arrives(int32_t actorId, const std::string& profileId) {
        Arrival arrival;
        Player player;
        player.claims = SignedUp(actorId, profileId);
        player.lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, player.claims);
        WireObject hj;
        hj.putInt("a", world);
        hj.putInt("b", COOP);
        player.lobby->SendExtension("hj", hj);
        EXPECT_TRUE(player.lobby->Expect(WireMessageKind::Extension, "hj").has_value());
        player.room = LoggedIn(MultiplayerWorld::GAME_ZONE, player.claims);
        EXPECT_TRUE(player.room->Expect(WireMessageKind::RoomJoin).has_value());
        player.room->SendExtension("glcd", WireObject());
        if (std::optional<WireObject> reply = Heard(player, "glcd")) {
            arrival.world = reply->getBytes("ld");
        }
        player.room->SendExtension("ir", WireObject(), 1);
        while (std::optional<WireMessage> message = player.room->Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "sea") {
                for (const WireValue& step : message->body.getObject("p").getArray("l")) {
                    arrival.steps.push_back(step.asBytes());
                }
                arrival.lastStep = message->body.getObject("p").getInt("q");
            }
            if (command == "ir") {
                break;
            }
        }
        latecomers.push_back(std::move(player));
        return arrival;
    }

    std::vector<Player> latecomers;
};

TEST_F(CoopWorldLogTest, ALatecomerBuildsTheOwnersWorldAndThenRunsTheStepsLoggedSinceInOrder) {
    const Bytes blob{1, 2, 3, 4};
    AnnSendsTheWorld(blob, 0);
    const Bytes first = Step(1, 102);
    const Bytes second = Step(2, 102);
    EXPECT_EQ(BobBuilds(first), 1);
    EXPECT_EQ(BobBuilds(second), 2);

    const Arrival cat = Arrives(103, "cat");
    EXPECT_EQ(cat.world, blob);
    EXPECT_EQ(cat.steps, (std::vector<Bytes>{first, second}));
    EXPECT_EQ(cat.lastStep, 2);

    // A new blob that holds the first step: the log restarts after it.
    const Bytes newer{9, 9, 9};
    AnnSendsTheWorld(newer, 1);
    const Arrival dan = Arrives(104, "dan");
    EXPECT_EQ(dan.world, newer);
    EXPECT_EQ(dan.steps, (std::vector<Bytes>{second}));
}

TEST_F(CoopWorldLogTest, AWorldBlobFromAGuestIsIgnoredAndOneThatNamesAStepNotYetLoggedIsRefused) {
    const Bytes blob{5, 5};
    AnnSendsTheWorld(blob, 0);
    bob.room->SendExtension("ncld", Ncld({6, 6}, 0));
    ann.room->SendExtension("ncld", Ncld({7, 7}, 40));
    const std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->getText("cmd"), "ncld");
    EXPECT_EQ(Arrives(103, "cat").world, blob);
}

}  // namespace
}  // namespace tl::backend::test
