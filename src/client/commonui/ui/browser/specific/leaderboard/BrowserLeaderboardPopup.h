#pragma once

#include <cstdint>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

/// The high scores: the players with the most experience, page by page. Its tabs are the categories of
/// "browser_leaderboard", each row a leaderboard by its key.
class BrowserLeaderboardConfiguration final : public BrowserConfiguration {
public:
    static constexpr const char* LAYOUT = "browser_leaderboard_popup_json_sprite";
    static constexpr const char* ITEM_LAYOUT = "browser_leaderboard_item_renderer_json_sprite";
    static constexpr const char* OWNER = "browser_leaderboard";

    explicit BrowserLeaderboardConfiguration(Ref<ChoiceOverlayConfiguration> parent);

    bool canBeStored() const override { return false; }
    ClassOf<BasePopup> basePopupClass() const override;
    bool showCurrency() const override { return false; }
    ServiceCall getContentFunction() const override;
};

/// The leaderboards' browser, opened by the lobby menu's high scores and the weekly winners' notice.
class BrowserLeaderboardPopup final : public BrowserBasePopup {
public:
    BrowserLeaderboardPopup();

    /// Opens the leaderboards on a tab (the first without one), returning to the menu when closed.
    static void Open(const Ref<ChoiceOverlayConfiguration>& parent, int32_t initialTab = NO_INITIAL_CATEGORY);

    std::string popupName() const override { return "BrowserLeaderboardPopup"; }
};

}  // namespace tl
