#include "client/managers/localnotifications/LocalNotificationController.h"

namespace tl {

void LocalNotificationController::Init(const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

bool LocalNotificationController::IsAvailable() {
    return false;
}

void LocalNotificationController::SuscribeNotifications() {
    if (!IsAvailable()) {
        return;
    }
}

void LocalNotificationController::UnsuscribeNotifications() {
    if (!IsAvailable()) {
        return;
    }
}

}  // namespace tl
