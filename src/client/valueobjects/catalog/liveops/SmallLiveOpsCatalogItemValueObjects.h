#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class Bitmap;

/// One rewarded video advert: the placement it serves, on which edition, what watching it gives and how often.
/// A plain record, not a catalogue item.
class GameVideoAdValueObject final : public virtual Object {
public:
    static constexpr std::string_view PLACEMENT_LOBBY = "lobby_currency_video";
    static constexpr std::string_view PLACEMENT_WHEEL = "wheel_spin_video";

    void LoadFromObject(const Value& object);
    /// The advert's address from the game's address template, with the network's placement and domain ids.
    std::string GetUrl() const;
    /// Whether the network ids that the address needs are both there.
    bool IsValid() const;

    std::optional<std::string> BundleId;
    std::optional<std::string> Placement;
    std::optional<std::string> Platform;
    int32_t SoftCurrency = 0;
    int32_t HardCurrency = 0;
    int32_t WheelSpin = 0;
    int32_t Xp = 0;
    int32_t Limit = 0;
    bool Purchasable = false;
    /// A video that the advert player plays instead of asking the network, when set; the catalogue never sets it.
    std::optional<std::string> FakeAdUrl;

private:
    std::optional<std::string> PlacementId;
    std::optional<std::string> DomainId;
};

/// A pick-up of the battles and the horde mode: speed, health regeneration or coins.
class PowerUpCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t TYPE_SPEED_POWER_UP = 0;
    static constexpr int32_t TYPE_HEALTH_REGENERATION_POWER_UP = 1;
    static constexpr int32_t TYPE_COIN_DROP = 2;
    static constexpr std::string_view PROPERTY_KEY_DURATION = "duration";
    static constexpr std::string_view PROPERTY_KEY_HEALTH_PER_SECOND = "healthPerSecond";
    static constexpr std::string_view PROPERTY_KEY_AMOUNT = "amount";
    static constexpr std::string_view VIEW_PREFIX = "powerup.";

    void LoadFromObject(const Value& object) override;
    std::string Get3DPreviewViewId() override { return std::string(VIEW_PREFIX) + GetViewIdOrFallbackViewId(); }
    std::string toString() const { return Name; }

    bool RandomSpawn = false;
    int32_t CollisionRange = 0;
    double Modifier = 0;
};

/// A filter that a player can put on a photo; the filter it applies is numbered by its unique id.
class PhotoFilterCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_FILTERS"; }
    /// A new picture: the given one through the filter of this unique id (an unchanged copy for an unknown one).
    Ref<Bitmap> ApplyEffect(const Bitmap& picture) const;
};

}  // namespace tl
