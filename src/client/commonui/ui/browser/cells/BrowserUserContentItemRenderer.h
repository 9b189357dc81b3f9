#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/LayoutItemRenderer.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class LazyUserContentImage;
class TextField;

/// A cell of a row of players' creations: the creation's picture, its name, its owner and its likes; or the
/// create-content tile that starts the first row of a tab.
class BrowserUserContentItemRenderer final : public LayoutItemRenderer<BrowserUserContentItemRenderer> {
public:
    static constexpr const char* LAYOUT = "browser_user_content_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserUserContentItemRenderer";

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void centrePicture(const Ref<DynamicImage>& picture);

    Ref<LazyUserContentImage> mPicture;
    /// The top left corner of the picture's box, where the layout put the picture.
    Point mPictureCorner;
    Ref<TextField> mName;
    Ref<TextField> mOwner;
    Ref<TextField> mLikes;
    Ref<DisplayObject> mContentView;
    Ref<DisplayObject> mShortcutView;
    Ref<TextField> mShortcutTitle;
};

/// A cell of a row of players: the player's face, name and whether online.
class BrowserFriendsItemRenderer final : public LayoutItemRenderer<BrowserFriendsItemRenderer> {
public:
    static constexpr const char* LAYOUT = "browser_friends_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserFriendsItemRenderer";

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mName;
    Ref<DisplayObject> mOnline;
    Ref<DisplayObject> mOffline;
    Ref<Object> mFace;
};

}  // namespace tl
