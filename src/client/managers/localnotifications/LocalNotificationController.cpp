/*
 * Schedules reminders through a notification service and later carries out the one the player
 * selected. SuscribeNotifications works out the delays and hands over texts already localised. A
 * selection comes back through OnNotificationSelected, which keeps its id and data in static
 * fields until ExecutePendingNotification finds the player in the lobby. While sService is null,
 * nothing is scheduled, asked or cancelled.
 */
#include "client/managers/localnotifications/LocalNotificationController.h"

#include <ctime>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/commonui/popups/BaseInformationPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"

namespace tl {
namespace {

constexpr double NOTIFICATION_MS_TO_SECONDS = 0.001;

int32_t NotificationLocalHourOf(int64_t timeMs) {
    // time_t counts seconds, so the milliseconds are cut off: 1500 becomes 1. localtime_r fills
    // the caller's own struct and applies the device's time zone.
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

}  // namespace

void LocalNotificationController::Init(const Callback<void()>& callback) {
    if (!sInitialized) {
        sInitialized = true;
        // The browser's service exists but is switched off; the installed editions have none.
    }
    // A service has to be set through UseService before this call, or it gets neither callback.
    // Without one the caller is answered at once, so start-up does not wait.
    if (sService) {
        sService->Init(callback, Callback<void(int32_t, const std::optional<std::string>&)>(&OnNotificationSelected));
        return;
    }
    if (callback) {
        callback();
    }
}

void LocalNotificationController::Reset() {
    sService = nullptr;
    sInitialized = false;
    sPendingId = NO_NOTIFICATION;
    sPendingData.reset();
}

void LocalNotificationController::AskIfPending() {
    if (!sService || !sService->IsPendingToAsk()) {
        return;
    }
    SimpleTextPopup::OpenWith("KT_PERMISSION_NOTIFICATIONS_TEXT", "KT_PERMISSION_NOTIFICATIONS_TITLE",
                              Callback<void()>([] {
                                  // The service is tested again because this runs as the popup's
                                  // callback, by which time Reset may have cleared it.
                                  if (sService) {
                                      sService->CheckAndRequest();
                                  }
                              }),
                              BaseInformationPopup::POPUP_INFO, "KT_INTRO_BATTLERS_LOOP_01");
}

// Whole multiples of ONE_DAY_MS are midnights in UTC, so the remainders give the time of day. At
// 09:20 UTC (33,600,000 ms into the day) with local hour 9, the slot is 39,600,000 + 1,200,000, or
// 11:20 UTC. The branch goes by the local hour but the sums are in UTC, so the slot can lie in the
// past: 13:30 UTC with local hour 6 gives 11:30 UTC. NewsDelay deals with that case.
int64_t LocalNotificationController::DailySlot(int64_t deviceTimeMs, int32_t localHour) {
    const int64_t slotOfDay = DAILY_SLOT_HOUR_UTC * ONE_HOUR_MS;
    if (localHour >= DAILY_SLOT_HOUR_UTC) {
        const int64_t tomorrow = deviceTimeMs + ONE_DAY_MS;
        return tomorrow - tomorrow % ONE_DAY_MS + slotOfDay;
    }
    return deviceTimeMs - deviceTimeMs % ONE_DAY_MS + slotOfDay + deviceTimeMs % ONE_HOUR_MS;
}

void LocalNotificationController::SuscribeNotifications() {
    if (!sService) {
        return;
    }
    const int64_t start = OSConfig::GetDeviceTime();
    const int64_t dailySlot = DailySlot(start, NotificationLocalHourOf(start));
    const Ref<UserModel>& player = GameModels::pUser;
    // The texts are localised when scheduled, so a locale must be installed. The two methods
    // called below use the player without testing it again and depend on this check.
    if (!LocalizationManager::GetInstance()->pCurrentLocale || !player || !player->IsInitialized) {
        return;
    }
    ScheduleParkourLives();
    ScheduleNews(start, dailySlot);
}

void LocalNotificationController::ScheduleParkourLives() {
    const Ref<UserModel>& player = GameModels::pUser;
    if (player->Vip->IsVip() || !player->ParkourData) {
        return;
    }
    // At full lives there is no recharge to announce.
    if (player->ParkourData->GetCurrentLives(true) >= CatalogsModel::pGameParameters->pParkourMaxLives) {
        return;
    }
    // Both times are in milliseconds and the service takes seconds: a difference of 90,000 becomes
    // 90.
    const double delayMs = player->ParkourData->GetFullRechargeTime() - SFSConnection::GetLocalUtcTime();
    sService->createNotification(NOTIFICATION_PARKOUR_LIVES, delayMs * NOTIFICATION_MS_TO_SECONDS,
                                 localize("KT_PARKOUR_LIVES_NOTIFICATION_TITLE"),
                                 localize("KT_PARKOUR_LIVES_NOTIFICATION_MESSAGE"), "", std::nullopt);
}

int64_t LocalNotificationController::NewsDelay(int64_t releaseMs, int64_t startMs, int64_t dailySlotMs) {
    // The second remainder keeps the result from being negative, so that a release before 1970
    // also rounds down to its own midnight: -1 gives -86,400,000, not 0.
    const int64_t releaseDay = releaseMs - ((releaseMs % ONE_DAY_MS) + ONE_DAY_MS) % ONE_DAY_MS;
    int64_t delay = releaseDay + NEWS_HOUR_UTC * ONE_HOUR_MS - startMs;
    // Starting at 10:00 UTC with the slot at 11:00, news released two days later waits 46 hours
    // for 08:00. News released the next day would wait 22 hours, which is within a day, so it
    // takes the slot and waits one hour.
    if (delay <= ONE_DAY_MS) {
        delay = dailySlotMs - startMs;
    }
    // Only the slot can make the delay negative here, as a delay kept from the release day is
    // longer than a day. A delay of exactly 0 stays 0.
    return delay < 0 ? ONE_HOUR_MS : delay;
}

void LocalNotificationController::ScheduleNews(int64_t startMs, int64_t dailySlotMs) {
    const Ref<KTZNewsCatalogItemCollection>& news = CatalogsModel::pKtzNewsCatalogs;
    if (!news) {
        return;
    }
    const std::string& userName = GameModels::pUser->UserName;
    // A copy: the catalogue's list is shared and refilled by its next look-up.
    const KTZNewsCatalogItemCollection::MessageList announced = news->GetFutureNotificationsForActiveUser();
    for (const Ref<MessagesKTZNewsSystemMessage>& message : announced) {
        const std::optional<std::string>& title = message->Title;
        const std::optional<std::string>& text = message->parsedMessage();
        // Both must be keys of the current locale; otherwise localizeWithUsername would pass the
        // raw key through into the notification.
        if (!title || !text || !hasLocaleKey(*title) || !hasLocaleKey(*text)) {
            continue;
        }
        // A missing timestamp counts as 0, a release day long past, so the message goes to the
        // daily slot.
        const int64_t delayMs = NewsDelay(message->timestamp().value_or(0), startMs, dailySlotMs);
        // News notifications share one id; the message's Id travels as data and tells OpenNews
        // which message was selected.
        sService->createNotification(NOTIFICATION_NEWS, static_cast<double>(delayMs) * NOTIFICATION_MS_TO_SECONDS,
                                     localizeWithUsername(*title, userName), localizeWithUsername(*text, userName), "",
                                     message->Id);
    }
}

void LocalNotificationController::UnsuscribeNotifications() {
    if (sService) {
        sService->CancelAll();
    }
}

void LocalNotificationController::OnNotificationSelected(int32_t id, const std::optional<std::string>& data) {
    // Other ids open nothing and leave an earlier pending selection in place. A second news or
    // crafting selection replaces the first.
    if (id == NOTIFICATION_NEWS || id == NOTIFICATION_CRAFTING) {
        sPendingId = id;
        sPendingData = data;
    }
    if (const Ref<Context3DHandler>& context = ApplicationStateHandler::context) {
        context->RegisterAndCall(Callback<void()>(&ExecutePendingNotification));
    }
}

void LocalNotificationController::OpenNews(const std::string& newsId) {
    const Ref<KTZNewsCatalogItemCollection>& news = CatalogsModel::pKtzNewsCatalogs;
    const Ref<MessagesKTZNewsSystemMessage> message = news ? news->GetValueObject(newsId) : nullptr;
    if (!message) {
        return;
    }
    MessagesMainPopup::OpenKTZNews(message->toConversation());
    news->MarkAsReadMessage(*message);
}

bool LocalNotificationController::PlayerInLobby() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // The connection may be null, so it is tested before use. A connection alone is not enough:
    // the lobby scene must be there as well.
    return lobby && lobby->IsConnectedToServer() && LobbyScene::current();
}

void LocalNotificationController::ExecutePendingNotification() {
    // Leaving here keeps the pending id and data, so a later call can still act on them.
    if (sPendingId == NO_NOTIFICATION || !PlayerInLobby()) {
        return;
    }
    if (sPendingId == NOTIFICATION_NEWS) {
        OpenNews(sPendingData.value_or(""));
    } else if (sPendingId == NOTIFICATION_CRAFTING) {
        CollectiblesPopup::OpenCraft();
    }
    // Cleared once acted on, even when OpenNews found no such message, so the same selection is
    // not carried out twice.
    sPendingId = NO_NOTIFICATION;
    sPendingData.reset();
}

}  // namespace tl
