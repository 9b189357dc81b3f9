#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DisplayObjectContainer;
class LazyUserContentImage;
class TextField;
class UserContentValueObject;

/// The card of one creation, over the children of a layout container: for the container "level_item_view", the
/// picture "level_item_picture", the name "level_item_name_text", the maker "level_item_owner_text" and the likes
/// "level_item_likes_text", each optional. Players' texts show as plain text.
class BrowserBaseUserContentDisplayer final : public virtual Object {
public:
    static constexpr const char* VIEW_SUFFIX = "_view";

    /// `showOwner` shows the maker's name on the card.
    BrowserBaseUserContentDisplayer(const Ref<DisplayObject>& view, bool showOwner);

    void SetData(const Ref<UserContentValueObject>& content);
    const Ref<UserContentValueObject>& content() const { return mContent; }
    void Update(double time, double deltaTime);
    void Dispose();

private:
    template <class T>
    Ref<T> part(const std::string& suffix) const;

    Ref<DisplayObjectContainer> mView;
    std::string mPrefix;
    bool mShowOwner = true;
    Ref<LazyUserContentImage> mPicture;
    Ref<TextField> mName;
    Ref<TextField> mOwner;
    Ref<TextField> mLikes;
    Ref<UserContentValueObject> mContent;
};

}  // namespace tl
