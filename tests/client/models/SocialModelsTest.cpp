/*
 * Checks friends, requests, blocks, chat notices, moderation sanctions and feature permissions.
 * For the social and blocking models the tests act as the platform: they fill its lists and
 * dispatch its signals. Initialize reads those lists and starts following the signals, so lists
 * have to be filled before it and notices sent after it. Sanctions and permissions are parsed from
 * small JSON texts instead, and remaining times are exact because PlayerWorld holds the clock
 * still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/TovrinCategorisationAction.h"
#include "client/online/models/social/UserGamePermissionState.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/INotification.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {
namespace {

// Sets up a player from "DE" and records every friends action as "number:profile id", so that a
// test can compare which announcements came, how often and in what order.
class SocialModelTest : public ::testing::Test {
protected:
    SocialModelTest() {
        world.user->Country = "DE";
        world.user->Halvane->ProfileId = "me";
        social->pFriendsActionSignal->add(
            Callback<void(int32_t, const Ref<IFriend>&)>([this](int32_t action, const Ref<IFriend>& profile) {
                actions.push_back(std::to_string(action) + ":" + profile->profileId());
            }));
    }

    // Works on the profile in the platform's cache, so that the platform and the models can find
    // it by its id. A profile taken from the cache directly has no name, which the name search
    // relies on.
    Ref<IFriend> Profile(const std::string& id, int32_t state = FriendRelationshipInfo::NO_RELATION) {
        Ref<IFriend> profile = world.platform->GetUserFromCache(id);
        profile->setName(id);
        profile->relationship().initializeWithData(state);
        return profile;
    }

    // Sends the notice through the platform's own signal, so it has an effect only while the
    // social model is following it.
    void Notify(const std::string& type, const std::string& sender) {
        auto notification = New<INotification>();
        notification->type = type;
        notification->profileId = sender;
        world.platform->pAllNotificationsSignal->dispatch(notification);
    }

    // Has to come before the social model, which does not exist until the world has created the
    // models.
    test::PlayerWorld world;
    Ref<SocialModel> social = GameModels::pSocialModel;
    std::vector<std::string> actions;
};

TEST_F(SocialModelTest, InitializeDropsRequestsOfBlockedProfiles) {
    world.platform->rawFriendList = MingleronHandler::FriendList{Profile("ann", FriendRelationshipInfo::FRIEND)};
    // Eve appears among the requests in both directions and also blocks the player, so both of her
    // requests must go while Bob's stays.
    world.platform->othersRequests = MingleronHandler::FriendList{Profile("bob", 4), Profile("eve", 4)};
    world.platform->myRequests = MingleronHandler::FriendList{Profile("eve", 3)};
    world.platform->blockedByUsers = MingleronHandler::FriendList{Profile("eve")};
    bool completed = false;
    social->Initialize(Callback<void()>([&completed] { completed = true; }));
    // The callback has run by the time Initialize returns.
    EXPECT_TRUE(completed);
    ASSERT_EQ(social->pOthersRequests.size(), 1u);
    EXPECT_EQ(social->pOthersRequests[0]->profileId(), "bob");
    EXPECT_TRUE(social->pOwnRequests.empty());
    EXPECT_TRUE(social->pBlocking->IsUserBlockingMe("eve"));
    // An empty id is never taken for a blocked profile.
    EXPECT_FALSE(social->pBlocking->IsOrHasBlocked(""));
}

TEST_F(SocialModelTest, AcceptingTwiceKeepsOneFriendAndAnnouncesBoth) {
    social->Initialize(nullptr);
    Profile("ann", 4);
    social->ClearFriendRequest("ann", true);
    // Ann is a friend already, so the second acceptance adds no duplicate, yet it is announced
    // like the first.
    social->ClearFriendRequest("ann", true);
    EXPECT_EQ(social->pFriends.size(), 1u);
    EXPECT_EQ(actions, (std::vector<std::string>{"1:ann", "1:ann"}));
    // The country given must match the player's "DE" regardless of case. A missing country does
    // not match, even for a friend.
    EXPECT_TRUE(social->IsFriend("ann", std::string("de")));
    EXPECT_FALSE(social->IsFriend("ann", std::nullopt));
    EXPECT_FALSE(social->IsFriend("ann", std::string("dk")));
}

TEST_F(SocialModelTest, ChatNoticesCountPerSenderAndBlockedSendersAreIgnored) {
    world.platform->blockedUsers = MingleronHandler::FriendList{Profile("eve")};
    social->Initialize(nullptr);
    Profile("ann");
    // Both message types add to the same count for the sender.
    Notify("ChatMessageV2", "ann");
    Notify("ChatMessage", "ann");
    EXPECT_EQ(social->GetChatNotificationsAmount("ann"), 2);
    Notify("relationshipRequestCreatedEvent", "eve");
    EXPECT_TRUE(social->pOthersRequests.empty()) << "a blocked sender is ignored";
    // This notice is ignored too: the actions recorded are just Ann's two chat notices.
    Notify("profileUnblockedEvent", "eve");
    EXPECT_EQ(actions, (std::vector<std::string>{"9:ann", "9:ann"}));
    social->ClearChatNotifications("ann");
    EXPECT_EQ(social->GetChatNotificationsAmount("ann"), 0);
}

TEST_F(SocialModelTest, APlatformBlockDropsTheFriendAndAnnouncesIt) {
    world.platform->rawFriendList = MingleronHandler::FriendList{Profile("ann", FriendRelationshipInfo::FRIEND)};
    social->Initialize(nullptr);
    // This signal means that the player blocked Ann, as opposed to pBlockedSignal below, which
    // means that someone blocked the player.
    world.platform->pProfileBlockedSignal->dispatch(world.platform->GetUserFromCache("ann"));
    EXPECT_TRUE(social->pFriends.empty());
    EXPECT_TRUE(social->pBlocking->IsBlockingUser("ann"));
    EXPECT_EQ(actions.back(), "5:ann");
    // Dispose forgets the blocks and stops following the platform, so Bob's block afterwards
    // leaves no trace.
    social->Dispose();
    EXPECT_FALSE(social->pBlocking->IsBlockingUser("ann"));
    world.platform->pBlockedSignal->dispatch(world.platform->GetUserFromCache("bob"));
    EXPECT_FALSE(social->pBlocking->IsUserBlockingMe("bob")) << "after the logout the platform is not followed";
}

TEST_F(SocialModelTest, FriendIdsTakeTheFirstNineHundredFiftyOrTheNumberZero) {
    // Without friends the list is not empty but holds the single number 0.
    EXPECT_EQ(social->GetFriendProfileIdsToArray(), Value::MakeList({Value(0)}));
    for (int index = 0; index < 1000; ++index) {
        social->pFriends.push_back(Profile("f" + std::to_string(index), FriendRelationshipInfo::FRIEND));
    }
    const Value ids = social->GetFriendProfileIdsToArray();
    EXPECT_EQ(ids.size(), SocialModel::MAX_FRIEND_IDS);
    // The cut keeps the front of the list: of f0 to f999 the last id sent is f949.
    EXPECT_EQ(ids[949].asText(), "f949");
}

TEST_F(SocialModelTest, PlayersMetAreRememberedOncePerProfileAndOnlyOfTheOwnCountry) {
    world.user->Country = "de";
    // Adds 31 players, each twice in a row. The list takes each profile once, puts the newest in
    // front and stops at 30.
    for (int index = 0; index < 31; ++index) {
        auto player = New<GameModeUserData>();
        player->ProfileId = "p" + std::to_string(index);
        player->SocialRegion = "de";
        player->setName(std::string("player"));
        social->AddPlayer(player);
        social->AddPlayer(player);
    }
    ASSERT_EQ(social->GetUsersLastPlayedWith().size(), 30u);
    EXPECT_EQ(social->GetUsersLastPlayedWith()[0]->profileId(), "p30");
    auto foreign = New<GameModeUserData>();
    foreign->ProfileId = "x";
    foreign->SocialRegion = "DE";
    social->AddPlayer(foreign);
    EXPECT_FALSE(social->GetUsersLastPlayedWith()[1]->profileId() == "x");
}

TEST_F(SocialModelTest, NameSearchIgnoresCaseAndSkipsNamelessFriends) {
    social->pFriends = {Profile("Bea"), Profile("ann"), world.platform->GetUserFromCache("nameless")};
    SocialModel::FriendList found;
    // "A" is found inside "Bea" as well as at the start of "ann". The result is ordered by name,
    // so Ann comes first although Bea leads the friends list.
    social->GetFriendsByName(std::string("A"), found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->profileId(), "ann");
    // An empty text matches every friend with a name. The count stays at two because the result
    // list is replaced and not extended.
    social->GetFriendsByName(std::string(""), found);
    EXPECT_EQ(found.size(), 2u);
    // No text at all, unlike an empty one, finds nobody and clears the earlier result.
    social->GetFriendsByName(std::nullopt, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(SocialModelTest, ThePlatformEndingTheSessionInTheBackgroundOnlyLogsOutOfThePlatform) {
    social->Initialize(nullptr);
    int logouts = 0;
    const Callback<void()> countLogout([&logouts] { ++logouts; });
    ServiceManager::pSocialService->pLogoutSignal->add(countLogout);
    const Ref<AppState>& app = ApplicationStateHandler::app;
    ASSERT_TRUE(app);
    // Puts the application in the background, which decides how the end of the platform session is
    // handled.
    app->isActivated = false;
    world.platform->pLoggedOutFromDLVSignal->dispatch();
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(world.lobby.lobby->IsConnectedToServer()) << "the connections stay open";
    EXPECT_FALSE(UserSessionHelper::pError->pValue) << "no error waits for a scene that does not come";
    // The application state outlives the test, so it is set back. The callback is removed because
    // it refers to a local counter.
    app->isActivated = true;
    ServiceManager::pSocialService->pLogoutSignal->remove(countLogout);
}

TEST(BlockingModelTest, EachDirectionIsKeptApart) {
    test::PlayerWorld world;
    const Ref<BlockingModel>& blocking = GameModels::pSocialModel->pBlocking;
    blocking->Initialize();
    int changes = 0;
    blocking->pBlockChanged->add(Callback<void(const Ref<IFriend>&)>([&changes](const Ref<IFriend>&) { ++changes; }));
    const Ref<IFriend> eve = world.platform->GetUserFromCache("eve");
    world.platform->pProfileBlockedSignal->dispatch(eve);
    world.platform->pBlockedSignal->dispatch(eve);
    // Only the player's own block is lifted; Eve's block of the player stays. Each of the three
    // signals announces one change.
    world.platform->pProfileUnblockedSignal->dispatch(eve);
    EXPECT_FALSE(blocking->IsBlockingUser("eve"));
    EXPECT_TRUE(blocking->IsUserBlockingMe("eve"));
    EXPECT_EQ(changes, 3);
    blocking->Clean();
    EXPECT_FALSE(blocking->IsOrHasBlocked("eve"));
}

TEST(ModerationSanction, TheCurrentFormCountsItsDurationByKind) {
    test::PlayerWorld world;
    auto sanction = New<TovrinCategorisationModel>();
    struct SanctionCase {
        const char* name;
        int32_t minutes;
        bool muted;
        bool locked;
    };
    // One object is parsed again for every row, so nothing of the sanction before may remain. An
    // unknown name such as "Whatever" neither mutes nor locks, even with minutes remaining.
    for (const SanctionCase& row :
         {SanctionCase{"MuteForMinutes", 90, true, false}, SanctionCase{"LockForMinutes", 500, false, true},
          SanctionCase{"Unmute", 0, false, true}, SanctionCase{"Whatever", 5, false, false}}) {
        sanction->FromString(std::string(R"({"Sanction": ")") + row.name + R"(", "MinutesRemaining": )" +
                             std::to_string(row.minutes) + "}");
        EXPECT_EQ(sanction->IsMuted(), row.muted) << row.name;
        EXPECT_EQ(sanction->IsLocked(), row.locked) << row.name;
    }
    sanction->FromString(R"({"Sanction": "MuteForMinutes", "MinutesRemaining": 90})");
    EXPECT_TRUE(sanction->HasPendingPrompt());
    EXPECT_EQ(sanction->GetRemainingTime(), 5400000);
    // Once a shown time is set, the same sanction is not prompted again.
    sanction->shownTime = 1;
    EXPECT_FALSE(sanction->HasPendingPrompt());
    // An empty text clears the sanction held.
    sanction->FromString(std::string());
    EXPECT_FALSE(sanction->HasData());
}

TEST(ModerationSanction, TheOlderFormCountsFromItsCreation) {
    test::PlayerWorld world;
    auto sanction = New<TovrinCategorisationModel>();
    // Twenty minutes before the world's clock.
    sanction->FromString(
        R"({"TovrinAction": 3, "DurationMinutes": 60, "DateCreated": "2023-11-14T21:53:20.000", "AlertShowHelpCentre": true})");
    EXPECT_EQ(sanction->action, TovrinCategorisationAction::MUTE_FOR_MINUTES);
    EXPECT_TRUE(sanction->popupShowHelpCenter);
    // Forty of the sixty minutes remain, which is 2400000 ms. This holds only if the date, which
    // names no zone, is read as UTC.
    EXPECT_EQ(sanction->GetRemainingTime(), 2400000);
    sanction->FromString(R"({"TovrinAction": 3, "DurationMinutes": 60, "DateCreated": "2023-11-14T20:53:20.000"})");
    // Created eighty minutes ago, it ran out twenty minutes ago, and the remaining time stops at
    // zero instead of going negative.
    EXPECT_EQ(sanction->GetRemainingTime(), 0);
}

TEST(ModerationSanction, ARefusedLoginBuildsALockFromItsSeconds) {
    test::PlayerWorld world;
    auto sanction = New<TovrinCategorisationModel>();
    // A bare number of seconds becomes a timed lock in minutes: 7200 / 60 = 120.
    sanction->FromRestError(Value::MakeMap({{"LockedSecondsRemaining", 7200}}));
    EXPECT_EQ(sanction->action, TovrinCategorisationAction::LOCK_FOR_MINUTES);
    EXPECT_EQ(sanction->durationInMinutes, 120);
    EXPECT_EQ(sanction->popupTitleResourceId(), "COMBAT_SANCTION_LOCK");
    // More than three years of seconds is treated as a permanent lock.
    sanction->FromRestError(Value::MakeMap({{"LockedSecondsRemaining", 100000000}}));
    EXPECT_EQ(sanction->action, TovrinCategorisationAction::LOCK_PERMANENT);
    // When the error carries a whole sanction object, that is read instead of a number of seconds.
    sanction->FromRestError(Value::MakeMap({{"TovrinCategorisation", Value::MakeMap({{"Sanction", "FirstWarning"}})}}));
    EXPECT_EQ(sanction->action, TovrinCategorisationAction::FIRST_WARNING);
    // The lock reason decides the popup: its title wins over the "X" that was sent, although the
    // sanction itself is a mute.
    sanction->FromObject(Value::MakeMap({{"Sanction", "MuteFinal"}, {"lockReason", "LockSoft"}, {"AlertTitle", "X"}}));
    EXPECT_EQ(sanction->popupTitleResourceId(), "KT_LONG_WORLD_BACKGROUND_TITLE");
    EXPECT_TRUE(sanction->popupShowRules);
    EXPECT_FALSE(sanction->popupShowHelpline);
}

TEST(ModerationSanction, ThePromptShowsItsDurationInDaysHoursOrMinutesByKind) {
    test::PlayerWorld world;
    const Ref<LocalizationManager>& locale = LocalizationManager::GetInstance();
    // Two placeholders in one text show that only the first is filled.
    ASSERT_TRUE(locale->ReadJsonPiece(R"({"WARNING": "Careful {0}", "KT_SANCTION": "For {0} and {0}"})"));
    auto sanction = New<TovrinCategorisationModel>();
    struct PromptCase {
        const char* name;
        int32_t minutes;
        const char* shown;
    };
    // Locks count whole days (at least one), mutes over an hour count hours, the rest minutes; halves round up.
    for (const PromptCase& row :
         {PromptCase{"MuteForMinutes", 90, "For 2 and {0}"}, PromptCase{"MuteForMinutes", 45, "For 45 and {0}"},
          PromptCase{"MuteFinal", 150, "For 3 and {0}"}, PromptCase{"LockForMinutes", 500, "For 1 and {0}"},
          PromptCase{"LockForMinutes", 2160, "For 2 and {0}"}, PromptCase{"LockPermanent", 2160, "For 2160 and {0}"},
          PromptCase{"FirstWarning", 30, "For 30 and {0}"}, PromptCase{"MuteForMinutes", 0, "For {0} and {0}"}}) {
        // 90 minutes are 1.5 hours and show as 2, 150 are 2.5 and show as 3. A lock of 500 minutes
        // is about a third of a day and shows as 1, one of 2160 is 1.5 days and shows as 2. A
        // permanent lock keeps its plain 2160 minutes, and with zero minutes no placeholder is
        // filled.
        sanction->FromString(std::string(R"({"Sanction": ")") + row.name + R"(", "MinutesRemaining": )" +
                             std::to_string(row.minutes) + R"(, "AlertText": "KT_SANCTION", "AlertTitle": "KT_NONE"})");
        EXPECT_EQ(sanction->GetFormattedMessage(), row.shown) << row.name << " " << row.minutes;
    }
    // An unknown key falls back to the default one, which takes the number as well.
    sanction->FromString(R"({"Sanction": "MuteForMinutes", "MinutesRemaining": 90, "AlertTitle": "KT_NONE"})");
    EXPECT_EQ(sanction->GetFormattedTitle(), "Careful 2");
    // The texts belong to a shared manager and would otherwise stay loaded for later tests.
    locale->Reset();
}

TEST(ModerationSanction, EveryKindIsFoundByItsNumberAndItsNameAndAnythingElseIsNone) {
    using Action = TovrinCategorisationAction;
    for (const Ref<Action>* kind :
         {&Action::NONE, &Action::FIRST_WARNING, &Action::HELP_LINE, &Action::MUTE_FOR_MINUTES, &Action::MUTE_FINAL,
          &Action::LOCK_FOR_MINUTES, &Action::LOCK_PERMANENT, &Action::UNMUTE, &Action::UNLOCK, &Action::LOCK_SOFT}) {
        // Looks each kind up both ways and expects the very same shared object, not an equal copy.
        EXPECT_EQ(Action::fromInt((*kind)->value), *kind) << (*kind)->stringValue;
        EXPECT_EQ(Action::fromString((*kind)->stringValue), *kind) << (*kind)->stringValue;
    }
    // Numbers that belong to no kind give NONE, so a caller always gets an object to work with.
    EXPECT_EQ(Action::fromInt(10), Action::NONE);
    EXPECT_EQ(Action::fromInt(-1), Action::NONE);
    EXPECT_EQ(Action::fromString("lockpermanent"), Action::NONE) << "names are case-sensitive";
    EXPECT_EQ(Action::fromString(""), Action::NONE);
}

TEST(FeaturePermissions, EachFillReplacesEveryStateAndAnnouncesIt) {
    test::PlayerWorld world;
    const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions;
    int announced = 0;
    permissions->OnChanged->add(Callback<void()>([&announced] { ++announced; }));
    permissions->FromString(
        R"({"features": [{"feature": "chat", "state": 2}, {"feature": "chat", "state": 1}, {"feature": "gift", "state": 14}]})");
    EXPECT_TRUE(permissions->IsAllowed("chat"));
    // State 14 reads as disabled, and so does a feature that was not listed.
    EXPECT_EQ(permissions->Get("gift"), UserGamePermissionState::DISABLED);
    EXPECT_EQ(permissions->Get("unknown"), UserGamePermissionState::DISABLED);
    // An empty text is still a fill: it takes the permission for "chat" away and is announced,
    // which makes two. Clean further down adds no announcement.
    permissions->FromString(std::string());
    EXPECT_FALSE(permissions->IsAllowed("chat"));
    EXPECT_EQ(announced, 2);
    permissions->Clean();
    EXPECT_EQ(announced, 2);
    // Different states may share a popup, as 13 and 4 do, while state 10 has none and leaves the
    // name empty.
    EXPECT_EQ(UserGamePermissionState::fromInt(13)->popupName, UserGamePermissionState::fromInt(4)->popupName);
    EXPECT_TRUE(UserGamePermissionState::fromInt(10)->popupName.empty());
}

}  // namespace
}  // namespace tl
