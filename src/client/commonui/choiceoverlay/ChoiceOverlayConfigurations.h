#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class BrowserConfiguration;

/// What the choice overlay offers: the tiles of one theme and what happens when it closes.
class ChoiceOverlayConfiguration : public virtual Object {
public:
    ChoiceOverlayConfiguration(Callback<void()> onClose, int32_t startIndex)
        : pOnClose(std::move(onClose)), pStartIndex(startIndex) {}

    Callback<void()> pOnClose;
    int32_t pStartIndex = 0;
    /// The browser that the overlay was opened from; null for none.
    Ref<BrowserConfiguration> pBrowserParent;
};

/// The places to explore: worlds and homes of other players.
class ChoiceOverlayConfigurationExplore final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_explore";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The lobby's menu: quests, collects, messages and settings.
class ChoiceOverlayConfigurationLobby final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_lobby";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The game modes to play.
class ChoiceOverlayConfigurationGameModes final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_game_modes";
    static constexpr const char* TITLE = "KT_PLAY_CHOICES";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The editors to build with.
class ChoiceOverlayConfigurationBuild final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The shops.
class ChoiceOverlayConfigurationShop final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_shop";
    static constexpr const char* TITLE = "KT_SHOP";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// Crafting.
class ChoiceOverlayConfigurationCrafting final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The VIP offers.
class ChoiceOverlayConfigurationVip final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// Safety and privacy.
class ChoiceOverlayConfigurationSafety final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// How to play one game mode: the mode's own choices of rooms, worlds and training.
class ChoiceOverlayConfigurationGameModeSelection final : public ChoiceOverlayConfiguration {
public:
    ChoiceOverlayConfigurationGameModeSelection(int32_t gameMode, int32_t layer)
        : ChoiceOverlayConfiguration(nullptr, 0), pGameMode(gameMode), pLayer(layer) {}

    int32_t pGameMode;
    int32_t pLayer;
};

/// Where to use a building material that the player owns: the player's worlds, prefabs, robot parts or robots, or a
/// new creation, with the item preselected.
class ChoiceOverlayConfigurationUseContent final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "use_content";
    static constexpr const char* TITLE = "KT_USE_WHERE";
    /// The choices whose tiles the overlay offers, one a kind of material.
    static constexpr const char* CHOICE_BLOCK = "choice_use_block";
    static constexpr const char* CHOICE_TRANSPARENT_BLOCK = "choice_use_transparent_block";
    static constexpr const char* CHOICE_LANDSCAPE = "choice_use_landscape";
    static constexpr const char* CHOICE_SKYDOME = "choice_use_skydome";
    static constexpr const char* CHOICE_ARENA_ITEM = "choice_use_arena_item";
    static constexpr const char* CHOICE_WORLD_MUSIC = "choice_use_world_music";

    ChoiceOverlayConfigurationUseContent(Ref<BrowserConfiguration> parentBrowser,
                                         Ref<ChoiceOverlayConfiguration> parentOverlay, std::string choice,
                                         Ref<BaseCatalogItemValueObject> item, int32_t layer)
        : ChoiceOverlayConfiguration(nullptr, 0), pParentOverlay(std::move(parentOverlay)), pChoice(std::move(choice)),
          pItem(std::move(item)), pLayer(layer) {
        pBrowserParent = std::move(parentBrowser);
    }

    Ref<ChoiceOverlayConfiguration> pParentOverlay;
    /// One of the choices above, or empty for an item of no kind of material.
    std::string pChoice;
    Ref<BaseCatalogItemValueObject> pItem;
    int32_t pLayer;
};

}  // namespace tl
