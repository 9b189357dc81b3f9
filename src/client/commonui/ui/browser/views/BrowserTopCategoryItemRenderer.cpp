/*
 * Draws one category tab from the category given to it and keeps it flattened while nothing
 * changes. OnSetData loads the pictures, and the load callbacks freeze the tab once both are in;
 * setSelected lifts the freeze, changes the look and freezes again. Only the friends tab listens
 * to the social model, and its badge follows the number of pending requests.
 */
#include "client/commonui/ui/browser/views/BrowserTopCategoryItemRenderer.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserTopCategoryItemRenderer::BrowserTopCategoryItemRenderer() {
    mScaleWhenDown = 1;
}

void BrowserTopCategoryItemRenderer::OnInnerComponentsCreated() {
    mSelectedBack = GetComponentByName<Scale9Image>("selected_back");
    mIcon = GetComponentByName<DynamicImage>("icon");
    mSubIcon = GetComponentByName<DynamicImage>("sub_icon");
    mLabel = GetComponentByName<TextField>("label");
    mBadge = GetComponentByName<NotificationIcon>("notification_icon");
    for (const Ref<DynamicImage>& image : {mIcon, mSubIcon}) {
        if (image) {
            image->listener = Ref<IDynamicUIComponentListener>(this);
        }
    }
    setNotificationIcon(false);
    setSelected(false);
    // Data may have been set before the components existed, so it is applied again now that they
    // do.
    OnSetData(pData);
}

void BrowserTopCategoryItemRenderer::OnSetData(const Value& data) {
    setNotificationIcon(false);
    pCategoryItem = data.asObjectOf<CategoryCatalogItemValueObject>();
    // Ends the listening for the previous category first, since the same cell can go from the
    // friends tab to another one.
    listenToFriends(false);
    if (!pCategoryItem) {
        for (const Ref<DynamicImage>& image : {mIcon, mSubIcon}) {
            if (image) {
                image->Clean();
            }
        }
        if (mLabel) {
            mLabel->setVisible(false);
        }
        setSelected(false);
        touchable = false;
        return;
    }
    if (mIcon && !pCategoryItem->ViewId().empty()) {
        mIcon->Load(pCategoryItem->ViewId());
    }
    if (mSubIcon) {
        // Cleared even when the new category has no sub-icon, or the one of the previous category
        // would stay.
        mSubIcon->Clean();
        if (!pCategoryItem->SubViewId.empty()) {
            mSubIcon->Load(pCategoryItem->SubViewId);
        }
    }
    touchable = true;
    if (mLabel) {
        mLabel->setVisible(true);
        mLabel->setText(localize(pCategoryItem->Name));
    }
    if (pCategoryItem->Id == FRIENDS_TAB) {
        listenToFriends(true);
        updateBadge();
    }
}

void BrowserTopCategoryItemRenderer::listenToFriends(bool value) {
    // mListening keeps the handler from being added twice or removed without having been added.
    // Without a social model the flag stays as it is, so a later call can still subscribe.
    if (value == mListening || !GameModels::pSocialModel) {
        return;
    }
    mListening = value;
    const Ref<CustomSignal<>>& signal = GameModels::pSocialModel->pFriendsChangedSignal;
    if (value) {
        signal->add(Bind(this, &BrowserTopCategoryItemRenderer::onFriendsChanged));
    } else {
        signal->remove(Bind(this, &BrowserTopCategoryItemRenderer::onFriendsChanged));
    }
}

void BrowserTopCategoryItemRenderer::onFriendsChanged() {
    updateBadge();
}

void BrowserTopCategoryItemRenderer::updateBadge() {
    // Hidden first, so an empty request list or an absent model leaves no old count on show.
    setNotificationIcon(false);
    if (!GameModels::pSocialModel || GameModels::pSocialModel->pOthersRequests.empty()) {
        return;
    }
    setNotificationIcon(true);
    if (mBadge) {
        mBadge->setText(std::to_string(GameModels::pSocialModel->pOthersRequests.size()));
    }
}

void BrowserTopCategoryItemRenderer::setNotificationIcon(bool value) {
    if (mBadge) {
        mBadge->setVisible(value);
    }
}

void BrowserTopCategoryItemRenderer::setSelected(bool value) {
    mSelected = value;
    // The tab may be flattened already; it has to be released before the backing changes, or the
    // change might not be seen.
    unfreeze();
    if (mSelectedBack) {
        mSelectedBack->setVisible(value);
    }
    freezeWhenReady();
}

void BrowserTopCategoryItemRenderer::onLoadComplete(const Ref<DisplayObject>& /*component*/) {
    freezeWhenReady();
}

void BrowserTopCategoryItemRenderer::freezeWhenReady() {
    if (!pCategoryItem) {
        return;
    }
    // A picture without an id counts as ready, as nothing will load for it. One with an id but no
    // image component never does, and the tab then stays unfrozen.
    const bool iconReady = pCategoryItem->ViewId().empty() || (mIcon && mIcon->hasLoaded());
    const bool subIconReady = pCategoryItem->SubViewId.empty() || (mSubIcon && mSubIcon->hasLoaded());
    if (iconReady && subIconReady) {
        FreezeExternally();
    }
}

void BrowserTopCategoryItemRenderer::OnInnerDispose() {
    listenToFriends(false);
    for (const Ref<DynamicImage>& image : {mIcon, mSubIcon}) {
        if (image) {
            // The images hold this tab as their listener, so the link is cut for loads that end
            // after disposal.
            image->listener = nullptr;
        }
    }
    pCategoryItem = nullptr;
}

}  // namespace tl
