#include "client/commonui/notifications/GameNotificationLevelUp.h"

#include <string>

#include "client/managers/localization/Localize.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr uint32_t NAME_COLOR = 0xFFFFFF;

Ref<GameModeUserData> UserOf(const Value& message) {
    return As<GameModeUserData>(message.get(GameNotification::MESSAGE_PARAM_USER).asObject());
}

Value MessageOf(int32_t type, const Ref<GameModeUserData>& user) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, type},
                           {GameNotification::MESSAGE_PARAM_USER, Value(Ref<Object>(user))}});
}

/// Names are shown as plain text, never as markup, in white.
void ShowName(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setColor(NAME_COLOR);
        field->setText(text);
    }
}

}  // namespace

Value GameNotificationLevelUp::CreateMessage(const Ref<GameModeUserData>& user) {
    return MessageOf(NOTIFICATION_TYPE_LEVEL_UP, user);
}

void GameNotificationLevelUp::OnParseMessage(const Value& message) {
    const Ref<GameModeUserData> user = UserOf(message);
    ShowName(GetComponentByName<TextField>("user_name"), user ? user->Name().value_or("") : std::string());
    if (const Ref<TextField> level = GetComponentByName<TextField>("user_level_text")) {
        level->setText(user ? std::to_string(user->Level) : std::string());
    }
}

Value GameNotificationLeftRoom::CreateMessage(const Ref<GameModeUserData>& user) {
    return MessageOf(NOTIFICATION_TYPE_LEFT_ROOM, user);
}

void GameNotificationLeftRoom::OnParseMessage(const Value& message) {
    const Ref<GameModeUserData> user = UserOf(message);
    std::string text = localize("KT_BATTLE_LEFT");
    const std::string name = user ? user->Name().value_or("") : std::string();
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, name);
    }
    ShowName(GetComponentByName<TextField>("user_name"), text);
}

}  // namespace tl
