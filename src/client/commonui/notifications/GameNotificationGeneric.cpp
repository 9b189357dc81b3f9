/*
 * Packs an icon's view id and a finished text into a message, and on entrance copies them into the
 * layout's parts; a part the layout lacks is skipped.
 */
#include "client/commonui/notifications/GameNotificationGeneric.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Value GameNotificationGeneric::CreateMessage(const std::string& icon, const std::string& text) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, GameNotification::NOTIFICATION_TYPE_GENERIC},
                           {GameNotification::MESSAGE_PARAM_ICON, icon},
                           {GameNotification::MESSAGE_PARAM_REASON_TEXT, text}});
}

void GameNotificationGeneric::OnParseMessage(const Value& message) {
    if (const Ref<TextField> text = GetComponentByName<TextField>("message_text")) {
        text->setText(message.get(MESSAGE_PARAM_REASON_TEXT).asText());
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("icon")) {
        const std::string view = message.get(MESSAGE_PARAM_ICON).asText();
        // Set both ways, because a reused toast may have hidden its icon for an earlier message
        // that had none.
        icon->setVisible(!view.empty());
        if (!view.empty()) {
            icon->Load(view);
        }
    }
}

}  // namespace tl
