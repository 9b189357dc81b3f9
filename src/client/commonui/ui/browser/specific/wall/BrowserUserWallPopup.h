#pragma once

#include "client/commonui/browser/BrowserBasePopup.h"

namespace tl {

class IFriend;
class TextField;
class UserProfileValueObject;

/// The wall of one player, titled with the player's name: the player's photos and collectibles. There is never
/// more than one wall.
class BrowserUserWallPopup final : public BrowserBasePopup {
public:
    static constexpr const char* TITLE = "KT_WALL_TITLE";
    static constexpr const char* TITLE_VIP = "KT_WALL_TITLE_VIP";

    BrowserUserWallPopup();

    /// Closes any wall at once and opens the player's.
    static void OpenWith(const Ref<UserProfileValueObject>& profile);

    std::string popupName() const override { return "BrowserUserWallPopup"; }
    void Enter() override;
    const Ref<TextField>& title() const { return mTitle; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void showTitle(const char* key);
    void onVipLoaded(const Ref<IFriend>& profile);

    Ref<TextField> mTitle;
    bool mDisposed = false;
};

}  // namespace tl
