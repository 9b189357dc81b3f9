/*
 * Checks the paged experience leaderboard and a player's own row in it. SetUp creates three
 * players, two of them with equal experience, beside the house account, and the tests compare the
 * names and places that come back. Pages and the own row have to agree on one ranking, including
 * how a tie is settled.
 */
#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/FeaturedCreations.h"

namespace tl::backend::test {
namespace {

struct LobbyLeaderboardTest : LobbyFixture {
    AccessClaims ann, bob, cid;

    void SetUp() override {
        LobbyFixture::SetUp();
        FeaturedCreations::SeedOnce(*store, dataDir / "no-content", START_MS);
        ann = SignedUp(101, "p-ann", "Ann");
        bob = SignedUp(202, "p-bob", "Bob");
        cid = SignedUp(303, "p-cid", "Cid");
        // Ann and Cid tie at 500 behind Bob's 900, so the expected order is Bob, Ann, Cid, with
        // the tie settled by the earlier account.
        store->UpdateProgress(101, 500, 3, 2);
        store->UpdateProgress(202, 900, 4, 3);
        store->UpdateProgress(303, 500, 3, 3);
    }

    // "s" is how many rows to skip and "t" how many to take at most: 0 and 2 give Bob and Ann, 2
    // and 2 give Cid alone.
    WireObject Page(const std::string& key, int32_t skip, int32_t take) {
        WireObject params;
        params.putText("k", key);
        params.putInt("s", skip);
        params.putInt("t", take);
        return Ask(ann, "glb", params);
    }

    // Places arrive as text in "lp", so they are compared as strings.
    static std::vector<std::pair<std::string, std::string>> NamesAndPlaces(const WireObject& page) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const WireValue& row : page.getArray("c")) {
            rows.emplace_back(row.asObject().getText("an"), row.asObject().getText("lp"));
        }
        return rows;
    }
};

TEST_F(LobbyLeaderboardTest, PagesRankThePlayersByExperienceAndLeaveTheHouseOut) {
    const WireObject first = Page(LobbyLeaderboardHandlers::EXPERIENCE_KEY, 0, 2);
    EXPECT_EQ(first.getText("n"), LobbyLeaderboardHandlers::EXPERIENCE_KEY);
    EXPECT_EQ(first.getInt("lc"), LobbyLeaderboardHandlers::EXPERIENCE_CATEGORY);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NamesAndPlaces(first), (Rows{{"Bob", "1"}, {"Ann", "2"}})) << "the earlier account first among equals";
    // "h" tells whether rows remain after the page: two of three are shown here, while the second
    // page reaches the third and last. A counted house account would show up there as a fourth.
    EXPECT_TRUE(first.getBool("h"));
    EXPECT_EQ(first.getArray("c")[0].asObject().getText("lv"), "900");

    const WireObject second = Page(LobbyLeaderboardHandlers::EXPERIENCE_KEY, 2, 2);
    EXPECT_EQ(NamesAndPlaces(second), (Rows{{"Cid", "3"}})) << "the house account is no player";
    EXPECT_FALSE(second.getBool("h"));
}

TEST_F(LobbyLeaderboardTest, TheOwnRowCarriesThePlayersPlaceAndAnUnknownBoardIsEmpty) {
    WireObject params;
    params.putText("k", LobbyLeaderboardHandlers::EXPERIENCE_KEY);
    const WireObject own = Ask(cid, "glbud", params);
    EXPECT_EQ(own.getText("n"), LobbyLeaderboardHandlers::EXPERIENCE_KEY);
    EXPECT_EQ(own.getInt("aid"), 303);
    // Cid has as much experience as Ann but not the same place: the own row gives 3, as the page
    // does.
    EXPECT_EQ(own.getText("lp"), "3");

    // An unknown key is no error: the reply echoes it with no rows, nothing further and a category
    // of -1.
    const WireObject unknown = Page("leaderboard_nothing", 0, 10);
    EXPECT_EQ(unknown.getText("n"), "leaderboard_nothing");
    EXPECT_TRUE(unknown.getArray("c").empty());
    EXPECT_FALSE(unknown.getBool("h"));
    EXPECT_EQ(unknown.getInt("lc"), -1);
}

}  // namespace
}  // namespace tl::backend::test
