#include "client/commonui/notifications/GameNotificationGeneric.h"

#include "client/commonui/notifications/GameNotification.h"

namespace tl {

Value GameNotificationGeneric::CreateMessage(const std::string& icon, const std::string& text) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, GameNotification::NOTIFICATION_TYPE_GENERIC},
                           {GameNotification::MESSAGE_PARAM_ICON, icon},
                           {GameNotification::MESSAGE_PARAM_REASON_TEXT, text}});
}

}  // namespace tl
