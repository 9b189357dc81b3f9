/*
 * Builds the messages for one toast class and runs its countdown. A message carries either a
 * catalogue item or a plain duration with an icon, under the same type number, and OnParseMessage
 * tells the two apart by whether the item is there. Both ways can lead to startCountdown, after
 * which OnUpdate takes the time down until the toast fades out.
 */
#include "client/commonui/notifications/GameNotificationZozozaVadmPlaced.h"

#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Value GameNotificationZozozaVadmPlaced::CreateMessage(const Ref<GameModeUserData>& user,
                                                      const Ref<ZozozaVadmCatalogItemValueObject>& item) {
    return Value::MakeMap({{MESSAGE_PARAM_TYPE, NOTIFICATION_TYPE_SOCIAL_ITEM_PLACED},
                           {MESSAGE_PARAM_USER, Value(Ref<Object>(user))},
                           {MESSAGE_PARAM_SOCIAL_ITEM, Value(Ref<Object>(item))}});
}

Value GameNotificationZozozaVadmPlaced::CreateMessageWithInfo(const Ref<GameModeUserData>& user, double durationMs,
                                                              const std::string& icon) {
    return Value::MakeMap({{MESSAGE_PARAM_TYPE, NOTIFICATION_TYPE_SOCIAL_ITEM_PLACED},
                           {MESSAGE_PARAM_USER, Value(Ref<Object>(user))},
                           {MESSAGE_PARAM_DURATION, durationMs},
                           {MESSAGE_PARAM_ICON, icon}});
}

void GameNotificationZozozaVadmPlaced::OnComponentsCreated() {
    mTimeLeft = GetComponentByName<DisplayObject>("remaining_time");
    GameNotificationResizable::OnComponentsCreated();
}

void GameNotificationZozozaVadmPlaced::OnParseMessage(const Value& message) {
    ShowPlayerName(GetComponentByName<TextField>("user_name"),
                   As<GameModeUserData>(message.get(MESSAGE_PARAM_USER).asObject()));
    // The displayer pools its toasts, so this one may still hold the last message's time and
    // label. Both are cleared before the new message is read, and an item without a duration then
    // shows no time.
    mCountdown.reset();
    mElapsed = 0;
    if (mTimeLeft) {
        mTimeLeft->setVisible(false);
    }
    if (const auto item = As<ZozozaVadmCatalogItemValueObject>(message.get(MESSAGE_PARAM_SOCIAL_ITEM).asObject())) {
        SetPicture("social_item_icon", item->GetPreviewViewId(true) + SMALL_PREVIEW_SUFFIX);
        // The catalogue gives an effect's duration in minutes.
        if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT && item->Duration > 0) {
            // A Duration of 2 starts the countdown at 2 * 60000 = 120000 ms.
            startCountdown(item->Duration * MS_PER_MINUTE);
        }
    } else if (message.has(MESSAGE_PARAM_DURATION)) {
        SetPicture("social_item_icon", message.get(MESSAGE_PARAM_ICON).asText());
        startCountdown(message.get(MESSAGE_PARAM_DURATION).asNumber());
    }
}

void GameNotificationZozozaVadmPlaced::startCountdown(double ms) {
    mCountdown = ms;
    if (mTimeLeft) {
        mTimeLeft->setVisible(true);
    }
    showTimeLeft();
}

void GameNotificationZozozaVadmPlaced::showTimeLeft() {
    SetText("remaining_time", StringFormatter::FormatMillisecondsInHMS(mCountdown.value_or(0)));
}

void GameNotificationZozozaVadmPlaced::OnUpdate(double, double deltaTime) {
    // Time that passes before entered() holds is not counted.
    if (!mCountdown || !entered()) {
        return;
    }
    // Frame times add up until a tick is reached, and then the whole sum is taken off, so the
    // overshoot is not lost: 63 frames of 16 ms make 1008, and 120000 becomes 118992.
    mElapsed += deltaTime;
    if (mElapsed < TICK_MS) {
        return;
    }
    *mCountdown -= mElapsed;
    mElapsed = 0;
    // Exactly 0 is still shown for one more tick. The reset makes later updates return at the top
    // while the toast fades.
    if (*mCountdown < 0) {
        mCountdown.reset();
        FadeOutNow();
        return;
    }
    showTimeLeft();
}

void GameNotificationZozozaVadmPlaced::OnEnded() {
    mCountdown.reset();
    mElapsed = 0;
}

}  // namespace tl
