/*
 * Builds and reads the messages of the pickup toasts. An item travels in the message as an object
 * and is cast back to its class on entrance, where its name is localised and its picture looked
 * up. Creating and reading must therefore agree on the key and the item class for each
 * notification type. Text and picture are both set before the base class measures the row.
 */
#include "client/commonui/notifications/GameNotificationPickups.h"

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {
namespace {

// The item is held as a plain object, so one builder serves both collectibles and materials;
// itemKey must be the key that the toast later hands to ItemOf.
Value PickupMessageOf(int32_t type, const char* itemKey, const Ref<Object>& item, int32_t amount) {
    return Value::MakeMap({{GameNotification::MESSAGE_PARAM_TYPE, type},
                           {itemKey, Value(item)},
                           {GameNotification::MESSAGE_PARAM_VALUE, amount}});
}

template <class Item>
Ref<Item> ItemOf(const Value& message, const char* key) {
    return As<Item>(message.get(key).asObject());
}

// The item's name and picture as a toast shows them; empty for a message without its item.
template <class Item>
std::string NameOf(const Ref<Item>& item) {
    return item ? localize(item->Name) : std::string();
}

template <class Item>
std::string PictureOf(const Ref<Item>& item) {
    // The empty id for a missing item makes SetPicture hide the icon instead of leaving the
    // picture of an earlier message.
    return item ? item->GetPreviewViewId(true) : std::string();
}

std::string Gained(int32_t amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

Value GameNotificationCoinsPickup::CreateMessage(const std::string& key, int32_t amount) {
    return Value::MakeMap({{MESSAGE_PARAM_TYPE, NOTIFICATION_TYPE_COINS_PICK_UP},
                           {MESSAGE_PARAM_REASON_TEXT, key},
                           {MESSAGE_PARAM_VALUE, amount}});
}

void GameNotificationCoinsPickup::OnParseMessage(const Value& message) {
    // The amount comes first here: 50 with a key that translates to "coins" reads "+50 coins".
    SetText("message_text", Gained(message.get(MESSAGE_PARAM_VALUE).asInt()) + " " +
                                localize(message.get(MESSAGE_PARAM_REASON_TEXT).asText()));
}

Value GameNotificationCollectiblePickup::CreateMessage(const Ref<CollectibleCatalogItemValueObject>& collectible,
                                                       int32_t amount) {
    return PickupMessageOf(NOTIFICATION_TYPE_COLLECTIBLE_PICKUP, MESSAGE_PARAM_COLLECTIBLE_TYPE, collectible, amount);
}

void GameNotificationCollectiblePickup::OnParseMessage(const Value& message) {
    const auto item = ItemOf<CollectibleCatalogItemValueObject>(message, MESSAGE_PARAM_COLLECTIBLE_TYPE);
    // The name comes first here, as in "Shell +3"; a message without its item shows only the gain
    // after the space.
    SetText("message_text", NameOf(item) + " " + Gained(message.get(MESSAGE_PARAM_VALUE).asInt()));
    SetPicture("icon", PictureOf(item));
}

Value GameNotificationCollectibleThreshold::CreateMessage(const Ref<CollectibleCatalogItemValueObject>& collectible,
                                                          int32_t count) {
    return PickupMessageOf(NOTIFICATION_TYPE_COLLECTIBLE_THRESHOLD, MESSAGE_PARAM_COLLECTIBLE_TYPE, collectible, count);
}

void GameNotificationCollectibleThreshold::OnParseMessage(const Value& message) {
    const auto item = ItemOf<CollectibleCatalogItemValueObject>(message, MESSAGE_PARAM_COLLECTIBLE_TYPE);
    // Two passes fill the two placeholders, each replacing only the first match. With a text "{0}:
    // {1} held", the name "Shell" and the count 10, the first gives "Shell: {1} held" and the
    // second "Shell: 10 held". The count has no plus sign, as it is a total and not a gain.
    const std::string text = Text::ReplaceFirst(localize(TEXT), "{0}", NameOf(item));
    SetText("message_text", Text::ReplaceFirst(text, "{1}", std::to_string(message.get(MESSAGE_PARAM_VALUE).asInt())));
    SetPicture("icon", PictureOf(item));
}

Value GameNotificationMaterialPickup::CreateMessage(const Ref<CraftingMaterialCatalogItemValueObject>& material,
                                                    int32_t amount) {
    // Materials share the collectible key, so the key alone does not tell the item's class; the
    // notification type does.
    return PickupMessageOf(NOTIFICATION_TYPE_MATERIAL_PICKUP, MESSAGE_PARAM_COLLECTIBLE_TYPE, material, amount);
}

void GameNotificationMaterialPickup::OnParseMessage(const Value& message) {
    // Must cast to the material class, unlike the collectible toasts that read the same key.
    const auto item = ItemOf<CraftingMaterialCatalogItemValueObject>(message, MESSAGE_PARAM_COLLECTIBLE_TYPE);
    SetText("message_text", Gained(message.get(MESSAGE_PARAM_VALUE).asInt()) + " " + NameOf(item));
    SetPicture("icon", PictureOf(item));
}

}  // namespace tl
