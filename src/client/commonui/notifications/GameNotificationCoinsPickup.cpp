/*
 * Builds the coin toast's message as a map of the coin type, the text's localisation key and the
 * amount; the key is translated only on display.
 */
#include "client/commonui/notifications/GameNotificationCoinsPickup.h"

#include "client/commonui/notifications/GameNotification.h"

namespace tl {

Value GameNotificationCoinsPickup::CreateMessage(const std::string& key, int32_t amount) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, GameNotification::NOTIFICATION_TYPE_COINS_PICK_UP},
                           {GameNotification::MESSAGE_PARAM_REASON_TEXT, key},
                           {GameNotification::MESSAGE_PARAM_VALUE, amount}});
}

}  // namespace tl
