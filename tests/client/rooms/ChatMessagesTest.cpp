/*
 * Drives the chat, invite, co-op level and temporary prefab messages directly, with no connection
 * behind them. Requests write their parameters into a WireObject that the test reads back, while
 * replies and pushes are WireObjects the test fills and feeds in. What comes out is checked as a
 * returned Value, as arguments caught by a callback, or as changes to a record the request
 * remembers. The prefab test also installs a user in the shared GameModels::pUser and clears it at
 * the end, because the reply handling takes the owner from there.
 */
#include <gtest/gtest.h>

#include "client/online/connections/sfs/extension/chat/ChatMessages.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/social/UserBehaviorResult.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

TEST(ChatMessageSendTest, RemovesEveryMarkupRunInOnePass) {
    struct Case {
        const char* text;
        const char* sent;
    };
    // A run is an opening bracket, at least one character and the next closing bracket, and a
    // newline may lie inside. So an empty pair and an unclosed bracket stay. Of two opening
    // brackets in a row the first survives. In the comparison row everything from the opening to
    // the closing bracket goes, leaving the two spaces that stood around it.
    const Case cases[] = {
        {"a <i>big</i> robot", "a big robot"},
        {"ends with <b", "ends with <b"},
        {"empty <> stays", "empty <> stays"},
        {"two <<b>signs", "two <signs"},
        {"1 < 2 and 3 > 2", "1  2"},
        {"line <br\n> break", "line  break"},
        {"no markup at all", "no markup at all"},
    };
    for (const Case& c : cases) {
        WireObject params;
        New<ChatMessageSend>()->FillParams(params, Value(c.text));
        EXPECT_EQ(params.getText(ChatMessageSend::KEY_TEXT), c.sent) << c.text;
        EXPECT_EQ(params.getText(ChatMessageSend::KEY_LOCATION), "Unknown") << "no play scene runs";
    }
}

TEST(ChatMessageSendTest, TheReplysModerationBecomesTheResultAndAMissingOneTheDefaultFailure) {
    const Ref<ChatMessageSend> request = New<ChatMessageSend>();
    // The last text is valid JSON but not an object, so parsing successfully is not enough to
    // count as a moderation result.
    for (const char* unusable : {"", "not json", "[1, 2]"}) {
        WireObject reply;
        reply.putText(ChatMessageSend::RESULT_MODERATION, unusable);
        EXPECT_EQ(request->ProcessResponse(reply).asObjectOf<UserBehaviorResult>(), UserBehaviorResult::DEFAULT_FAILURE)
            << unusable;
    }
    // Here the key is absent altogether, which ends in the same shared failure object as an
    // unreadable text.
    EXPECT_EQ(request->ProcessResponse(WireObject()).asObjectOf<UserBehaviorResult>(),
              UserBehaviorResult::DEFAULT_FAILURE);
    EXPECT_FALSE(UserBehaviorResult::DEFAULT_FAILURE->isSafe);
    EXPECT_EQ(UserBehaviorResult::DEFAULT_FAILURE->timestamp, -1);

    WireObject reply;
    reply.putText(ChatMessageSend::RESULT_MODERATION,
                  R"({"IsMessageOk": true, "OriginalText": "hi", "RestrictedMessage": "h*", "Timestamp": 99})");
    const Ref<UserBehaviorResult> result = request->ProcessResponse(reply).asObjectOf<UserBehaviorResult>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isSafe);
    EXPECT_EQ(result->message, "hi");
    EXPECT_EQ(result->textToDisplay(), "h*") << "the restricted variant wins";
    EXPECT_EQ(result->timestamp, 99);
    // The reply names no policy guide, so this is what a result holds when the reply leaves it
    // out.
    EXPECT_EQ(result->policyGuide, UserBehaviorResult::POLICY_UNDER_AGE);
}

TEST(InviteToGameSendTest, SendsTheIdsAsAListAndDispatchesTheInviteOncePerId) {
    int dispatched = 0;
    // The observer runs while FillParams is still working, so the count is complete as soon as the
    // two calls return.
    const GameAction::Observer counter = [&dispatched](const Ref<GameAction>&, const Value& mode) {
        EXPECT_EQ(mode.asInt(), -1) << "outside a room and a play scene the mode is none";
        ++dispatched;
    };
    GameAction::INVITE_FRIEND_TO_GAME->Register(counter);
    WireObject one;
    // A bare text is accepted as well as a list, and still goes out as a list of one.
    New<InviteToGameSend>()->FillParams(one, Value("p-bob"));
    WireObject three;
    New<InviteToGameSend>()->FillParams(three, Value::MakeList({"p-a", "p-b", "p-c"}));
    // The observer refers to a local counter, so it has to leave the shared action before the test
    // ends.
    GameAction::INVITE_FRIEND_TO_GAME->Unregister(counter);

    ASSERT_EQ(one.getArray("pids").size(), 1U);
    EXPECT_EQ(one.getArray("pids").at(0).asText(), "p-bob");
    ASSERT_EQ(three.getArray("pids").size(), 3U);
    EXPECT_EQ(three.getArray("pids").at(2).asText(), "p-c");
    // One dispatch for the single id plus three for the list.
    EXPECT_EQ(dispatched, 4);
}

TEST(RoomLinesTest, ChatLinesAndActivitiesNameTheirPlayer) {
    std::vector<Value> handed;
    const ReceiverCallback keep = [&handed](const Value& value) {
        handed.push_back(value);
    };
    WireObject line;
    line.putInt("u", 4);
    line.putText("txt", "hello");
    New<ChatMessageReceive>("rch", keep)->Apply("rch", line);
    WireObject activity;
    activity.putInt("a", 4);
    activity.putInt("s", 316);
    New<PlayerActivityReceive>("pssr", keep)->Apply("pssr", activity);
    ASSERT_EQ(handed.size(), 2U);
    // The callback gets a list with the player first and the content second: text for a chat line,
    // the number under "s" for an activity.
    EXPECT_EQ(handed[0][0].asInt(), 4);
    EXPECT_EQ(handed[0][1].asText(), "hello");
    EXPECT_EQ(handed[1][1].asInt(), 316);
}

TEST(GetLevelCoopDataExchangeTest, AReplyWithoutAWorldGivesAnEmptyRecordNotNull) {
    const Ref<GetLevelCoopDataExchange> request = New<GetLevelCoopDataExchange>();
    // Covers the second way a world can be missing: the key is there but holds zero bytes.
    WireObject empty;
    empty.putBytes(GetLevelCoopDataExchange::RESULT_LEVEL_DATA, Bytes());
    for (const WireObject& reply : {WireObject(), empty}) {
        EXPECT_TRUE(request->ProcessResponse(reply).asObjectOf<UserArenaValueObject>());
    }
}

TEST(CreateTemporaryPrefabExchangeTest, SendsNoEmptyVoxelsAndTheReplyMakesTheLatestRecordTheOwnOne) {
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->ActorId = 7;
    GameModels::pUser->Country = "de";
    // One request serves both sends, because the reply does not say which record it belongs to:
    // the request remembers the record of its last FillParams and writes the reply into that one.
    auto request = New<CreateTemporaryPrefabExchange>();
    auto first = New<UserPrefabValueObject>();
    auto latest = New<UserPrefabValueObject>();
    latest->ContentName = "Bridge";
    // Starts with a foreign owner, so that the 7 found after the reply must have come from the
    // signed-in user.
    latest->OwnerId = 99;
    latest->ChunkData = Bytes{4, 5};
    WireObject empty;
    request->FillParams(empty, Value::MakeList({0, Value(Ref<Object>(first))}));
    EXPECT_FALSE(empty.containsKey("d")) << "a prefab without voxels sends no voxel key";
    WireObject sent;
    request->FillParams(sent, Value::MakeList({0, Value(Ref<Object>(latest))}));
    EXPECT_EQ(sent.getBytes("d"), (Bytes{4, 5}));
    EXPECT_EQ(sent.getText("n"), "Bridge");

    WireObject reply;
    reply.putInt("lid", 321);
    reply.putInt("pv", 2);
    reply.putLong("ct", 1000);
    reply.putLong("mt", 2000);
    reply.putInt("j", 3);
    reply.putInt("a", 99);  // an owner in the reply is not believed
    const Value handed = request->ProcessResponse(reply);
    EXPECT_EQ(handed.asObjectOf<UserPrefabValueObject>(), latest);
    EXPECT_EQ(latest->OwnerId, 7);
    EXPECT_EQ(latest->ContentSocialRegion, "de");
    EXPECT_EQ(latest->ContentId, 321);
    EXPECT_EQ(latest->ContentVersion, 2);
    EXPECT_EQ(latest->ModifiedOn, 2000);
    EXPECT_EQ(latest->ChunkDataVersion, 3);
    EXPECT_NE(first->ContentId, 321) << "only the latest send's record changes";
    GameModels::pUser = nullptr;
}

}  // namespace
}  // namespace tl
