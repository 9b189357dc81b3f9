/*
 * Builds and displays the battle toasts. Static CreateMessage functions pack a type and its
 * parameters into a Value map, and OnParseMessage of the matching class reads the same keys back
 * to fill the layout's components. Kill, revenge and nemesis share one message shape and one
 * parser, and differ in type and layout; the nemesis toast also animates an icon. The score toast
 * carries a localisation key and a number, and turns them into text when it is parsed.
 */
#include "client/commonui/notifications/BattleNotifications.h"

#include "client/managers/localization/Localize.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Reads back a player stored under the key; the map holds plain objects, so the type has to be
// restored by a cast.
Ref<GameModeUserData> PlayerOf(const Value& message, const char* key) {
    return As<GameModeUserData>(message.get(key).asObject());
}

}  // namespace

// Blasts.

Value BattleNotificationBlast::CreateMessageOf(int32_t type, const Ref<GameModeUserData>& user,
                                               const Ref<GameModeUserData>& target,
                                               const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    // The players and the weapon are wrapped as Object references, so the message holds the
    // objects themselves and OnParseMessage must cast them back to the same types.
    return Value::MakeMap({{MESSAGE_PARAM_TYPE, type},
                           {MESSAGE_PARAM_USER, Value(Ref<Object>(user))},
                           {MESSAGE_PARAM_USER_2, Value(Ref<Object>(target))},
                           {MESSAGE_PARAM_WEAPON, Value(Ref<Object>(weapon))}});
}

void BattleNotificationBlast::OnParseMessage(const Value& message) {
    ShowPlayerName(GetComponentByName<TextField>("killer_name"), PlayerOf(message, MESSAGE_PARAM_USER));
    ShowPlayerName(GetComponentByName<TextField>("target_name"), PlayerOf(message, MESSAGE_PARAM_USER_2));
    const auto weapon = As<WeaponSkinCatalogItemValueObject>(message.get(MESSAGE_PARAM_WEAPON).asObject());
    // A message without a weapon is allowed and passes an empty picture id instead of reading from
    // null.
    SetPicture("weapon_snapshot", weapon ? weapon->GetPreviewViewId(true) : std::string());
}

Value BattleNotificationKill::CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                                            const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    // The type passed here is what sets this message apart from a revenge or a nemesis, as the
    // other parameters are alike.
    return CreateMessageOf(NOTIFICATION_TYPE_KILL, user, target, weapon);
}

Value BattleNotificationRevenge::CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                                               const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    return CreateMessageOf(NOTIFICATION_TYPE_REVENGE, user, target, weapon);
}

Value BattleNotificationNemesis::CreateMessage(const Ref<GameModeUserData>& user, const Ref<GameModeUserData>& target,
                                               const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    return CreateMessageOf(NOTIFICATION_TYPE_NEMESIS, user, target, weapon);
}

void BattleNotificationNemesis::OnComponentsCreated() {
    // The icon is looked up before the base class's hook runs, so it is already set for anything
    // started from there.
    mIcon = GetComponentByName<DisplayObject>("nemesis_icon");
    BattleNotificationBlast::OnComponentsCreated();
}

void BattleNotificationNemesis::OnShow() {
    // A layout without the icon still slides in with the shorter hold, just without the pop.
    if (!mIcon) {
        SlideIn(NEMESIS_HOLD_MS);
        return;
    }
    // The icon keeps its place in the row, so the row is sized before it pops in.
    mIcon->setScale(0);
    // The pop starts after 100 ms and takes 300 ms, so it is done 400 ms after its start, well
    // within the 1500 ms hold. The Back easing runs past 1.1 before it settles there.
    SlideIn(NEMESIS_HOLD_MS,
            Ref<ITweenable>(TweenScale::Create()->Tween(Ref<Object>(mIcon), 0, ICON_POP_SCALE, ICON_POP_MS,
                                                        EasingFunctionBack::Out, ICON_POP_DELAY_MS)));
}

// Undoes the scale that OnShow and the pop leave on the icon, which is anything from 0 to a little
// above 1.1 if the toast ends early, so the icon is back at full size.
void BattleNotificationNemesis::OnEnded() {
    if (mIcon) {
        mIcon->setScale(1);
    }
}

// Self-blasts and scores.

Value BattleNotificationKillHimself::CreateMessage(const Ref<GameModeUserData>& user) {
    // Holds one player and neither target nor weapon, which is why this toast has a parser of its
    // own instead of the blast one.
    return Value::MakeMap(
        {{MESSAGE_PARAM_TYPE, NOTIFICATION_TYPE_KILL_HIMSELF}, {MESSAGE_PARAM_USER, Value(Ref<Object>(user))}});
}

void BattleNotificationKillHimself::OnParseMessage(const Value& message) {
    ShowPlayerName(GetComponentByName<TextField>("killer_name"), PlayerOf(message, MESSAGE_PARAM_USER));
}

Value BattleNotificationScoreChanged::CreateMessage(const std::string& reason, int32_t points) {
    // The reason travels as a key, not as translated text; ScoreText localises it when the message
    // is parsed.
    return Value::MakeMap({{MESSAGE_PARAM_TYPE, NOTIFICATION_TYPE_SCORE_CHANGED},
                           {MESSAGE_PARAM_REASON_TEXT, reason},
                           {MESSAGE_PARAM_VALUE, points}});
}

std::string BattleNotificationScoreChanged::ScoreText(const std::string& reason, int32_t points) {
    // The minus sign comes from to_string, so just the plus has to be added: 5 gives "+5", -3
    // gives "-3" and 0 gives "0".
    return localize(reason) + " " + (points > 0 ? "+" : "") + std::to_string(points);
}

void BattleNotificationScoreChanged::OnParseMessage(const Value& message) {
    // Both values must be stored under the keys and kinds that CreateMessage uses, text for the
    // reason and an integer for the points.
    SetText("message_text",
            ScoreText(message.get(MESSAGE_PARAM_REASON_TEXT).asText(), message.get(MESSAGE_PARAM_VALUE).asInt()));
}

}  // namespace tl
