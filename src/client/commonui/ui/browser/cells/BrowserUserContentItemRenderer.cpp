/*
 * Fills two kinds of browser cell from the data they are given: one shows a creation or a shortcut
 * tile, the other a friend. The components are looked up once the layout has built them, and
 * OnSetData then runs on pData, so data set before that point still reaches them. Component
 * references are tested before use, so a layout without one of them leaves that part out. For a
 * creation, OnSetData starts the picture's load, and the loaded signal leads to centrePicture,
 * which places the picture in its box.
 */
#include "client/commonui/ui/browser/cells/BrowserUserContentItemRenderer.h"

#include <cmath>
#include <string>

#include "base/Log.h"
#include "client/commonui/ui/browser/displayers/BrowserShortcutItem.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/social/IFriend.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* STAT_LIKES = "Likes";

void SetVisible(const Ref<DisplayObject>& object, bool value) {
    if (object) {
        object->setVisible(value);
    }
}

}  // namespace

void BrowserUserContentItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<LazyUserContentImage>("content_picture");
    if (mPicture) {
        // The corner is read before any centring moves the picture, and the listener is added
        // before OnSetData starts a load, so a load that ends at once is centred too.
        mPictureCorner = Point{mPicture->x(), mPicture->y()};
        mPicture->loaded()->add(Bind(this, &BrowserUserContentItemRenderer::centrePicture));
    }
    mName = GetComponentByName<TextField>("content_name");
    mOwner = GetComponentByName<TextField>("owner_name");
    mLikes = GetComponentByName<TextField>("likes_text");
    mContentView = GetComponentByName<DisplayObject>("content_view");
    mShortcutView = GetComponentByName<DisplayObject>("shortcut_view");
    mShortcutTitle = GetComponentByName<TextField>("shortcut_title");
    OnSetData(pData);
}

void BrowserUserContentItemRenderer::OnSetData(const Value& data) {
    // The type of the data picks the view; data of neither type hides both.
    const Ref<BrowserShortcutItem> shortcut = As<BrowserShortcutItem>(data.asObject());
    const Ref<UserContentValueObject> content = data.asObjectOf<UserContentValueObject>();
    SetVisible(mShortcutView, static_cast<bool>(shortcut));
    SetVisible(mContentView, static_cast<bool>(content));
    if (shortcut && mShortcutTitle) {
        mShortcutTitle->setText(shortcut->pTitle);
    }
    if (!content) {
        // A cell that held a creation before must drop its picture here. Its texts keep their old
        // values, but the content view is already hidden.
        if (mPicture) {
            mPicture->Clean();
        }
        return;
    }
    // Players' texts are shown as they are, never read as markup.
    if (mName) {
        mName->setText(content->ContentName);
    }
    if (mOwner) {
        mOwner->setText(content->OwnerName);
    }
    if (mLikes) {
        // A creation without Stats shows 0. The cast drops the fraction, since to_string of the
        // double 12 would give 12.000000.
        const double likes = content->Stats ? content->Stats->GetValue(STAT_LIKES) : 0;
        mLikes->setText(std::to_string(static_cast<int64_t>(likes)));
    }
    if (mPicture) {
        mPicture->LoadContent(content);
    }
}

// The picture is fitted into its box from the box's corner; a picture of another shape, such as a robot's square
// one in the wide box, stands in the box's middle.
void BrowserUserContentItemRenderer::centrePicture(const Ref<DynamicImage>& picture) {
    // A negative forced size gives no box to centre in, so the picture stays where it is.
    if (!picture || picture->forceWidth() < 0 || picture->forceHeight() < 0) {
        return;
    }
    // The offset is added to the stored corner, not to the current position, so repeated loads in
    // one cell do not drift. A 170 by 170 picture in a 301 by 170 box moves right by trunc(65.5) =
    // 65 and down by 0.
    picture->setX(mPictureCorner.x + std::trunc((picture->forceWidth() - picture->width()) / 2));
    picture->setY(mPictureCorner.y + std::trunc((picture->forceHeight() - picture->height()) / 2));
    if (const Ref<UserContentValueObject> content = pData.asObjectOf<UserContentValueObject>()) {
        LogDebug("browser: the picture of creation {} shows", content->ContentId);
    }
}

void BrowserUserContentItemRenderer::OnInnerDispose() {
    if (mPicture) {
        // Names the same object and method as the add did, so that the signal can match the
        // listener.
        mPicture->loaded()->remove(Bind(this, &BrowserUserContentItemRenderer::centrePicture));
    }
}

void BrowserUserContentItemRenderer::OnClean() {
    if (mPicture) {
        mPicture->Clean();
    }
}

void BrowserFriendsItemRenderer::OnInnerComponentsCreated() {
    mName = GetComponentByName<TextField>("friend_name");
    mOnline = GetComponentByName<DisplayObject>("online_icon");
    mOffline = GetComponentByName<DisplayObject>("offline_icon");
    mFace = GetComponentByName("friend_snapshot");
    OnSetData(pData);
}

void BrowserFriendsItemRenderer::OnSetData(const Value& data) {
    const Ref<IFriend> profile = data.asObjectOf<IFriend>();
    if (mName) {
        mName->setText(profile ? profile->nameOrFallbackString() : std::string());
    }
    // Without a profile both icons are hidden; with one, the online state picks which of the two
    // shows.
    SetVisible(mOnline, profile && profile->online());
    SetVisible(mOffline, profile && !profile->online());
    if (const Ref<GameUserSnapshotDisplayer> face = As<GameUserSnapshotDisplayer>(mFace); face && profile) {
        face->ShowProfile(profile);
    }
}

}  // namespace tl
