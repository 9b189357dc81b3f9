// Likes pay: the first like that a player gives someone else's creation pays its owner the band of its likes from
// the passive rewards, told to the owner by "uvm"; and a creation's comments are counted whole.
#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"

namespace tl::backend::test {
namespace {

// A world save for "sis". With "t" at 0 it makes a new world, whose id the reply gives as "y".
WireObject WorldSave(const std::string& name) {
    WireObject save;
    save.putInt("t", 0);
    save.putBytes("d", ZlibDeflate(Bytes{1, 2, 3, 4, 5, 250}));
    save.putInt("e", 3);
    save.putText("n", name);
    save.putBytes("m", {7, 7});
    save.putInt("mdv", 2);
    save.putText("laid", "layout_world");
    save.putInt("s", 4);
    save.putInt("l", 5);
    save.putInt("fi", 30);
    save.putBool("pb", true);
    return save;
}

// Action 1 gives a like and action 2 takes it back.
WireObject Like(int32_t worldId, int32_t action) {
    WireObject like;
    like.putInt("a", action);
    like.putInt("t", 2);
    like.putInt("ci", worldId);
    return like;
}

struct LobbyLikeRewardsTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        // "Limit" is the number of likes from which a band applies. With limits 0 and 2, a
        // creation's first like pays 3 coins, and later ones pay 2 once the second band is
        // reached.
        const auto band = [](const char* id, int32_t limit, int32_t coins, int32_t xp) {
            return Value::MakeMap({{"Id", id}, {"Type", 1}, {"Limit", limit}, {"Coins", coins}, {"Xp", xp}});
        };
        // Asserted, because without these bands no payment below could be right, and a fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"rewardsPassive", Value::MakeMap({{"world_like_1", band("world_like_1", 0, 3, 10)},
                                               {"world_like_2", band("world_like_2", 2, 2, 5)}})},
        })));
    }
    // Dereferences the account found, so the player must have signed up first.
    int32_t Coins(int32_t actorId) { return store->FindAccount(actorId)->soft; }
};

TEST_F(LobbyLikeRewardsTest, TheFirstLikeOfSomeoneElsesCreationPaysItsOwnerOnceByTheBandOfItsLikes) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    const AccessClaims cid = SignedUp(303, "p-cid", "Cid");
    const AccessClaims dot = SignedUp(404, "p-dot", "Dot");
    const int32_t worldId = Ask(ann, "sis", WorldSave("Castle")).getInt("y");
    // Read after the world is saved, so whatever signing up and saving do to the balance stays out
    // of the sums below.
    const int32_t start = Coins(ann.actorId);

    LobbyOutcome liked = Send(bob, "kv", Like(worldId, 1));
    EXPECT_EQ(Coins(ann.actorId), start + 3) << "the first band, for a creation of no likes yet";
    // A fatal check, since front() on an empty list is undefined.
    ASSERT_FALSE(liked.pushes.empty());
    EXPECT_EQ(liked.pushes.front().actorId, ann.actorId);
    EXPECT_EQ(liked.pushes.front().command, "uvm");

    // A like taken back and given again pays nothing more; the owner's own like pays nothing.
    Send(bob, "kv", Like(worldId, 2));
    Send(bob, "kv", Like(worldId, 1));
    Send(ann, "kv", Like(worldId, 1));
    // Bob's second like and Ann's like of her own world leave the balance at the 3 coins already
    // paid.
    EXPECT_EQ(Coins(ann.actorId), start + 3);

    // With two likes reached, the next band.
    Send(cid, "kv", Like(worldId, 1));
    EXPECT_EQ(Coins(ann.actorId), start + 3 + 2);
    Send(dot, "kv", Like(worldId, 1));
    // No band follows the second, so Dot's like pays 2 as Cid's did: 3 + 2 + 2 makes 7 coins in
    // all.
    EXPECT_EQ(Coins(ann.actorId), start + 3 + 2 + 2);
}

TEST_F(LobbyLikeRewardsTest, ACreationsCommentsAreCountedWhole) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const int32_t worldId = Ask(ann, "sis", WorldSave("Castle")).getInt("y");
    constexpr int32_t MANY = 130;
    // The rows go straight into the store, so the test does not depend on how the lobby treats a
    // player who comments 130 times.
    for (int32_t index = 0; index < MANY; ++index) {
        CommentRow comment;
        comment.creationId = worldId;
        comment.group = 3;
        comment.actorId = ann.actorId;
        comment.text = "nice";
        store->InsertComment(comment);
    }
    WireObject page;
    page.putText("k", "browser_worlds_mine_latest");
    page.putInt("t", 10);
    // The entries are copied into a local, because the reply is a temporary that is gone at the
    // end of this statement.
    const WireValue::Array entries = Ask(ann, "gbc", page).getArray("c");
    ASSERT_EQ(entries.size(), 1u);
    // The statistic must be the full 130, counted over the stored rows and not over some shortened
    // list of them.
    EXPECT_EQ(entries.front().asObject().getObject("st").getInt("Comments"), MANY);
}

}  // namespace
}  // namespace tl::backend::test
