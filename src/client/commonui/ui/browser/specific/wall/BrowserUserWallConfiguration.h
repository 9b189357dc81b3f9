#pragma once

#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

class UserProfileValueObject;

/// The wall of one player: the player's public photos, and the collectibles the player holds, all of them and by
/// group (default, mining, seasonal).
class BrowserUserWallConfiguration final : public BrowserConfiguration {
public:
    static constexpr const char* LAYOUT = "browser_user_wall_popup_json_sprite";
    static constexpr const char* OWNER = "browser_user_wall";
    static constexpr const char* PHOTOS_ROW = "browser_user_wall_photos_all";
    static constexpr const char* ALL_COLLECTIBLES_ROW = "browser_user_wall_collectibles_all";
    static constexpr const char* DEFAULT_COLLECTIBLES_ROW = "browser_user_wall_collectibles_default";
    static constexpr const char* MINING_COLLECTIBLES_ROW = "browser_user_wall_collectibles_mining";
    static constexpr const char* SEASONAL_COLLECTIBLES_ROW = "browser_user_wall_collectibles_seasonal";

    BrowserUserWallConfiguration(Ref<ChoiceOverlayConfiguration> parent, Ref<UserProfileValueObject> profile);

    bool canBeStored() const override { return false; }
    ClassOf<BasePopup> basePopupClass() const override;
    bool showCurrency() const override { return false; }

protected:
    void RegisterCustomProviders() override;

private:
    int32_t actorId() const;
};

}  // namespace tl
