/*
 * Builds and reads the messages of the level-up, left-room and join-room toasts, which all carry
 * one user object under the same key. The level-up toast shows the name in a field of its own, so
 * it can take the VIP colour, while the other two weave it into a localised sentence and keep the
 * field's colour.
 */
#include "client/commonui/notifications/GameNotificationLevelUp.h"

#include <string>

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

Ref<GameModeUserData> UserOf(const Value& message) {
    return As<GameModeUserData>(message.get(GameNotification::MESSAGE_PARAM_USER).asObject());
}

Value MessageOf(int32_t type, const Ref<GameModeUserData>& user) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, type},
                           {GameNotification::MESSAGE_PARAM_USER, Value(Ref<Object>(user))}});
}

/// The key's text with its first "{0}" replaced by the player's name.
std::string TextWithName(const char* key, const Value& message) {
    // A message without a user still yields the sentence, with nothing in place of the name. A
    // text "{0} left" and the name "Ana" give "Ana left".
    const Ref<GameModeUserData> user = UserOf(message);
    return Text::ReplaceFirst(localize(key), "{0}", user ? user->Name().value_or("") : std::string());
}

}  // namespace

Value GameNotificationLevelUp::CreateMessage(const Ref<GameModeUserData>& user) {
    return MessageOf(NOTIFICATION_TYPE_LEVEL_UP, user);
}

void GameNotificationLevelUp::OnParseMessage(const Value& message) {
    const Ref<GameModeUserData> user = UserOf(message);
    ShowPlayerName(GetComponentByName<TextField>("user_name"), user);
    // Level 12 shows as "12"; without a user the field is emptied, so no level from an earlier
    // message remains.
    SetText("user_level_text", user ? std::to_string(user->Level) : std::string());
}

Value GameNotificationLeftRoom::CreateMessage(const Ref<GameModeUserData>& user) {
    return MessageOf(NOTIFICATION_TYPE_LEFT_ROOM, user);
}

void GameNotificationLeftRoom::OnParseMessage(const Value& message) {
    SetText("user_name", TextWithName(TEXT, message));
}

Value GameNotificationJoinRoom::CreateMessage(const Ref<GameModeUserData>& user) {
    return MessageOf(NOTIFICATION_TYPE_JOIN_ROOM, user);
}

void GameNotificationJoinRoom::OnParseMessage(const Value& message) {
    SetText("user_name", TextWithName(TEXT, message));
}

}  // namespace tl
