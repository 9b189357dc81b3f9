#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// An item that the client makes itself and that no catalogue file holds: currencies, wheel tickets, parkour
/// crystals, extra photos and the world settings of the editors' item bar.
class IFriend;

class FakeCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    /// The kind by which the editors' item bar tells two entries apart; empty when the kind does not matter.
    virtual std::string_view getClass() const { return {}; }
};

/// An amount of one currency, given as a reward.
class FakeCurrencyCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr std::string_view ID_SOFT = "soft";
    static constexpr std::string_view ID_HARD = "hard";

    explicit FakeCurrencyCatalogItemValueObject(std::string id, int32_t amount = 0);
    CatalogSpace* catalogSpace() const override;
    std::string OnGetPreviewViewId() override { return ViewId(); }

    int32_t Amount = 0;
};

/// A ticket of the wheel of fortune of one wheel season. Every ticket item shares one price.
class FakeWheelTicketCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr std::string_view PREFIX = "wheel.";

    explicit FakeWheelTicketCatalogItemValueObject(std::string id, int32_t uniqueId = 0);
    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
    const Ref<KeyValueCollection>& BuyCost() override;
    std::string OnGetPreviewViewId() override { return ViewId(); }

    /// Sets the one price of every ticket item; an amount of 0 leaves them without cost.
    static void SetBuyCost(std::string_view currency, double amount);
    static std::string GetReminderIcon(int32_t seasonId);
    static std::string GetCurrencyIcon(int32_t seasonId);
    static std::string GetCurrencyIconMedium(int32_t seasonId);

private:
    static Ref<KeyValueCollection>& SharedCost();
};

/// A parkour crystal: an extra life of the parkour mode, won by crafting.
class FakeParkourCrystalCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr std::string_view ID = "parkour_crystal";

    FakeParkourCrystalCatalogItemValueObject();
    CatalogSpace* catalogSpace() const override;
    std::string OnGetPreviewViewId() override { return ViewId(); }
};

/// Photos beyond the daily limit of the camera mode, priced in hard currency by a game parameter.
class FakeExtraPhotosCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr std::string_view ID = "extra_photos";

    FakeExtraPhotosCatalogItemValueObject();
    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
};

/// The fog of a world: a sky of one fog colour.
class FakeFogCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x9FF4FF;
    static const std::vector<uint32_t>& DEFAULT_COLORS();
    /// The fog colour picked last, for the whole run.
    static std::vector<uint32_t>& LAST_USED_COLORS();
    /// The sky gradient of a fog colour: the colour twice, in one list shared by all calls.
    static const std::vector<uint32_t>& ToGradientcolors(uint32_t color);

    FakeFogCatalogItemValueObject();
    std::string OnGetPreviewViewId() override { return "editor_tool.fog_icon"; }
    std::string_view getClass() const override { return "FakeFogCatalogItemValueObject"; }
};

/// The water of a world.
class FakeWaterCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x9FF4FF;
    static const std::vector<uint32_t>& DEFAULT_COLORS();
    /// The water colour picked last, kept apart from the fog's.
    static std::vector<uint32_t>& LAST_USED_COLORS();

    FakeWaterCatalogItemValueObject();
    std::string OnGetPreviewViewId() override { return "editor_tool.water_tool_icon"; }
    std::string_view getClass() const override { return "FakeWaterCatalogItemValueObject"; }
};

/// The floor colours of a world, starting from the game's default floor colours.
class FakeFloorColorsCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    FakeFloorColorsCatalogItemValueObject();
    std::string OnGetPreviewViewId() override { return "big_asset.preview_world_icon"; }
    std::string_view getClass() const override { return "FakeFloorColorsCatalogItemValueObject"; }
};

/// The two background colours behind a robot or a prefab in editors and previews (top, then bottom).
class FakeBackgroundColorsCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr uint32_t NORMAL_TOP = 0x89DFFF;
    static constexpr uint32_t NORMAL_BOTTOM = 0x59C5ED;
    static constexpr uint32_t VIP_TOP = 0xEBB53D;
    static constexpr uint32_t VIP_BOTTOM = 0xFF663D;

    FakeBackgroundColorsCatalogItemValueObject();
    std::string OnGetPreviewViewId() override { return "editor_tool.editor_background_icon"; }
    std::string_view getClass() const override { return "FakeBackgroundColorsCatalogItemValueObject"; }

    /// The VIP pair while the signed-in player is VIP, else the normal pair; a new list each time.
    static std::vector<uint32_t> GetDefaultColorsForOwnUser();
    /// The VIP pair for one of the five VIP tier texts, else the normal pair; a new list each time.
    static std::vector<uint32_t> GetDefaultColorsForUser(const std::optional<std::string>& tier);
    /// The VIP pair for a profile whose membership is known to be VIP, else the normal pair.
    static std::vector<uint32_t> GetDefaultColorsForProfile(const Ref<IFriend>& profile);
};

/// A sky dome shown as a small globe on a lobby pedestal: it stands in for the sky-dome item in the pedestal's
/// 3D preview, which cannot show a whole sky.
class FakeVipPackageSkydomeCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    static constexpr std::string_view GLOBE_MODEL = "mesh.skydome_globe";

    explicit FakeVipPackageSkydomeCatalogItemValueObject(const Ref<BaseCatalogItemValueObject>& skydome);
    std::string Get3DPreviewViewId() override { return std::string(GLOBE_MODEL); }
    std::string OnGetPreviewViewId() override { return ViewId(); }

    /// The sky dome that the globe shows; its view id names the globe's texture.
    Ref<BaseCatalogItemValueObject> pSkydome;
};

/// The key that opens the key gates of one key id: one item per key id, held in the per-life inventory.
class FakeGateKeyCatalogItemValueObject final : public FakeCatalogItemValueObject {
public:
    /// The same item on every call for a key id.
    static Ref<FakeGateKeyCatalogItemValueObject> GetById(int32_t keyId);

    static constexpr const char* ICON = "gate_key_icon";

    explicit FakeGateKeyCatalogItemValueObject(int32_t keyId);

    /// Tint of the key, the gate's indicator and the missing-key notice (0xRRGGBB).
    uint32_t Color = 0;
    /// Localisation key of the notice shown when the key is picked up.
    std::string PickupResource;

    /// The icon that the play HUD's strip of carried items shows for the key.
    std::string OnGetPreviewViewId() override { return ICON; }
};

}  // namespace tl
