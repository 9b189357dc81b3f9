#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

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
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The lobby's menu: quests, collects, messages and settings.
class ChoiceOverlayConfigurationLobby final : public ChoiceOverlayConfiguration {
public:
    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;
};

/// The game modes to play.
class ChoiceOverlayConfigurationGameModes final : public ChoiceOverlayConfiguration {
public:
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

}  // namespace tl
