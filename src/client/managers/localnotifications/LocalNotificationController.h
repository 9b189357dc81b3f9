#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/managers/localnotifications/ILocalNotificationsManager.h"

namespace tl {

/// The reminders scheduled while the game is in the background, and what a selected one does once the player is
/// in the lobby. No edition of the game installs a notification service: without one set-up calls back at once and
/// nothing is scheduled.
class LocalNotificationController final {
public:
    static constexpr int32_t NOTIFICATION_PARKOUR_LIVES = 1;
    static constexpr int32_t NOTIFICATION_NEWS = 2;
    static constexpr int32_t NOTIFICATION_CRAFTING = 3;
    static constexpr int32_t NO_NOTIFICATION = -1;
    static constexpr int64_t ONE_HOUR_MS = 3'600'000;
    static constexpr int64_t ONE_DAY_MS = 86'400'000;
    static constexpr int32_t DAILY_SLOT_HOUR_UTC = 11;
    static constexpr int32_t NEWS_HOUR_UTC = 8;

    /// Chooses the edition's service (none) and, with one, lets it call back when ready; else calls back at once.
    static void Init(const Callback<void()>& callback);
    /// Asks for the permission to notify, behind an explanation, when it was never asked.
    static void AskIfPending();
    /// Schedules the reminders, on deactivation.
    static void SuscribeNotifications();
    /// Cancels the scheduled reminders, on activation.
    static void UnsuscribeNotifications();
    /// Acts on the selected notification once the player is connected and in the lobby; keeps it until then.
    static void ExecutePendingNotification();
    static bool IsAvailable() { return static_cast<bool>(sService); }

    /// The next daily slot from a device time: 11:00 UTC of the same day, keeping the minutes, seconds and
    /// milliseconds, or 11:00:00.000 UTC of the next day when the local hour is already 11 or later.
    static int64_t DailySlot(int64_t deviceTimeMs, int32_t localHour);
    /// How long after the start a news message is announced: at 08:00 UTC of its release day, or at the daily slot
    /// when that is within a day (or past), or in an hour when the slot is past too.
    static int64_t NewsDelay(int64_t releaseMs, int64_t startMs, int64_t dailySlotMs);
    /// Installs a platform's service; for editions that have one, and tests.
    static void UseService(const Ref<ILocalNotificationsManager>& service) { sService = service; }
    static int32_t pendingId() { return sPendingId; }
    static void Reset();

private:
    static void OnNotificationSelected(int32_t id, const std::optional<std::string>& data);
    static void ScheduleParkourLives();
    static void ScheduleNews(int64_t startMs, int64_t dailySlotMs);
    static bool PlayerInLobby();
    /// Opens a news message in the message centre and marks it read; nothing when the catalogue has no such news.
    static void OpenNews(const std::string& newsId);

    static inline Ref<ILocalNotificationsManager> sService;
    static inline bool sInitialized = false;
    static inline int32_t sPendingId = NO_NOTIFICATION;
    static inline std::optional<std::string> sPendingData;
};

}  // namespace tl
