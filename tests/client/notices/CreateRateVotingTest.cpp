// The voting game of create-and-rate over a lobby connection whose server the test plays: what it asks, what it
// sends for a pick, how it judges the pick, and when it stops; and the home's countdown on the server's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/commonui/ui/createrate/CreateRateVotingGame.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/services/ContentService.h"
#include "client/services/LobbyRequestsFixture.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/Clock.h"

namespace tl::test {
namespace {

constexpr int64_t SERVER_NOW = 1'700'000'000'000;
constexpr int32_t DAY_MS = 86'400'000;

WireObject Creation(int32_t group, int32_t id, int32_t votes) {
    WireObject creation;
    creation.putInt("g", group);
    creation.putInt("id", id);
    creation.putText("n", "Entry " + std::to_string(id));
    creation.putInt("v", votes);
    creation.putInt("j", 3);
    creation.putText("k", "de");
    return creation;
}

WireObject Pair(int32_t leftVotes, int32_t rightVotes) {
    WireObject pair;
    pair.putObject("a", Creation(4, 11, leftVotes));
    pair.putObject("b", Creation(5, 12, rightVotes));
    return pair;
}

/// A player with the last comparison of a round to vote, and the voting game without its screen.
struct CreateRateVotingTest : LobbyRequestsFixture {
    std::shared_ptr<int32_t> closed = std::make_shared<int32_t>(0);
    std::shared_ptr<int32_t> rounds = std::make_shared<int32_t>(0);
    GameAction::Observer onRound;
    Ref<CreateRateVotingGame> game;

    void SetUp() override {
        LobbyRequestsFixture::SetUp();
        ServiceManager::pContentService = New<ContentService>();
        GameModels::pUser->CreateRate = New<CreateRateModel>();
        WireObject state;
        state.putInt("crsl", 1);
        state.putInt("crrl", 5);
        state.putInt("crcl", 1);
        GameModels::pUser->CreateRate->FillWith(state);
        const std::shared_ptr<int32_t> count = rounds;
        onRound = [count](const Ref<GameAction>&, const Value&) {
            ++*count;
        };
        GameAction::CREATE_RATE_COMPLETE_ROUND->Register(onRound);
        const std::shared_ptr<int32_t> closes = closed;
        game = New<CreateRateVotingGame>(Callback<void()>([closes] { ++*closes; }));
        socket->TakeExtensions();
    }
    void TearDown() override {
        GameAction::CREATE_RATE_COMPLETE_ROUND->Unregister(onRound);
        game->Dispose();
        ServiceManager::pContentService = nullptr;
        Clock::UseRealClocks();
    }
    void frames(double ms) {
        for (double passed = 0; passed < ms; passed += SceneWorld::FRAME_MS) {
            world.frame();
            game->Update(0, SceneWorld::FRAME_MS);
        }
    }
};

// The pick agrees with the players when its creation had at least as many votes; the vote goes once, naming the
// chosen creation first; the round's end is counted; after the pause the next pair is asked for.
TEST_F(CreateRateVotingTest, APickIsSentOnceJudgedByTheVotesSoFarAndTheNextPairFollows) {
    game->BeginGame();
    ASSERT_EQ(SentOf("crgc").size(), 1u);
    EXPECT_FALSE(game->VoteLeft()) << "nothing to pick before the pair";
    Reply("crgc", Pair(3, 1));
    ASSERT_TRUE(game->waitingForPick());
    EXPECT_FALSE(game->VoteRight()) << "the right one had fewer votes";
    EXPECT_FALSE(game->VoteLeft()) << "one pick a pair";
    frames(100);
    const std::vector<WireObject> votes = SentOf("creg");
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(votes[0].getInt("w"), 12);
    EXPECT_EQ(votes[0].getInt("l"), 11);
    EXPECT_EQ(*rounds, 1) << "the last comparison ended the round";
    EXPECT_EQ(GameModels::pUser->CreateRate->GetComparisonsLeft(), CreateRateModel::COMPARISONS_PER_ROUND);
    frames(CreateRateVotingGame::RESULT_MS);
    EXPECT_EQ(SentOf("crgc").size(), 1u) << "the next pair";
    Reply("crgc", Pair(2, 2));
    EXPECT_TRUE(game->VoteLeft()) << "a tie agrees";
    EXPECT_EQ(*closed, 0);
}

// The cards show each creation's picture, which the content server keeps under the creation's site.
TEST_F(CreateRateVotingTest, EveryKindOfAPairKnowsWhereItsPictureIs) {
    for (const int32_t group : {1, 2, 4, 5}) {
        SCOPED_TRACE(group);
        game->Dispose();
        game = New<CreateRateVotingGame>(Callback<void()>([] {}));
        game->BeginGame();
        WireObject pair;
        pair.putObject("a", Creation(group, 21, 0));
        pair.putObject("b", Creation(group, 22, 0));
        Reply("crgc", pair);
        ASSERT_TRUE(game->left() && game->right());
        for (const Ref<UserContentValueObject>& shown : {game->left(), game->right()}) {
            const std::string address = shown->SnapshotURL();
            EXPECT_NE(address.find("/de/"), std::string::npos) << address;
            EXPECT_NE(address.find(std::to_string(shown->ContentId)), std::string::npos) << address;
        }
    }
}

TEST_F(CreateRateVotingTest, NoPairOrNoVotesLeftCloseTheGame) {
    game->BeginGame();
    EXPECT_EQ(SentOf("crgc").size(), 1u);
    Reply("crgc", WireObject());
    EXPECT_EQ(*closed, 1) << "the lobby had no pair";
    WireObject spent;
    spent.putInt("crsl", 0);
    spent.putInt("crrl", 0);
    GameModels::pUser->CreateRate->FillWith(spent);
    game->BeginGame();
    EXPECT_EQ(*closed, 2) << "no votes left today";
    EXPECT_TRUE(SentOf("crgc").empty());
}

// The reset is a moment of the server's day: a device clock hours off changes nothing, and it never goes below 0.
TEST_F(CreateRateVotingTest, TheCountdownRunsOnTheServersClock) {
    const double reset = lobby->GetServerLocalNextMidnightTime();
    const double left = CreateRateMainPopup::TimeLeftUntil(reset);
    Clock::SetWallMs(SERVER_NOW + 5 * 3'600'000);
    EXPECT_NEAR(CreateRateMainPopup::TimeLeftUntil(reset), left, 1000);
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 2.0 * DAY_MS);
    EXPECT_EQ(CreateRateMainPopup::TimeLeftUntil(lobby->GetServerUtcTime() - 1000), 0);
}

}  // namespace
}  // namespace tl::test
