#pragma once

#include "base/Callback.h"

namespace tl {

/// The reminders scheduled while the game is in the background. No edition of the game provides a notification
/// service, so the controller answers as if the feature were off: set-up calls back at once, nothing is scheduled.
class LocalNotificationController final {
public:
    /// Chooses the edition's service and then calls back.
    static void Init(const Callback<void()>& callback);
    /// Schedules the reminders, on deactivation.
    static void SuscribeNotifications();
    /// Cancels the scheduled reminders, on activation.
    static void UnsuscribeNotifications();
    static bool IsAvailable();
};

}  // namespace tl
