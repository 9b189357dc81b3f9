/*
 * Builds and reads the messages of the two parkour toasts, which share one map layout and one
 * parser. The type number is what differs between their messages, and it selects the toast class
 * in GameNotificationsDisplayer's table.
 */
#include "client/commonui/notifications/ParkourNotifications.h"

#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/string/StringFormatter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// The user is stored as a plain Object and the time as raw milliseconds; OnParseMessage casts the
// one back and formats the other.
Value ParkourNotificationTime::CreateMessageOf(int32_t type, const Ref<GameModeUserData>& user, double timeMs) {
    return Value::MakeMap(
        {{MESSAGE_PARAM_TYPE, type}, {MESSAGE_PARAM_USER, Value(Ref<Object>(user))}, {MESSAGE_PARAM_VALUE, timeMs}});
}

void ParkourNotificationTime::OnParseMessage(const Value& message) {
    ShowPlayerName(GetComponentByName<TextField>("user_name"),
                   As<GameModeUserData>(message.get(MESSAGE_PARAM_USER).asObject()));
    SetText("time_value", StringFormatter::FormatMillisecondsInMSM(message.get(MESSAGE_PARAM_VALUE).asNumber()));
}

Value ParkourNotificationNewRecord::CreateMessage(const Ref<GameModeUserData>& user, double timeMs) {
    return CreateMessageOf(NOTIFICATION_TYPE_PARKOUR_NEW_RECORD, user, timeMs);
}

Value ParkourNotificationRoundCompleted::CreateMessage(const Ref<GameModeUserData>& user, double timeMs) {
    return CreateMessageOf(NOTIFICATION_TYPE_PARKOUR_ROUND_COMPLETED, user, timeMs);
}

}  // namespace tl
