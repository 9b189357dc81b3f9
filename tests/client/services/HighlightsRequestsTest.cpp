/*
 * Drives the content service's requests for highlights, top users and parkour records, and checks
 * what goes out and what callers get back. Each test starts requests, reads the sent parameters by
 * command name with SentOf, then plays in answers with Reply or ReplyError. Success callbacks made
 * by Keep log a label and the value they received, so a test can tell which pending request an
 * answer completed. Much of the checking concerns several requests of one command in flight
 * together, so the order of requests and replies within a test matters.
 */
#include <algorithm>

#include "LobbyRequestsFixture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ContentService.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/game/LeaderboardUserData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// The highlights and records that the lobby's items and the parkour popups ask for.
struct HighlightsRequestsTest : test::LobbyRequestsFixture {
    Ref<ContentService> content = New<ContentService>();
    // Grows in step with calls only while Keep callbacks alone are running. An error callback adds
    // to calls but not here, and sorting or clearing calls ends the pairing of indexes.
    std::vector<Value> values;

    // The callback captures this, so it must not run after the fixture is gone. The label is
    // copied into it, so passing a temporary string is fine.
    ContentService::SuccessCallback Keep(const std::string& name) {
        return ContentService::SuccessCallback([this, name](const Value& value) {
            calls.push_back(name);
            values.push_back(value);
        });
    }

    // Builds one player row whose fields derive from the arguments, so a check can trace a result
    // to its player: actor 3 named "Cid" gets profile "p-Cid" and robot 30. Without a robot the
    // "luv" key is absent altogether, not empty.
    static WireValue Player(int32_t actorId, const std::string& name, int32_t category, bool withRobot = true) {
        WireObject player;
        player.putInt("aid", actorId);
        player.putText("an", name);
        player.putInt("al", 4);
        player.putText("sr", "de");
        player.putText("pi", "p-" + name);
        if (withRobot) {
            WireObject robot;
            robot.putInt("f", actorId * 10);
            robot.putText("n", name + "'s robot");
            player.putObject("luv", robot);
        }
        player.putText("lv", "900");
        // Matched against the UniqueId of the catalog entries to find a player's place in the
        // list.
        player.putInt("lc", category);
        return WireValue::FromObject(player);
    }

    // Dereferences each cast without a check, so pass it only pages whose entries are
    // LeaderboardUserData with their user data set. A missing name shows up as an empty string.
    static std::vector<std::string> Names(const Value& page) {
        std::vector<std::string> names;
        for (const Value& entry : page.asObjectOf<ExchangePageRequestResult>()->pList) {
            names.push_back(entry.asObjectOf<LeaderboardUserData>()->pGameModeUserData->Name().value_or(""));
        }
        return names;
    }
};

TEST_F(HighlightsRequestsTest, TopUsersOfTheRightWeekComeByTheirLeaderboardsOrderAndNeedARobot) {
    CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
    // Shop order runs against the ids here: id 8 has order 1 and id 7 has order 3, so sorting by
    // id would give a different list. The lobby_main entry has the lowest order of all, 0, yet
    // must not lift its player, as it is no leaderboard.
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(
        Value::MakeMap({{"browser_leaderboard_battles",
                         Value::MakeMap({{"Id", "browser_leaderboard_battles"}, {"UniqueId", 7}, {"ShopOrder", 3}})},
                        {"browser_leaderboard_parkour",
                         Value::MakeMap({{"Id", "browser_leaderboard_parkour"}, {"UniqueId", 8}, {"ShopOrder", 1}})},
                        {"lobby_main", Value::MakeMap({{"Id", "lobby_main"}, {"UniqueId", 9}, {"ShopOrder", 0}})}}),
        std::nullopt);
    // Both requests use the command "htu" and stay pending together; only the "w" flag, true for
    // last week, tells them apart.
    content->GetHighlightedTopUsersLastWeek(40, 20, Keep("last"), "ignored");
    content->GetHighlightedTopUsers(false, Keep("now"));
    const std::vector<WireObject> sent = SentOf("htu");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].getBool("w"));
    EXPECT_FALSE(sent[1].getBool("w"));

    WireObject thisWeek;
    thisWeek.putBool("w", false);
    // Ann's category 9 is lobby_main, so she goes last; Bob's 7 has order 3 and Cid's 8 has order
    // 1. Dan shares Cid's category but has no robot. The result is Cid, Bob, Ann, the reverse of
    // the order sent.
    thisWeek.putArray("c", {Player(1, "Ann", 9), Player(2, "Bob", 7), Player(3, "Cid", 8), Player(4, "Dan", 8, false)});
    Reply("htu", thisWeek);
    ASSERT_EQ(calls, (std::vector<std::string>{"now"})) << "the reply of this week is not last week's";
    EXPECT_EQ(Names(values[0]), (std::vector<std::string>{"Cid", "Bob", "Ann"}))
        << "by shop order, a player of no leaderboard category last, one without a robot left out";
    Ref<LeaderboardUserData> first =
        values[0].asObjectOf<ExchangePageRequestResult>()->pList[0].asObjectOf<LeaderboardUserData>();
    EXPECT_EQ(first->pScore, "900");
    EXPECT_EQ(first->pGameModeUserData->VehicleData->OwnerProfileId, "p-Cid");
    EXPECT_FALSE(values[0].asObjectOf<ExchangePageRequestResult>()->pHasNextPage);

    // Last week's request is still waiting, and its callback must run even though the reply has no
    // "c" list.
    WireObject noPlayers;
    noPlayers.putBool("w", true);
    Reply("htu", noPlayers);
    EXPECT_EQ(calls.back(), "last");
    EXPECT_TRUE(values.back().isNull()) << "a reply without players gives nothing";
    // The catalog is reached through a static member, so its entries would otherwise outlast this
    // test.
    CatalogsModel::pItemCategoryCatalog->LoadFromObject(Value::MakeMap({}), std::nullopt);
    CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
}

TEST_F(HighlightsRequestsTest, TheTopUserOfALeaderboardTakesOnlyTheReplyOfItsKey) {
    content->GetLeaderboardTopUser("leaderboard_experience", Keep("top"));
    EXPECT_EQ(SentOf("glt").at(0).getText("k"), "leaderboard_experience");
    // The reply is a flat player row with the leaderboard's key added under "n", whereas the
    // request sends that key under "k".
    WireObject other = Player(5, "Eve", 1).asObject();
    other.putText("n", "leaderboard_battles");
    Reply("glt", other);
    // A reply for another leaderboard must leave the request pending, since the next reply still
    // has to complete it.
    EXPECT_TRUE(calls.empty());
    WireObject own = Player(6, "Fay", 1).asObject();
    own.putText("n", "leaderboard_experience");
    Reply("glt", own);
    ASSERT_EQ(calls, (std::vector<std::string>{"top"}));
    Ref<GameModeUserData> top = values[0].asObjectOf<GameModeUserData>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->ActorId, 6);
    EXPECT_EQ(top->SocialRegion, "de");
    ASSERT_TRUE(top->VehicleData);
    // Player gives the robot ten times the actor id, so actor 6 yields 60.
    EXPECT_EQ(top->VehicleData->ContentId, 60);
}

TEST_F(HighlightsRequestsTest, AHighlightedCreationIsReadByItsGroupAndTheRecommendationAsksWithNothing) {
    content->GetRecommendedGameContent(Keep("recommended"));
    const std::vector<WireObject> asked = SentOf("grc");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].begin(), asked[0].end()) << "an empty parameter object";
    WireObject recommended;
    recommended.putText("cid", "skin_robot_gold");
    Reply("grc", recommended);

    WireObject world;
    world.putInt("lid", 12);
    world.putText("sr", "DE");
    // Holds world by reference, so world must be filled before the first call. The group decides
    // how the content is read: 3 yields an arena object, 6 yields null.
    const auto highlight = [&world](int32_t group) {
        WireObject reply;
        reply.putInt("cg", group);
        reply.putObject("ruc", world);
        return reply;
    };
    content->GetHighlightedGameContent("content_of_the_day", Keep("pet of the day"));
    // Answered before the next "hrc" request starts, because one such reply completes all that are
    // pending and would give both callers the null.
    Reply("hrc", highlight(6));
    content->GetHighlightedGameContent("content_of_the_day", Keep("world of the day"));
    content->GetLatestUserContent("latest_user_content", Keep("latest"));
    Reply("hrc", highlight(3));
    Reply("luc", highlight(3));

    ASSERT_EQ(calls, (std::vector<std::string>{"recommended", "pet of the day", "world of the day", "latest"}));
    EXPECT_EQ(values[0].asText(), "skin_robot_gold");
    EXPECT_TRUE(values[1].isNull()) << "pets are no highlight";
    const Ref<UserArenaValueObject> shown = values[2].asObjectOf<UserArenaValueObject>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ContentId, 12);
    // Sent as "DE", so this also checks that the region is lowercased.
    EXPECT_EQ(shown->ContentSocialRegion, "de");
    EXPECT_TRUE(values[3].asObjectOf<UserArenaValueObject>());
}

// A featured world's reply that names its slot completes only that slot's request; one without a slot completes
// every pending request. Highlights of the day carry no key, so one reply completes every pending request.
TEST_F(HighlightsRequestsTest, AFeaturedWorldTakesTheReplyOfItsSlotOrOfNoSlotAndHighlightsOfTheDayTakeAnyReply) {
    WireObject world;
    world.putInt("lid", 12);
    world.putText("sr", "dk");
    // Passing nullopt leaves "key" out of the reply entirely, which is the case of a reply that
    // names no slot.
    const auto featured = [&world](std::optional<std::string> key) {
        WireObject reply;
        if (key) {
            reply.putText("key", *key);
        }
        reply.putObject("ruc", world);
        return reply;
    };
    content->GetFeaturedArena("portal_a", Keep("a"));
    content->GetFeaturedArena("portal_b", Keep("b"));
    const std::vector<WireObject> sent = SentOf("gdfa");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getText("key"), "portal_a");
    Reply("gdfa", featured("portal_b"));
    ASSERT_EQ(calls, (std::vector<std::string>{"b"}));
    // Slot a is still waiting, so a and c are both pending when the reply without a slot arrives,
    // while b is already done and must not be called again.
    content->GetFeaturedArena("portal_c", Keep("c"));
    Reply("gdfa", featured(std::nullopt));
    // Pending requests of one command are answered together, in no order that callers rely on.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    // The values can't be matched to the sorted labels, but all three replies carried the same
    // world, so one check fits each.
    for (const Value& value : values) {
        Ref<UserArenaValueObject> shown = value.asObjectOf<UserArenaValueObject>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->ContentId, 12);
    }

    // Only the labels are reset; values still holds the three worlds from above, so its indexes no
    // longer line up with calls.
    calls.clear();
    content->GetHighlightedGameContent("content_of_the_day", Keep("day 1"));
    content->GetHighlightedGameContent("content_of_the_day", Keep("day 2"));
    const std::vector<WireObject> asked = SentOf("hrc");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].begin(), asked[0].end()) << "the key is not sent";
    WireObject highlight;
    highlight.putInt("cg", 3);
    highlight.putObject("ruc", world);
    Reply("hrc", highlight);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"day 1", "day 2"}));
}

TEST_F(HighlightsRequestsTest, ParkourRecordsInFlightEachGetTheirOwnReplyAndMissingKeysGiveEmptyResults) {
    auto castle = New<UserArenaValueObject>();
    castle->ContentId = 12;
    castle->ContentVersion = 3;
    content->GetParkourTimes(castle, Keep("times"), RecordError("times"));
    content->GetParkourFriendsTimes(castle, 5, Keep("friends"), RecordError("friends"));
    // Repeats the first request while that one is in flight. The two "gplr" replies below go to
    // them in the order asked: the first to "times", the second to "again".
    content->GetParkourTimes(castle, Keep("again"), RecordError("again"));
    const std::vector<WireObject> sent = SentOf("gplr");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getInt("l"), 12);
    EXPECT_EQ(sent[0].getInt("lv"), 3);
    // An empty reply counts as a success and gives a collection that shows the no-time text, not a
    // null value.
    Reply("gplr", WireObject());
    WireObject rows;
    WireObject row;
    row.putInt("aid", 3);
    row.putText("lv", "00:41:20");
    row.putLong("t", 41200);
    // Of these three rows only the first survives; the empty object and the plain text are dropped
    // without failing the whole reply.
    rows.putArray("c", {WireValue::FromObject(row), WireValue::FromObject(WireObject()), WireValue::Text("junk")});
    Reply("gpfr", rows);
    // The error is logged as "again!19" and adds no value, so values holds just the results of
    // "times" and "friends".
    ReplyError("gplr", 19);
    EXPECT_EQ(calls, (std::vector<std::string>{"times", "friends", "again!19"}));
    Ref<GameUserRecordDataCollection> records = values[0].asObjectOf<GameUserRecordDataCollection>();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->GetFormattedTimeRecord(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST),
              GameUserRecordDataCollection::NO_TIME_TEXT);
    ASSERT_EQ(values[1].asList().size(), 1u) << "empty rows are left out";
    EXPECT_EQ(values[1].asList()[0].asObjectOf<GameUserRecordData>()->RelatedKey,
              GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST);

    // Starts at -1 so that the final 0 proves the callback ran and a reply without progress reads
    // as zero.
    int32_t progress = -1;
    userService->GetTutorialProgress(7, Callback<void(int32_t)>([&progress](int32_t value) { progress = value; }),
                                     nullptr);
    EXPECT_EQ(SentOf("gtp").at(0).getInt("gm"), 7);
    Reply("gtp", WireObject());
    EXPECT_EQ(progress, 0);
}

}  // namespace
}  // namespace tl
