#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class CollectibleCatalogItemValueObject;
class CraftingMaterialCatalogItemValueObject;

/// Coins won, such as from the mine's chests; the coin shows in the layout.
class GameNotificationCoinsPickup final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_coins_pickup_json_sprite";

    /// `key`: the localisation key of the currency's name; `amount`: the coins.
    static Value CreateMessage(const std::string& key, int32_t amount);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

/// Collectibles picked up: the item's picture, its name and the amount.
class GameNotificationCollectiblePickup final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_collectible_pickup_json_sprite";

    static Value CreateMessage(const Ref<CollectibleCatalogItemValueObject>& collectible, int32_t amount);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

/// A kind of collectible of which the player now holds enough to redeem: its picture and the count held.
class GameNotificationCollectibleThreshold final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_collectible_threshold_json_sprite";
    static constexpr const char* TEXT = "KT_COLLECTIBLE_THRESHOLD_TOAST";

    static Value CreateMessage(const Ref<CollectibleCatalogItemValueObject>& collectible, int32_t count);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

/// Crafting materials picked up, such as the mine's tokens.
class GameNotificationMaterialPickup final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_material_pickup_json_sprite";

    static Value CreateMessage(const Ref<CraftingMaterialCatalogItemValueObject>& material, int32_t amount);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

}  // namespace tl
