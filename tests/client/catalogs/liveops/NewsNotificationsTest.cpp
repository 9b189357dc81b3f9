// News announced by the device's notifications while the game is in the background, and the news a selected
// notification leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerStoreFixture.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"

namespace tl {
namespace {

constexpr int64_t DAY = LocalNotificationController::ONE_DAY_MS;
constexpr int64_t HOUR = LocalNotificationController::ONE_HOUR_MS;

/// The platform edge: a notification service that records what it is asked to schedule.
class RecordedNews final : public ILocalNotificationsManager {
public:
    // One createNotification call, without its extra argument.
    struct Scheduled {
        int32_t id;
        double delaySeconds;
        std::string title;
        std::string message;
        std::optional<std::string> data;
    };
    // Reports ready at once, inside the call, so the tests need not wait for the service. The
    // selection callback is dropped because no test here selects a notification through it.
    void Init(const Callback<void()>& ready, const Selected& /*onSelected*/) override {
        if (ready) {
            ready();
        }
    }
    bool IsPendingToAsk() override { return false; }
    void CheckAndRequest() override {}
    void createNotification(int32_t id, double delaySeconds, const std::string& title, const std::string& message,
                            const std::string& /*extra*/, const std::optional<std::string>& data) override {
        scheduled.push_back({id, delaySeconds, title, message, data});
    }
    // Cancelling empties the record, so it holds what would still be pending and not a history of
    // all calls.
    void CancelAll() override { scheduled.clear(); }

    std::vector<Scheduled> scheduled;
};

class NewsNotificationsTest : public test::PlayerStoreTest {
protected:
    // The base set-up comes first because it prepares the store and stops the clock. The
    // controller and the localization manager keep state between tests and are reset before use.
    // The locale is set before its texts are read, and the recording service is installed before
    // Init so that the controller starts with it.
    void SetUp() override {
        PlayerStoreTest::SetUp();
        LocalNotificationController::Reset();
        player.user->IsInitialized = true;
        player.user->UserName = "Pixel";
        LocalizationManager::GetInstance()->Reset();
        LocalizationManager::GetInstance()->pCurrentLocale = New<LocaleEntry>("en_US");
        ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(
            R"({"KT_NEWS_T": "News for {username}", "KT_NEWS_M": "Hello {username}!"})"));
        LocalNotificationController::UseService(mService);
        LocalNotificationController::Init(nullptr);
    }
    void TearDown() override {
        LocalNotificationController::Reset();
        LocalizationManager::GetInstance()->Reset();
        // The catalogue is a static shared by the whole process, so it is emptied here to keep
        // this test's news out of later ones. This happens before the base class removes the
        // store.
        CatalogsModel::pKtzNewsCatalogs->MarkToRefresh();
        CatalogsModel::pKtzNewsCatalogs->LoadFromObject(Json("{}"), "0");
        PlayerStoreTest::TearDown();
    }
    /// Announced news, each given by its id, its release date and its title key.
    static void LoadNews(std::initializer_list<std::tuple<std::string, std::string, std::string>> members) {
        // Every member is both active and a notification, and shares the body key KT_NEWS_M, so
        // the tests vary just the id, the day and the title.
        std::string json = "{";
        for (const auto& [id, date, title] : members) {
            json += (json.size() > 1 ? ", \"" : "\"") + id + R"(": {"Id": ")" + id +
                    R"(", "Purchasable": true, "AsNotification": true, "Platform": "All", "Name": "KT_NEWS_M", )" +
                    R"("Title": ")" + title + R"(", "ReleaseDate": ")" + date + "\"}";
        }
        CatalogsModel::pKtzNewsCatalogs->MarkToRefresh();
        CatalogsModel::pKtzNewsCatalogs->LoadFromObject(Json(json + "}"), "1");
    }

    Ref<RecordedNews> mService = New<RecordedNews>();
};

TEST_F(NewsNotificationsTest, NewsComeAtEightOnTheirDayOrAtTheDailySlotWhenThatIsNear) {
    const int64_t midnight = 20'000 * DAY;
    // The reference day starts at a whole multiple of 24 hours, which makes it midnight UTC. The
    // current time is 09:00 and the daily slot 11:00.
    const int64_t start = midnight + 9 * HOUR;
    const int64_t slot = midnight + 11 * HOUR;
    struct Row {
        const char* what;
        int64_t release;
        int64_t slot;
        int64_t delay;
    };
    // Three days ahead, 08:00 of the release day is 3 * 24 + 8 - 9 = 71 hours away, which is 3 *
    // DAY - HOUR. Tomorrow's 08:00 is 23 hours away and counts as near, so the slot in 2 hours is
    // used, as it is for a past release. When the slot has gone by too, the delay is one hour.
    const Row rows[] = {
        {"three days ahead", midnight + 3 * DAY + 4 * HOUR, slot, 3 * DAY - HOUR},
        {"tomorrow", midnight + DAY + 4 * HOUR, slot, 2 * HOUR},
        {"in the past", midnight - 5 * DAY, slot, 2 * HOUR},
        {"the slot past too", midnight, start - HOUR, HOUR},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LocalNotificationController::NewsDelay(row.release, start, row.slot), row.delay) << row.what;
    }
}

TEST_F(NewsNotificationsTest, UnreadAnnouncedNewsAreScheduledWithTheirTextsAndIds) {
    // The device stands at 10:00 UTC of 2023-11-14, so the daily slot is at 11:00 the same day.
    LoadNews({{"soon", "2023-11-14 00:00", "KT_NEWS_T"},
              {"later", "2023-11-20 00:00", "KT_NEWS_T"},
              {"unknown_title", "2023-11-20 00:00", "KT_NOT_A_KEY"},
              {"read", "2023-11-20 00:00", "KT_NEWS_T"}});
    // The mark must be in place before the notifications are set up, since read messages are left
    // out at that point.
    CatalogsModel::pKtzNewsCatalogs->MarkAsReadMessage(*CatalogsModel::pKtzNewsCatalogs->GetValueObject("read"));
    LocalNotificationController::SuscribeNotifications();
    // Two of the four remain: "read" has a mark, and "unknown_title" names a title key that the
    // loaded locale does not contain.
    ASSERT_EQ(mService->scheduled.size(), 2u);
    const RecordedNews::Scheduled& soon = mService->scheduled[0];
    EXPECT_EQ(soon.id, LocalNotificationController::NOTIFICATION_NEWS);
    // The data carries the message id, which ties a notification back to its news message.
    EXPECT_EQ(soon.data, "soon");
    // Both texts are looked up by key and have {username} replaced with the player's name from
    // SetUp.
    EXPECT_EQ(soon.title, "News for Pixel");
    EXPECT_EQ(soon.message, "Hello Pixel!");
    // 08:00 of the release day has already passed at 10:00, so the slot at 11:00 applies, 3600
    // seconds away.
    EXPECT_NEAR(soon.delaySeconds, 3600, 1e-6) << "at the daily slot, an hour from now";
    const RecordedNews::Scheduled& later = mService->scheduled[1];
    EXPECT_EQ(later.data, "later");
    // From 10:00 on the 14th to 08:00 on the 20th is 6 days less 2 hours, or 142 hours. The factor
    // 0.001 turns milliseconds into the seconds the service takes.
    EXPECT_NEAR(later.delaySeconds, (6 * DAY - 2 * HOUR) * 0.001, 1e-6) << "at 08:00 UTC of its day";
}

TEST_F(NewsNotificationsTest, ANewsMessageOpensAsAReadConversationOfItsOwn) {
    LoadNews({{"hello", "2023-11-14 00:00", "KT_NEWS_T"}});
    Ref<MessagesKTZNewsSystemMessage> message = CatalogsModel::pKtzNewsCatalogs->GetValueObject("hello");
    // An ASSERT, because the next line dereferences the message.
    ASSERT_TRUE(message);
    Ref<MessagesKTZNewsConversation> conversation = message->toConversation();
    EXPECT_EQ(conversation->halvaneConversationId, MessagesKTZNewsConversation::NEWS_CONVERSATION_ID);
    EXPECT_EQ(conversation->conversationStatus, HalvaneMsgServiceConversation::STATUS_ACTIVE);
    EXPECT_EQ(conversation->members, std::vector<std::string>{"1"});
    // The conversation refers to the very message object from the catalogue, and that message is
    // also its single news entry.
    EXPECT_EQ(conversation->latestMessage, message);
    ASSERT_EQ(conversation->pNewsMessages.size(), 1u);
    // Nothing has marked the message as read here, yet its conversation reports no unread content.
    EXPECT_FALSE(conversation->hasUnread);
    EXPECT_EQ(conversation->getFriendProfileId("someone-else"), std::nullopt) << "news have no partner";
}

}  // namespace
}  // namespace tl
