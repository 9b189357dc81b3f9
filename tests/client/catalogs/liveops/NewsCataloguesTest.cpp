/*
 * Loads news messages from generated JSON and checks which are kept, who may read them and how
 * read marks are stored. A test fills the fixture's own catalogue through Load, then queries it
 * for the signed-in player. Read marks live outside the catalogue, in a shared object in the local
 * store, so they survive a second load and can be inspected or planted directly. Results depend on
 * the player's actor id, country and level, on the game version and on the stopped clock, which
 * tests change before they query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerStoreFixture.h"
#include "client/config/Version.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"

namespace tl {
namespace {

using IdList = std::vector<std::string>;

// The prefix is the fixture player's actor id and country, 7 and "DE". Marks written after either
// one changes go under a different key.
constexpr const char* MARKS_KEY = "7_DE_ktz_news_visibility_data";

/// News for the signed-in player, loaded into a catalogue of the test's own.
class NewsCataloguesTest : public test::PlayerStoreTest {
protected:
    /// A catalogue of news, each member given by the keys that differ from an active message for every edition.
    void Load(std::initializer_list<std::pair<std::string, std::string>> members) {
        std::string json = "{";
        for (const auto& [id, keys] : members) {
            // The standard keys are written first and the member's own keys after them, so a
            // member that repeats a key such as ReleaseDate relies on the later one winning. The
            // size check leaves out the comma before the first member, when the text is still just
            // the opening brace.
            json += (json.size() > 1 ? ", \"" : "\"") + id + R"(": {"Id": ")" + id +
                    R"(", "Purchasable": true, "Platform": "All", "ReleaseDate": "2023-11-14 18:30")" +
                    (keys.empty() ? "" : ", " + keys) + "}";
        }
        // A test may load twice under the same version "1", so the catalogue is marked for refresh
        // before the new content goes in.
        news_->MarkToRefresh();
        news_->LoadFromObject(Json(json + "}"), "1");
    }
    static std::vector<std::string> Ids(const KTZNewsCatalogItemCollection::MessageList& messages) {
        std::vector<std::string> ids;
        for (const auto& message : messages) {
            ids.push_back(message->Id);
        }
        return ids;
    }
    Ref<KTZNewsCatalogItemCollection> news_ = New<KTZNewsCatalogItemCollection>();
};

TEST_F(NewsCataloguesTest, MessagesAreNewsOrAnnouncementsOrBothOldestFirst) {
    // "both" and "announced" keep the default release of 2023-11-14, which places "both" between
    // "early" and "late". Purchasable puts a message in the news list and AsNotification puts it
    // in the notification list. The last three are left out by their platform, even "mobile",
    // which has both flags.
    Load({{"late", R"("ReleaseDate": "2023-11-20 00:00")"},
          {"early", R"("ReleaseDate": "2023-11-01 23:59")"},
          {"both", R"("AsNotification": true)"},
          {"announced", R"("Purchasable": false, "AsNotification": true)"},
          {"inactive", R"("Purchasable": false)"},
          {"mobile", R"("Platform": "Mobile", "AsNotification": true)"},
          {"ios", R"("Platform": "Mobile-Ios")"},
          {"nowhere", R"("Platform": null)"}});
    EXPECT_EQ(Ids(news_->newsList()), (IdList{"early", "both", "late"}));
    EXPECT_EQ(Ids(news_->notificationList()), (IdList{"both", "announced"}));
    EXPECT_EQ(news_->newsList()[1], news_->notificationList()[0]) << "one message object in both lists";
    EXPECT_EQ(news_->GetValueObject("announced"), news_->notificationList()[1]);
    // With neither flag set, a message is missing from the lookup by id as well as from both
    // lists.
    EXPECT_EQ(news_->GetValueObject("inactive"), nullptr);
    // A message comes out at 04:00 UTC of its release day.
    EXPECT_EQ(news_->GetValueObject("early")->timestamp(), 1'698'811'200'000);
    // The time of day in the release date has no effect: 23:59 moved back to 04:00 for "early",
    // and 00:00 moves forward to 04:00 here.
    EXPECT_EQ(news_->GetValueObject("late")->timestamp(), 1'700'452'800'000);
}

TEST_F(NewsCataloguesTest, AMessagesFiltersChooseItsReaders) {
    // The version is static and shared with other tests, so it is saved here and put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early on failure.
    const int32_t runningVersion = Version::GameVersionInt;
    Version::GameVersionInt = Utils::ToGameVersionInt("1.2.0");
    player.user->Progression->Level = 10;
    Load({{"open", ""},
          {"here", R"("CountryFilter": ["FR", "DE"])"},
          {"elsewhere", R"("CountryFilter": ["FR"])"},
          {"no_countries", R"("CountryFilter": [])"},
          {"vip_only", R"("VipFilter": "VIP_ONLY")"},
          {"none_means_non_vip", R"("VipFilter": "NONE")"},
          {"from_1_1", R"("MinVersion": "1.1.0")"},
          {"from_2", R"("MinVersion": "2.0.0")"},
          {"up_to_1_1", R"("MaxVersion": "1.1.9")"},
          {"level_10_up", R"("LevelFilterType": "GREATER_EQUAL", "LevelFilter": 10)"},
          {"level_11_up", R"("LevelFilterType": "GREATER_EQUAL", "LevelFilter": 11)"},
          {"level_9_down", R"("LevelFilterType": "LESS_EQUAL", "LevelFilter": 9)"},
          {"level_type_only", R"("LevelFilterType": "LESS_EQUAL")"}});
    // The player is at level 10, in DE, on version 1.2.0. An empty country list and a level type
    // without a level restrict nothing, while "NONE" admits this player, who is not a VIP. Level
    // bounds are inclusive: 10 >= 10 passes, whereas 10 >= 11 and 10 <= 9 fail. Equal release
    // dates leave the messages in load order.
    EXPECT_EQ(Ids(news_->GetMessagesForActiveUser()), (IdList{"open", "here", "no_countries", "none_means_non_vip",
                                                              "from_1_1", "level_10_up", "level_type_only"}));
    Version::GameVersionInt = runningVersion;
}

TEST_F(NewsCataloguesTest, ReadingAMessageMarksItForThisPlayerAndCountry) {
    Load({{"hello", R"("AsNotification": true)"}, {"update", ""}});
    EXPECT_EQ(news_->GetUnreadCount(), 2);
    // "update" is unread too, but it is not flagged as a notification.
    EXPECT_EQ(Ids(news_->GetFutureNotificationsForActiveUser()), (IdList{"hello"}));

    news_->MarkAsRead({news_->GetValueObject("hello")});
    EXPECT_FALSE(news_->IsUnread(*news_->GetValueObject("hello")));
    EXPECT_TRUE(news_->IsUnread(*news_->GetValueObject("update")));
    EXPECT_EQ(news_->GetUnreadCount(), 1);
    EXPECT_TRUE(news_->GetFutureNotificationsForActiveUser().empty());
    // A mark is the time of reading in milliseconds, stored under the message id. The stopped
    // clock makes it exactly MORNING.
    EXPECT_DOUBLE_EQ(SmartSharedObject::GetObject(MARKS_KEY).get("hello").asNumber(), static_cast<double>(MORNING));

    // Each pair differs from the original player in one part, actor or country, and either change
    // alone is enough to make both messages unread again.
    for (const auto& [actor, country] : {std::pair{8, "DE"}, std::pair{7, "FR"}}) {
        player.user->ActorId = actor;
        player.user->Country = country;
        EXPECT_EQ(news_->GetUnreadCount(), 2) << actor << country;
    }
}

TEST_F(NewsCataloguesTest, AMarkAheadOfTheServerClockStillCountsAsUnread) {
    Load({{"hello", ""}});
    SmartSharedObject::SetObject(MARKS_KEY, Value::MakeMap({{"hello", Value(static_cast<double>(MORNING + HOUR))}}));
    // IsUnread is satisfied by a mark being present, whereas GetUnreadCount also compares its time
    // with the clock. The mark says 11:00 and the clock 10:00, so the message still counts; at
    // 12:00 the mark lies in the past and the count drops to 0.
    EXPECT_FALSE(news_->IsUnread(*news_->GetValueObject("hello")));
    EXPECT_EQ(news_->GetUnreadCount(), 1);
    SetDeviceTime(MORNING + 2 * HOUR);
    EXPECT_EQ(news_->GetUnreadCount(), 0);
}

TEST_F(NewsCataloguesTest, MarksOfMessagesNoLongerPublishedAreForgotten) {
    Load({{"kept", ""}, {"dropped", ""}, {"announced", R"("Purchasable": false, "AsNotification": true)"}});
    for (const char* id : {"kept", "dropped", "announced"}) {
        news_->MarkAsReadMessage(*news_->GetValueObject(id));
    }
    Load({{"kept", ""}, {"announced", R"("Purchasable": false, "AsNotification": true)"}});
    EXPECT_EQ(SmartSharedObject::GetObject(MARKS_KEY).size(), 3u) << "a load alone prunes nothing";
    // Called for its side effect: asking for the player's messages is what prunes marks whose
    // message is gone from the catalogue.
    news_->GetMessagesForActiveUser();
    const Value marks = SmartSharedObject::GetObject(MARKS_KEY);
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_TRUE(marks.has("kept"));
    EXPECT_TRUE(marks.has("announced")) << "an announced message keeps its mark";
}

TEST_F(NewsCataloguesTest, AMessageReadsItsSenderLinkAndColours) {
    Load({{"from_vomara", R"("Sender": "Vomara", "Name": "KT_NEWS_BODY", "Title": "KT_NEWS_TITLE",
                              "ShortcutAction": "ktz_news_popup", "ShortcutParam": "from_vomara",
                              "BackgroundColor": 16711680, "CommentsAllowed": true)"},
          {"from_stranger", R"("Sender": "Somebody", "BackgroundColor": [1, 2])"}});
    const auto vomara = news_->GetValueObject("from_vomara");
    // The thumbnail follows from the sender's name; a sender without a known logo gets none, as
    // the second message shows.
    EXPECT_EQ(vomara->Thumbnail, "icons.thumb_vmr_logo");
    EXPECT_EQ(vomara->parsedMessage(), "KT_NEWS_BODY");
    EXPECT_EQ(vomara->Title, "KT_NEWS_TITLE");
    EXPECT_EQ(vomara->ShortcutParam, "from_vomara");
    EXPECT_TRUE(vomara->CommentsAllowed);
    EXPECT_TRUE(vomara->isSystemMessage());
    // A single number becomes a list of one colour, 16711680 being 0xFF0000. An array is taken
    // over element by element.
    EXPECT_EQ(vomara->BackgroundColor, (std::vector<uint32_t>{0xFF0000}));
    const auto stranger = news_->GetValueObject("from_stranger");
    EXPECT_EQ(stranger->Thumbnail, std::nullopt);
    EXPECT_EQ(stranger->Sender, "Somebody");
    EXPECT_EQ(stranger->BackgroundColor, (std::vector<uint32_t>{1, 2}));
}

}  // namespace
}  // namespace tl
