/*
 * Fills the children of an existing layout container with one creation's data and builds no
 * display objects of its own. The constructor looks the children up once by name, SetData rewrites
 * them for each new content, and Update passes the frame time to the picture. A child that was not
 * found stays null and is skipped everywhere, which is also the state Dispose leaves behind.
 */
#include "client/commonui/browser/BrowserBaseUserContentDisplayer.h"

#include "base/Numbers.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* CARD_LIKES_STAT = "Likes";

}  // namespace

BrowserBaseUserContentDisplayer::BrowserBaseUserContentDisplayer(const Ref<DisplayObject>& view, bool showOwner)
    : mView(As<DisplayObjectContainer>(view)), mShowOwner(showOwner) {
    if (!mView) {
        return;
    }
    mPrefix = mView->name;
    // A container without the suffix keeps its whole name as the prefix: "card" looks for
    // "card_picture", and "card_view" does so too, after losing its last 5 characters.
    if (mPrefix.ends_with(VIEW_SUFFIX)) {
        mPrefix.resize(mPrefix.size() - std::string(VIEW_SUFFIX).size());
    }
    mPicture = part<LazyUserContentImage>("_picture");
    mName = part<TextField>("_name_text");
    mOwner = part<TextField>("_owner_text");
    mLikes = part<TextField>("_likes_text");
    if (mOwner) {
        mOwner->setVisible(mShowOwner);
    }
}

template <class T>
Ref<T> BrowserBaseUserContentDisplayer::part(const std::string& suffix) const {
    return mView ? As<T>(mView->getChildByName(mPrefix + suffix)) : nullptr;
}

void BrowserBaseUserContentDisplayer::SetData(const Ref<UserContentValueObject>& content) {
    mContent = content;
    if (mName) {
        mName->setText(content ? content->ContentName : std::string());
    }
    if (mOwner) {
        mOwner->setText(content ? content->OwnerName : std::string());
    }
    if (mLikes) {
        // Content without stats counts as 0 likes. Null content blanks both names but still writes
        // "0" here.
        const double likes = content && content->Stats ? content->Stats->GetValue(CARD_LIKES_STAT) : 0;
        mLikes->setText(std::to_string(ToInt32(likes)));
    }
    if (mPicture) {
        if (content) {
            mPicture->LoadContent(content);
        } else {
            mPicture->Clean();
        }
    }
}

void BrowserBaseUserContentDisplayer::Update(double time, double deltaTime) {
    if (mPicture) {
        mPicture->Update(time, deltaTime);
    }
}

void BrowserBaseUserContentDisplayer::Dispose() {
    // Clean has to come before the reference is dropped, since the picture cannot be reached from
    // here afterwards.
    if (mPicture) {
        mPicture->Clean();
    }
    mPicture = nullptr;
    mName = nullptr;
    mOwner = nullptr;
    mLikes = nullptr;
    mContent = nullptr;
    mView = nullptr;
}

}  // namespace tl
