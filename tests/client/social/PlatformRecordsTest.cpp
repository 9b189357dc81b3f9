// The records of the platform client: notifications, messages, conversations, dates, the session and the chat
// text codes, read from the objects that the platform sends.
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/Json.h"
#include "client/social/Friend.h"
#include "client/social/MessageStyleUtility.h"
#include "client/social/UserBehaviorMessageFormatter.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/model/FriendList.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/W3CDateTime.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"
#include "platform/text/TextRaster.h"

namespace tl {
namespace {

Value Json(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? parsed.value() : Value();
}

std::string TokenWithClaims(std::string_view claims) {
    const std::string payload =
        EncodeBase64(std::span(reinterpret_cast<const uint8_t*>(claims.data()), claims.size()), Base64Alphabet::Url);
    return "v1." + payload + ".signature";
}

TEST(PlatformNotifications, EachEventNamesItsProfileAndGroupMessagesAreDropped) {
    struct Case {
        const char* event;
        const char* profileId;
    };
    const Case cases[] = {
        {R"({"eventName": "relationshipRequestCreatedEvent", "requesterProfileId": "p1", "profileId": "x"})", "p1"},
        {R"({"eventName": "profileBlockedEvent", "profileIdOfBlocker": "p2"})", "p2"},
        {R"({"eventName": "profileUnblockedEvent", "profileIdOfUnblocker": "p3"})", "p3"},
        {R"({"eventName": "relationshipDeletedEvent", "profileId": "p4"})", "p4"},
        {R"({"eventName": "messageSentEvent", "author": "p5", "conversationType": "OneToOne"})", "p5"},
        {R"({"eventName": "vmrNotification", "profileId": "p6"})", "p6"},
    };
    for (const Case& item : cases) {
        const Ref<HalvaneNotification> note = HalvaneNotification::generateMyNotification(Json(item.event));
        ASSERT_TRUE(note) << item.event;
        EXPECT_EQ(note->profileId, item.profileId);
    }
    EXPECT_FALSE(HalvaneNotification::generateMyNotification(
        Json(R"({"eventName": "messageSentEvent", "conversationType": "Group"})")));
    EXPECT_FALSE(HalvaneNotification::generateMyNotification(Json(R"({"eventName": "somethingElse"})")));

    const auto created = HalvaneNotification::generateMyNotification(
        Json(R"({"eventName": "relationshipCreatedEvent", "eventVersion": 2, "profileId": "P"})"));
    EXPECT_EQ(created->toString("ignored"), "relationshipCreatedEvent:2:::::P");
}

TEST(PlatformNotifications, AChatMessageKeepsItsVariantsAndItsPreviewShowsTheModeratedText) {
    const auto note = As<ChatMessageHalvaneNotification>(HalvaneNotification::generateMyNotification(Json(R"({
        "eventName": "messageSentEvent", "author": "p1", "conversationId": 9007199254740993,
        "messageType": "ChatMessage", "messageVersion": 1,
        "messageBody": {"BLMsg": "hi ###", "WLMsg": "hi ###", "RMsg": "hi you"}})")));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->type, "ChatMessage");
    EXPECT_EQ(note->conversationId, 9007199254740992LL) << "the id keeps all of a JSON number's 53 bits";
    const Ref<HalvaneMsgServiceConversation> conversation = note->toConversation();
    EXPECT_EQ(conversation->members, std::vector<std::string>{"p1"});
    EXPECT_EQ(conversation->latestMessage->parsedMessage(), "hi ###");

    const auto v2 = As<ChatMessageHalvaneNotification>(HalvaneNotification::generateMyNotification(
        Json(R"({"eventName": "messageSentEvent", "messageType": "ChatMessageV2", "messageBody": "plain"})")));
    EXPECT_EQ(v2->originalMessage, "plain");
    EXPECT_TRUE(v2->blacklistMessage.empty());
}

TEST(PlatformMessages, KindsKeysInEitherCaseAndTheirTime) {
    const Ref<HalvaneMsgServiceMessage> cheer = MsgServiceHelpers::parseIntoSpecificHalvaneMessage(Json(R"({
        "MessageType": "VmrCheer", "version": 0, "Version": 3, "ConversationId": 4294967301,
        "SenderProfileId": "p1", "timestamp": "2021-03-04T05:06:07.123Z", "messageBody": {"Xp": 50}})"));
    ASSERT_TRUE(As<HalvaneMsgServiceXpMessage>(cheer));
    EXPECT_EQ(As<HalvaneMsgServiceXpMessage>(cheer)->Xp, 50);
    EXPECT_EQ(cheer->messageVersion(), 3);
    EXPECT_EQ(cheer->conversationId(), 4294967301LL) << "conversation ids are not cut to 32 bits";
    EXPECT_EQ(cheer->timestamp(), 1614834367000LL);
    EXPECT_FALSE(cheer->parsedMessage());

    const Ref<HalvaneMsgServiceMessage> system = MsgServiceHelpers::parseIntoSpecificHalvaneMessage(
        Json(R"({"messageType": "DlvCompetition", "senderProfileId": "p9"})"));
    EXPECT_TRUE(system->isSystemMessage());
    EXPECT_FALSE(system->getSenderProfileId());
    EXPECT_EQ(As<HalvaneMsgServiceCompetitionMessage>(system)->CompetitionType, 0);
}

TEST(PlatformMessages, AConversationWithABadDateOrMessageFailsInsteadOfThrowing) {
    auto conversation = New<HalvaneMsgServiceConversation>();
    ASSERT_TRUE(conversation->parse(Json(R"({"id": 7, "participants": ["me", "other"]})")));
    EXPECT_EQ(conversation->halvaneConversationId, 7);
    EXPECT_TRUE(conversation->hasUnread) << "a missing count counts as unread";
    EXPECT_EQ(conversation->getFriendProfileId("me"), "other");
    ASSERT_TRUE(conversation->parse(Json(R"({"id": 7, "conversationId": 0, "numberOfUnreadMessages": 0})")));
    EXPECT_EQ(conversation->halvaneConversationId, 0);
    EXPECT_FALSE(conversation->hasUnread);

    const Result<bool> badDate = conversation->parse(Json(R"({"latestActivity": "2021-03-04T05:06:07"})"));
    ASSERT_FALSE(badDate);
    EXPECT_EQ(badDate.error(), "Unable to parse the string [2021-03-04T05:06:07] into a date. The internal error "
                               "was: This date does not conform to W3CDTF.");
    EXPECT_FALSE(conversation->parse(Json(R"({"latestMessage": "{not json"})")));
}

TEST(PlatformMessages, W3cDateTimesAndTheirZones) {
    struct Case {
        const char* text;
        int64_t utcMs;
    };
    const Case cases[] = {
        {"2021-03-04T05:06:07Z", 1614834367000},
        {"2021-03-04T05:06:07.5+02:00", 1614827167500},
        {"2021-03-04T05:06:07-01:30", 1614839767000},
        {"2021-03-04T05:06Z", 1614834360000},
    };
    for (const Case& item : cases) {
        const Result<int64_t> read = W3CDateTime::Parse(item.text);
        ASSERT_TRUE(read) << item.text;
        EXPECT_EQ(read.value(), item.utcMs) << item.text;
    }
    for (const char* bad : {"2021-03-04T05:06:07", "2021-02-30T00:00Z", "yesterday", "2021-03-04T25:00Z"}) {
        EXPECT_FALSE(W3CDateTime::Parse(bad)) << bad;
    }
}

TEST(PlatformSession, AddressesClaimsAndWhatALogoutLeaves) {
    auto friends = New<FriendFactory>();
    SocialSession session(friends, "tessaloom", "key");
    session.setHalvaneURLS("http://h/eu/x/eu/", "http://cdn/");
    EXPECT_EQ(session.getHalvaneConnectURL(), "http://h/eu-secure/x/eu/loginidentity/connect/token");
    EXPECT_EQ(session.getHalvaneTokenStoreURL(), "http://h/eu/x/eu/gamegtokenstore/");

    EXPECT_EQ(session.getHalvaneModeratorLevel(), Session::MODERATOR_LEVEL_UNKNOWN);
    session.setLoginCredentials("Ann", "secret", "de");
    session.setHalvaneProfileId("p-ann");
    EXPECT_EQ(friends->getOrCreateFriend("p-ann")->name(), "Ann");
    session.setHalvaneAccessToken(TokenWithClaims(R"({"loginId": "L1", "role": ["player", "moderator"]})"));
    EXPECT_EQ(session.getHalvaneLoginId(), "L1");
    EXPECT_EQ(session.getHalvaneModeratorLevel(), 1);

    session.parseDetails(Json(R"({"name": "Ann", "avatar": {"full": "avatars/1_full.png"}})"));
    EXPECT_FALSE(session.getHalvaneFaceSnapshot());
    EXPECT_EQ(session.getHalvaneFullSnapshot(), "http://cdn/avatars/1_full.png");
    EXPECT_FALSE(session.getHalvaneVipTier());

    session.logOut();
    EXPECT_TRUE(session.userName().empty());
    EXPECT_TRUE(session.password().empty());
    EXPECT_TRUE(session.getHalvaneRefreshToken().empty());
    EXPECT_EQ(session.getHalvaneModeratorLevel(), Session::MODERATOR_LEVEL_UNKNOWN);
    EXPECT_FALSE(session.getHalvaneFullSnapshot()) << "the next player does not inherit the picture";
    EXPECT_EQ(session.getHalvaneConnectURL(), "http://h/eu-secure/x/eu/loginidentity/connect/token");

    SocialSession capital(friends, "tessaloom", "key");
    capital.setHalvaneAccessToken(TokenWithClaims(R"({"role": "Moderator"})"));
    EXPECT_EQ(capital.getHalvaneModeratorLevel(), 0);
}

TEST(PlatformProfiles, ALoadedFacetKeepsWhatItHoldsUntilItIsCleaned) {
    FriendMembershipInfo membership;
    membership.initializeWithData(std::string("VIP"), 1000, 500);
    membership.initializeWithData(std::string("Star VIP"));
    EXPECT_EQ(membership.tier(), "VIP") << "a loaded membership takes no new tier";
    EXPECT_EQ(membership.timeoutDate(), 1000);
    EXPECT_EQ(membership.purchasedDate(), 500);
    membership.initializeWithoutData();
    EXPECT_EQ(membership.tier(), "VIP") << "nor is it emptied";
    membership.Clean();
    EXPECT_FALSE(membership.isLoaded());
    EXPECT_FALSE(membership.timeoutDate());
    membership.initializeWithData(std::string("Star VIP"));
    EXPECT_EQ(membership.tier(), "Star VIP");
    EXPECT_FALSE(membership.purchasedDate());
    membership.Clean();
    membership.initializeWithoutData();
    EXPECT_TRUE(membership.isLoaded());
    EXPECT_FALSE(membership.tier());
    EXPECT_FALSE(membership.isVip());

    FriendSnapshotInfo snapshot;
    snapshot.InitializeWithoutData();
    EXPECT_TRUE(snapshot.isLoaded());
    EXPECT_FALSE(snapshot.preferredSnapshot());
    snapshot.InitializeWithData("", "full.png", "tessaloom");
    snapshot.InitializeWithData("face.png", "full.png", "tessaloom");
    EXPECT_EQ(snapshot.preferredSnapshot(), "face.png") << "pictures are always taken";
    snapshot.InitializeWithoutData();
    EXPECT_EQ(snapshot.faceSnapshot(), "face.png");
    snapshot.Clean();
    EXPECT_FALSE(snapshot.isLoaded());
    EXPECT_FALSE(snapshot.snapshotGameId());
}

TEST(PlatformProfiles, AStatusChangeCleansTheLoadedPicturesAndTierButNotTheRelationship) {
    Friend bob("p-bob");
    EXPECT_FALSE(bob.isFullyLoaded());
    bob.setName(std::string());
    EXPECT_TRUE(bob.isFullyLoaded()) << "an empty name is a known name";
    EXPECT_EQ(bob.nameOrFallbackString(), "?");
    bob.relationship().setAsFriend();
    bob.setConnectionStatus(std::string("tessaloom"));
    EXPECT_TRUE(bob.online());
    EXPECT_EQ(bob.applicationType(), "VMR");
    bob.membership().initializeWithData(std::string("VIP"));
    bob.snapshot().InitializeWithData("face.png", "", "tessaloom");

    bob.setConnectionStatus(std::string("DLVA"));
    EXPECT_EQ(bob.applicationType(), "DLV");
    EXPECT_TRUE(bob.membership().isLoaded()) << "still online: nothing is cleaned";

    bob.setConnectionStatus(std::string("Offline"));
    EXPECT_FALSE(bob.online());
    EXPECT_TRUE(bob.wasOnline());
    EXPECT_EQ(bob.applicationType(), "");
    EXPECT_EQ(bob.rawApplicationType(), "DLVA");
    EXPECT_FALSE(bob.membership().isLoaded());
    EXPECT_FALSE(bob.membership().tier());
    EXPECT_FALSE(bob.snapshot().isLoaded());
    EXPECT_TRUE(bob.relationship().isFriend());

    bob.setConnectionStatus(std::string("offline"));
    EXPECT_TRUE(bob.online()) << "only the listed texts are offline";
    bob.setApplicationType("unknown-game");
    EXPECT_EQ(bob.rawApplicationType(), "unknown-game");
    EXPECT_EQ(bob.applicationType(), "");
}

TEST(PlatformProfiles, TheFriendListSaysWhoMayBeAskedLeftOrAnswered) {
    auto friends = New<FriendFactory>();
    auto list = New<FriendList>(friends);
    const auto profile = [&friends](const char* id, int32_t state) {
        const Ref<IFriend> record = friends->getOrCreateFriend(id);
        record->relationship().initializeWithData(state);
        return record;
    };
    const Ref<IFriend> blocker = profile("p-blocker", FriendRelationshipInfo::NO_RELATION);
    list->setBlockedByUsers({blocker});
    struct Row {
        Ref<IFriend> profile;
        bool add;
        bool remove;
        bool answer;
    };
    const Row rows[] = {
        {profile("p-me", FriendRelationshipInfo::NO_RELATION), false, false, false},
        {profile("p-stranger", FriendRelationshipInfo::NO_RELATION), true, false, false},
        {profile("p-friend", FriendRelationshipInfo::FRIEND), false, true, false},
        {profile("p-asked", FriendRelationshipInfo::PENDING_FRIEND_RESPONSE), false, false, false},
        {profile("p-asking", FriendRelationshipInfo::PENDING_MY_RESPONSE), true, false, true},
        {profile("p-blocked", FriendRelationshipInfo::BLOCKED), false, false, false},
        {blocker, false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(list->canAddFriend(row.profile, "p-me"), row.add) << row.profile->profileId();
        EXPECT_EQ(list->canDeleteFriend(row.profile, "p-me"), row.remove) << row.profile->profileId();
        EXPECT_EQ(list->isPendingMyResponse(row.profile, "p-me"), row.answer) << row.profile->profileId();
    }
    EXPECT_FALSE(list->canAddFriend(nullptr, "p-me"));
}

TEST(ChatTextCodes, FontColourCodes) {
    EXPECT_EQ(MessageStyleUtility::addFontCode(MessageStyleUtility::FONT_COLOR_BLACK).value(),
              "\x1ESTYLE(fontcolor={0})\x1E");
    EXPECT_TRUE(MessageStyleUtility::addFontCode(MessageStyleUtility::FONT_COLOR_SYSTEM));
    EXPECT_EQ(MessageStyleUtility::addFontCode(255).error(), "String 255 is not a valid color code.");
    const std::string green = "word" + MessageStyleUtility::addFontCode(MessageStyleUtility::FONT_COLOR_GREEN).value();
    EXPECT_EQ(MessageStyleUtility::extractFontCodeParameters(green).value(), 3368448U);
    EXPECT_EQ(MessageStyleUtility::extractCodeType(green).value(), "fontcolor");
    EXPECT_EQ(MessageStyleUtility::removeFontCode(green), "word");
    EXPECT_EQ(MessageStyleUtility::removeFontCode("a\x1E"
                                                  "b"),
              "ab");
    EXPECT_EQ(MessageStyleUtility::extractEntireCode("plain").error(),
              "String plain does not contain any system codes.");
}

TEST(ChatTextCodes, TextFieldsTakeTheColourOfTheCodeAndGiveItBack) {
    const std::string code = MessageStyleUtility::addFontCode(MessageStyleUtility::FONT_COLOR_ORANGE).value();
    auto field = New<TextRaster>();
    MessageStyleUtility::addFormatedText(*field, "Hello" + code);
    EXPECT_EQ(field->text(), "Hello");
    EXPECT_EQ(field->format().color, MessageStyleUtility::FONT_COLOR_ORANGE);
    EXPECT_FALSE(field->format().italic);
    EXPECT_EQ(MessageStyleUtility::getRawTextFromFormattedText(*field).value(), "Hello" + code);
    EXPECT_EQ(MessageStyleUtility::getRawTextFromFormattedTextNoCheck(*field).value(), "Hello" + code);

    MessageStyleUtility::addFormatedText(
        *field, "Notice" + MessageStyleUtility::addFontCode(MessageStyleUtility::FONT_COLOR_SYSTEM).value());
    EXPECT_TRUE(field->format().italic) << "the system colour is set in italics";
    MessageStyleUtility::addFormatedText(*field, "plain");
    EXPECT_EQ(field->text(), "plain");
    EXPECT_EQ(field->format().color, MessageStyleUtility::FONT_COLOR_SYSTEM) << "a text without a code keeps the look";

    TextFormat odd = field->format();
    odd.color = 255;
    field->setFormat(odd);
    EXPECT_EQ(MessageStyleUtility::getRawTextFromFormattedText(*field).error(),
              "String 255 is not a valid color code.");

    field->setText("Hi" + code);
    MessageStyleUtility::formatTextField(*field);
    EXPECT_EQ(field->text(), "Hi");
    EXPECT_EQ(field->format().color, MessageStyleUtility::FONT_COLOR_ORANGE);
    field->setText("Hi\x1E(other=1)\x1E");
    MessageStyleUtility::formatTextField(*field);
    EXPECT_EQ(field->text(), "Hi\x1E(other=1)\x1E") << "a code of another type stays";
}

TEST(ChatTextCodes, EmbeddedVariantsAndTheTextToShowByPolicy) {
    const Ref<UserBehaviorMessageFormatter>& formatter = UserBehaviorMessageFormatter::getInstance();
    EXPECT_EQ(formatter->getFilteredMessageFromStrings(std::nullopt, std::nullopt, std::string("a b!"), 1), "####");
    EXPECT_EQ(formatter->getFilteredMessageFromStrings(std::nullopt, std::nullopt, std::string(""), 1), "");
    EXPECT_EQ(formatter->getFilteredMessageFromStrings(std::string("free"), std::string(""), std::string("x"), 1), "#")
        << "under age the unrestricted variant is never used";
    EXPECT_EQ(formatter->getFilteredMessageFromStrings(std::nullopt, std::nullopt, std::string("a\nb"), 2), "#\n#");

    const std::string embedded = formatter->embedFilteredMessages("orig", std::string("kids"), std::string("all"));
    EXPECT_EQ(embedded, "\x1D"
                        "all\x1F"
                        "kids\x1D");
    EXPECT_EQ(formatter->getFilteredMessageFromEmbeddedString(embedded), "all");
    EXPECT_EQ(formatter->getFilteredMessageFromEmbeddedString("\x1D"
                                                              "all\x1D"),
              "\x1D"
              "all\x1D");
    EXPECT_EQ(formatter->embedFilteredMessages("orig", std::string("kids"), std::string("")), "orig");
}

}  // namespace
}  // namespace tl
