#pragma once

#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"

namespace tl {

/// The big tile of the confirmations: the item's picture large, and the switch that shows the item on the player's
/// own robot instead.
class BrowserRealViewGameContentDisplayer final : public BrowserBaseGameContentDisplayer {
public:
    static constexpr const char* PREVIEW_KEY_PREFIX = "ShopUserPreview_";

    using BrowserBaseGameContentDisplayer::BrowserBaseGameContentDisplayer;

    /// Offers the switch between the item alone and the item on the player's robot, remembered for the player.
    void EnablePreviewButton();
};

}  // namespace tl
