#pragma once

#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

/// The player's friends, online and offline, the friend requests both ways, the players of this room and the last
/// players met, and a search of players; every row follows the social model as it changes.
class BrowserFriendsConfiguration final : public BrowserConfiguration {
public:
    static constexpr const char* OWNER = "browser_friends";
    static constexpr const char* LAYOUT = "browser_friends_popup_json_sprite";
    static constexpr const char* ITEM_LAYOUT = "browser_friends_item_renderer_json_sprite";

    explicit BrowserFriendsConfiguration(Ref<ChoiceOverlayConfiguration> parent);

    bool canBeStored() const override { return false; }
    bool showCurrency() const override { return false; }
    Ref<CustomSignal<>> forceRefreshSignal() const override;

protected:
    void RegisterCustomProviders() override;
};

}  // namespace tl
