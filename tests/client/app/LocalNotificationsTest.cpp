/*
 * Checks which notifications the static controller schedules and which selected one it keeps
 * pending, with a recording service as the platform. The service must be handed over before the
 * controller is initialized, and Init then gives it the selection handler that the tests call to
 * play a tap. Scheduled entries pile up in a list that a cancel empties, so the list shows what is
 * still due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"

namespace tl {
namespace {

/// The platform edge: a notification service that records what it is asked to schedule.
class RecordingNotifications final : public ILocalNotificationsManager {
public:
    struct Scheduled {
        int32_t id;
        double delaySeconds;
    };
    void Init(const Callback<void()>& ready, const Selected& onSelected) override {
        // Kept so that a test can report a selected notification itself.
        selected = onSelected;
        // The callback is optional: install passes null.
        if (ready) {
            ready();
        }
    }
    bool IsPendingToAsk() override { return false; }
    void CheckAndRequest() override {}
    void createNotification(int32_t id, double delaySeconds, const std::string& /*title*/,
                            const std::string& /*message*/, const std::string& extra,
                            const std::optional<std::string>& /*data*/) override {
        // Checked on each scheduling call, so any test that schedules also covers it.
        EXPECT_TRUE(extra.empty());
        scheduled.push_back({id, delaySeconds});
    }
    void CancelAll() override { scheduled.clear(); }

    Selected selected;
    std::vector<Scheduled> scheduled;
};

class LocalNotificationsTest : public testing::Test {
protected:
    void SetUp() override {
        // Drops a service left by an earlier test; the first case depends on there being none.
        LocalNotificationController::Reset();
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->IsInitialized = true;
        LocalizationManager::GetInstance()->pCurrentLocale = New<LocaleEntry>("en_US");
    }
    void TearDown() override {
        LocalNotificationController::Reset();
        GameModels::pUser = nullptr;
        LocalizationManager::GetInstance()->pCurrentLocale = nullptr;
    }
    /// Installs the service and starts the controller with it.
    Ref<RecordingNotifications> install() {
        // UseService comes before Init, because Init passes the selection handler on to the
        // service in place at that moment.
        auto service = New<RecordingNotifications>();
        LocalNotificationController::UseService(service);
        LocalNotificationController::Init(nullptr);
        return service;
    }
};

TEST_F(LocalNotificationsTest, WithoutAServiceSetUpCallsBackAtOnceAndNothingHappens) {
    bool called = false;
    LocalNotificationController::Init(Callback<void()>([&called] { called = true; }));
    // Setup must call back even without a service, or a caller waiting for it would never go on.
    EXPECT_TRUE(called);
    EXPECT_FALSE(LocalNotificationController::IsAvailable());
    LocalNotificationController::SuscribeNotifications();
    LocalNotificationController::UnsuscribeNotifications();
    LocalNotificationController::AskIfPending();
    LocalNotificationController::ExecutePendingNotification();
    EXPECT_EQ(LocalNotificationController::pendingId(), LocalNotificationController::NO_NOTIFICATION);
}

TEST_F(LocalNotificationsTest, TheDailySlotIsElevenUtcTodayOrTomorrow) {
    constexpr int64_t DAY = LocalNotificationController::ONE_DAY_MS;
    constexpr int64_t HOUR = LocalNotificationController::ONE_HOUR_MS;
    // A whole number of days since the epoch is midnight UTC.
    const int64_t midnight = 20'450 * DAY;
    const int64_t morning = midnight + 9 * HOUR + 30 * 60'000 + 15'250;  // 09:30:15.250
    // Before eleven, the slot moves on by whole hours and keeps the minutes, seconds and
    // milliseconds: 09:30:15.250 becomes 11:30:15.250 on the same day.
    EXPECT_EQ(LocalNotificationController::DailySlot(morning, 9), midnight + 11 * HOUR + 30 * 60'000 + 15'250);
    // From hour 11 on, the slot is the next day at 11:00 sharp. The hour argument decides this and
    // not the time: the same 09:30 moment goes to tomorrow when 11 is passed.
    EXPECT_EQ(LocalNotificationController::DailySlot(morning, 11), midnight + DAY + 11 * HOUR);
    EXPECT_EQ(LocalNotificationController::DailySlot(midnight + 23 * HOUR, 23), midnight + DAY + 11 * HOUR);
}

TEST_F(LocalNotificationsTest, ParkourLivesAreAnnouncedOnlyWhileSomeAreMissing) {
    const Ref<RecordingNotifications> service = install();
    GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    // The catalog is shared with other tests, so both values are saved here and restored at the
    // end.
    const int32_t savedLives = parameters.pParkourMaxLives;
    const auto savedRecharge = parameters.pParkourMaxRechargeSeconds;
    parameters.pParkourMaxLives = 5;
    parameters.pParkourMaxRechargeSeconds = 600;
    const int32_t maxLives = parameters.pParkourMaxLives;
    const double now = SFSConnection::GetLocalUtcTime();
    // 4 of 5 lives leaves one missing, which is enough for a reminder.
    GameModels::pUser->ParkourData->Setup(maxLives - 1, now);
    LocalNotificationController::SuscribeNotifications();
    // An assertion, because the entry at index 0 is read next.
    ASSERT_EQ(service->scheduled.size(), 1u);
    EXPECT_EQ(service->scheduled[0].id, LocalNotificationController::NOTIFICATION_PARKOUR_LIVES);
    // The recharge time and now are in milliseconds and the service takes seconds, hence the
    // factor 0.001.
    const double expected = (GameModels::pUser->ParkourData->GetFullRechargeTime() - now) * 0.001;
    // The 5 second tolerance covers the time that passes between reading now and scheduling.
    EXPECT_NEAR(service->scheduled[0].delaySeconds, expected, 5);
    LocalNotificationController::UnsuscribeNotifications();
    EXPECT_TRUE(service->scheduled.empty());

    // With 5 of 5 lives there is nothing to wait for. The list was emptied above, so an entry
    // found now could only come from this second call.
    GameModels::pUser->ParkourData->Setup(maxLives, now);
    LocalNotificationController::SuscribeNotifications();
    EXPECT_TRUE(service->scheduled.empty()) << "full lives need no reminder";

    parameters.pParkourMaxLives = savedLives;
    parameters.pParkourMaxRechargeSeconds = savedRecharge;
}

TEST_F(LocalNotificationsTest, ASelectedNotificationWaitsForTheLobbyAndALivesOneKeepsTheNewsPending) {
    const Ref<RecordingNotifications> service = install();
    service->selected(LocalNotificationController::NOTIFICATION_NEWS, std::string("news-7"));
    EXPECT_EQ(LocalNotificationController::pendingId(), LocalNotificationController::NOTIFICATION_NEWS);
    // A lives notification does not take the pending place, so the news selected before it stays.
    service->selected(LocalNotificationController::NOTIFICATION_PARKOUR_LIVES, std::nullopt);
    LocalNotificationController::ExecutePendingNotification();  // not connected, not in the lobby
    // The attempt to execute leaves the pending id in place, so it can be tried again later.
    EXPECT_EQ(LocalNotificationController::pendingId(), LocalNotificationController::NOTIFICATION_NEWS);
}

}  // namespace
}  // namespace tl
