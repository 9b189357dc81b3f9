/*
 * Covers the collectibles that a player shows to others and the sharing of a player's creations.
 * SetUp signs up two players and gives one of them collectibles and a weapon directly through the
 * store. The wall tests then ask as one player about the other and compare sorted pairs. The
 * sharing test looks at the stored creation, where the "sho" field appears once a share has gone
 * through.
 */
#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"

namespace tl::backend::test {
namespace {

// The tags are passed as a ready Value, so that an item can carry them either as a list or as one
// text split by semicolons.
Value Collectible(const std::string& id, int32_t uniqueId, Value tags) {
    return Value::MakeMap({{"Id", id}, {"UniqueId", uniqueId}, {"Tags", std::move(tags)}});
}

struct LobbyWallTest : LobbyFixture {
    AccessClaims ann, bob;

    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"collectibles",
             Value::MakeMap({{"collectible_star", Collectible("collectible_star", 1, Value::MakeList({"default"}))},
                             {"collectible_snow", Collectible("collectible_snow", 9, "seasonal;winter")},
                             {"collectible_leaf", Collectible("collectible_leaf", 7, Value::MakeList({"seasonal"}))}})},
        })));
        ann = SignedUp(101, "p-ann", "Ann");
        bob = SignedUp(202, "p-bob", "Bob");
        store->AddInventory(101, "collectible_star", 3, START_MS);
        store->AddInventory(101, "collectible_snow", 2, START_MS);
        store->AddInventory(101, "collectible_leaf", 1, START_MS);
        // A holding that is no collectible, so the wall has something to leave out.
        store->AddInventory(101, "weapon_flamer", 1, START_MS);
    }

    static std::vector<std::pair<int32_t, int32_t>> Held(const WireObject& reply) {
        std::vector<std::pair<int32_t, int32_t>> held;
        for (const WireValue& entry : reply.getArray("rcl")) {
            held.emplace_back(entry.asObject().getInt("u"), entry.asObject().getInt("a"));
        }
        // Sorted by unique id, so the tests do not depend on the order of the reply. One leaf
        // gives {7, 1}: id first, then amount.
        std::sort(held.begin(), held.end());
        return held;
    }
};

TEST_F(LobbyWallTest, AnyoneSeesAPlayersCollectiblesAllOrByTag) {
    WireObject wall;
    wall.putInt("ai", 101);
    const WireObject all = Ask(bob, "gch", wall);
    EXPECT_EQ(all.getInt("ai"), 101);
    EXPECT_EQ(Held(all), (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {7, 1}, {9, 2}}))
        << "only collectibles, whatever else the player holds";
    wall.putText("t", "seasonal");
    const WireObject seasonal = Ask(bob, "gcht", wall);
    EXPECT_EQ(seasonal.getText("t"), "seasonal");
    // The star, tagged "default", drops out. The snow stays because "seasonal" is one part of its
    // "seasonal;winter" text.
    EXPECT_EQ(Held(seasonal), (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {9, 2}}))
        << "tags given as a list or as a text";
    wall.putInt("ai", 202);
    // Bob holds nothing, which must give a successful reply with an empty list and not an error.
    EXPECT_TRUE(Ask(ann, "gcht", wall).getArray("rcl").empty());
}

TEST_F(LobbyWallTest, OnlyTheOwnerSharesACreationAndOnlyOnceSharingIsOpen) {
    WireObject robot;
    robot.putInt("t", 0);
    robot.putBytes("d", {1});
    robot.putText("n", "Rolly");
    const int32_t robotId = Ask(ann, "si", robot).getInt("y");
    WireObject share;
    share.putInt("ci", robotId);
    share.putInt("cg", 4);
    // Sent without a look at the outcome: what counts is that the stored creation gains no "sho".
    Send(ann, "succ", share);
    EXPECT_FALSE(store->FindCreation(robotId)->fields.containsKey("sho")) << "before the terms are accepted";
    // Both players accept, so missing terms cannot be what stops Bob's request below.
    Ask(ann, "atc");
    Ask(bob, "atc");
    Send(bob, "suc", share);
    EXPECT_FALSE(store->FindCreation(robotId)->fields.containsKey("sho")) << "someone else's creation";
    Send(ann, "succ", share);
    // The field holds the time of sharing by the lobby's clock, which this test never moves.
    EXPECT_EQ(store->FindCreation(robotId)->fields.getLong("sho"), START_MS);
}

}  // namespace
}  // namespace tl::backend::test
