#pragma once

#include <cstdint>

namespace tl {

/// The toasts of play: the keys of a toast message, a plain key/value object that a toast class's
/// `CreateMessage` builds and a notification list reads, and the notification types that pick the toast class.
class GameNotification {
public:
    static constexpr const char* MESSAGE_PARAM_TYPE = "type";
    static constexpr const char* MESSAGE_PARAM_REASON_TEXT = "reason";
    static constexpr const char* MESSAGE_PARAM_ICON = "icon";
    static constexpr const char* MESSAGE_PARAM_VALUE = "value";

    static constexpr int32_t NOTIFICATION_TYPE_COINS_PICK_UP = 8;
    static constexpr int32_t NOTIFICATION_TYPE_GENERIC = 14;
};

}  // namespace tl
