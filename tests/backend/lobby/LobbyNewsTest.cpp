/*
 * Checks comments on news items: who may write them, how they are counted and paged, and who may
 * remove them. SetUp loads a small news catalogue before the players sign up, and the helpers then
 * comment, count and build the parameters that the tests send. A removal that is not allowed goes
 * unreported here, so the tests judge it by the count that follows.
 */
#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"

namespace tl::backend::test {
namespace {

struct LobbyNewsTest : LobbyFixture {
    AccessClaims ann, bob, mod;

    void SetUp() override {
        LobbyFixture::SetUp();
        // Spring and winter do not set "CommentsAllowed" and accept comments, so a missing flag
        // means that they are open. Only news_quiet closes them.
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"ktzNews",
             Value::MakeMap({{"news_spring", Value::MakeMap({{"Id", "news_spring"}, {"UniqueId", 3}})},
                             {"news_winter", Value::MakeMap({{"Id", "news_winter"}, {"UniqueId", 4}})},
                             {"news_quiet",
                              Value::MakeMap({{"Id", "news_quiet"}, {"UniqueId", 5}, {"CommentsAllowed", false}})}})},
        })));
        ann = SignedUp(101, "p-ann", "Ann");
        bob = SignedUp(202, "p-bob", "Bob");
        mod = SignedUp(303, "p-mod", "Mo");
        // Set on the claims alone, so it is the claims that make this player a moderator.
        mod.moderator = true;
    }

    WireObject OfNews(const std::string& id) {
        WireObject params;
        params.putText("id", id);
        return params;
    }

    // Gives the new comment's id from "ci", which the removal commands need. Comments expected to
    // be refused go through Send instead, where the error code can be read.
    int32_t Comment(const AccessClaims& player, const std::string& news, const std::string& text) {
        WireObject params = OfNews(news);
        params.putText("cm", text);
        return Ask(player, "anc", params).getInt("ci");
    }

    // An item without comments and an unknown item both count 0, with no error for the unknown
    // one.
    int32_t Count(const std::string& news) { return Ask(ann, "gncc", OfNews(news)).getInt("c"); }

    WireObject ById(int32_t id) {
        WireObject params;
        params.putInt("id", id);
        return params;
    }
};

TEST_F(LobbyNewsTest, CommentsBelongToTheirNewsItemAndComeNewestFirstInPages) {
    Comment(ann, "news_spring", "First!");
    *now += 1;
    // The clock has moved on by one since Ann's comment, which gives newest first a definite
    // order.
    Comment(bob, "news_spring", "Lovely flowers");
    Comment(bob, "news_winter", "Brr");
    EXPECT_EQ(Count("news_spring"), 2);
    EXPECT_EQ(Count("news_winter"), 1);
    EXPECT_EQ(Count("news_none"), 0);
    WireObject page = OfNews("news_spring");
    page.putInt("s", 0);
    // One row out of two: the page holds Bob's newer comment, and "h" is true because Ann's is
    // still to come.
    page.putInt("t", 1);
    const WireObject first = Ask(ann, "gnc", page);
    ASSERT_EQ(first.getArray("c").size(), 1u);
    EXPECT_EQ(first.getArray("c")[0].asObject().getText("cm"), "Lovely flowers");
    EXPECT_EQ(first.getArray("c")[0].asObject().getText("spd"), "p-bob");
    EXPECT_TRUE(first.getBool("h"));

    WireObject refused = OfNews("news_none");
    refused.putText("cm", "Hello");
    EXPECT_EQ(Send(ann, "anc", refused).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << "no such news item";
    refused = OfNews("news_quiet");
    refused.putText("cm", "Hello");
    EXPECT_EQ(Send(ann, "anc", refused).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << "closed to comments";
    refused = OfNews("news_spring");
    // A text of 257 characters is refused on an item that does take comments, so its length is the
    // reason.
    refused.putText("cm", std::string(257, 'a'));
    EXPECT_EQ(Send(ann, "anc", refused).errorCode, LobbyService::ERROR_INVALID_PARAMETERS);
}

TEST_F(LobbyNewsTest, OnlyTheAuthorOrAModeratorRemovesANewsComment) {
    // The ids are kept because a removal names the comment and not its news item.
    const int32_t own = Comment(ann, "news_spring", "Mine");
    const int32_t other = Comment(bob, "news_spring", "Bob's");
    Send(ann, "rnc", ById(other));
    EXPECT_EQ(Count("news_spring"), 2) << "someone else's comment";
    // The moderator's command from an ordinary player: it must not serve as a way round the author
    // check of "rnc".
    Send(ann, "mdnc", ById(other));
    EXPECT_EQ(Count("news_spring"), 2) << "the caller is no moderator";
    Send(ann, "rnc", ById(own));
    EXPECT_EQ(Count("news_spring"), 1);
    // The same command and comment as Ann tried, this time with a moderator's claims, so the count
    // drops from 1 to 0.
    Send(mod, "mdnc", ById(other));
    EXPECT_EQ(Count("news_spring"), 0);
}

}  // namespace
}  // namespace tl::backend::test
