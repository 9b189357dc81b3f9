#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/images/IDynamicUIComponentListener.h"

namespace tl {

class CategoryCatalogItemValueObject;
class DynamicImage;
class NotificationIcon;
class Scale9Image;
class TextField;

/// The tab button of one top category of the browser: icon, sub-icon, name and a selected look; the friends tab
/// also shows how many friend requests wait for the player's answer.
class BrowserTopCategoryItemRenderer final : public ItemRenderer, public IDynamicUIComponentListener {
public:
    static constexpr const char* LAYOUT = "browser_category_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserTopCategoryItemRenderer";
    static constexpr const char* FRIENDS_TAB = "browser_friends_my_friends";

    BrowserTopCategoryItemRenderer();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    Ref<CategoryCatalogItemValueObject> pCategoryItem;

    void setNotificationIcon(bool value);
    void setSelected(bool value);
    bool selected() const { return mSelected; }

    void onLoadComplete(const Ref<DisplayObject>& component) override;
    void onLoadError(const Ref<DisplayObject>& /*component*/) override {}

protected:
    void OnSetData(const Value& data) override;
    void OnInnerComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onFriendsChanged();
    void updateBadge();
    void listenToFriends(bool value);
    /// Flattens the tab once its pictures are in.
    void freezeWhenReady();

    Ref<Scale9Image> mSelectedBack;
    Ref<DynamicImage> mIcon;
    Ref<DynamicImage> mSubIcon;
    Ref<TextField> mLabel;
    Ref<NotificationIcon> mBadge;
    bool mSelected = false;
    bool mListening = false;
};

}  // namespace tl
