#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

class BaseCatalogItemCollection;

/// A shop: a browser over the items of one catalogue. The rows it names are answered on the client by the
/// catalogue's filters (new, VIP, diamonds, all by level, the player's own, search by name); any other row asks the
/// server for the catalogue items on sale under its key.
class BrowserGameContentConfiguration : public BrowserConfiguration {
public:
    static constexpr const char* LAYOUT = "browser_game_content_popup_json_sprite";
    static constexpr const char* ITEM_LAYOUT = "browser_game_content_item_renderer_json_sprite";

    BrowserGameContentConfiguration(Ref<ChoiceOverlayConfiguration> parent, std::string owner, std::string layout,
                                    int32_t initialCategoryIndex, Ref<BaseCatalogItemCollection> catalog);

    bool canBeStored() const override { return false; }
    std::optional<std::string> feature() const override { return "shopping"; }
    const Ref<BaseCatalogItemCollection>& catalog() const { return mCatalog; }

protected:
    ServiceCall getContentFunction() const override;
    void RegisterCustomProviders() override;

    Ref<BaseCatalogItemCollection> mCatalog;
};

/// The music of worlds.
class BrowserWorldMusicConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_world_music";
    explicit BrowserWorldMusicConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The robots' chassis and their skins.
class BrowserVehicleChassisConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_chassis";
    static constexpr int32_t DEFAULT_TAB = 3;
    explicit BrowserVehicleChassisConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The robots' weapons and their skins.
class BrowserVehicleWeaponsConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_weapons";
    static constexpr const char* WEAPONS_LAYOUT = "browser_weapons_popup_json_sprite";
    static constexpr const char* WEAPONS_ITEM_LAYOUT = "browser_weapons_item_renderer_json_sprite";
    static constexpr int32_t DEFAULT_TAB = 3;
    explicit BrowserVehicleWeaponsConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The pets' hats and glasses.
class BrowserPetAccessoriesConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_pet_accessories";
    static constexpr const char* ACCESSORIES_LAYOUT = "browser_pet_accessories_items_popup_json_sprite";
    explicit BrowserPetAccessoriesConfiguration(Ref<ChoiceOverlayConfiguration> parent);

protected:
    void RegisterCustomProviders() override;
};

/// The specials that worlds hold: portals, doors, signs and the rest.
class BrowserArenaItemsConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_arena_specials";
    explicit BrowserArenaItemsConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The blocks that worlds and robots are built of.
class BrowserGameBlocksConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_blocks";
    explicit BrowserGameBlocksConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The landscapes round worlds.
class BrowserArenaLandscapesConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_landscape";
    explicit BrowserArenaLandscapesConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

/// The skies over worlds.
class BrowserArenaSkydomesConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* OWNER = "browser_skydome";
    explicit BrowserArenaSkydomesConfiguration(Ref<ChoiceOverlayConfiguration> parent);
};

}  // namespace tl
