/*
 * Fills the two kinds of cell used in purchase confirmations, skins and bundle entries. Both look
 * up their parts once the layout exists and then run OnSetData on pData, which covers data that
 * came earlier. Each OnSetData resets the marks and the picture, so a reused cell keeps nothing of
 * its former item.
 */
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"

#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Lets callers pass parts that the layout may lack.
void SetPartVisible(const Ref<DisplayObject>& object, bool value) {
    if (object) {
        object->setVisible(value);
    }
}

}  // namespace

void BrowserSkinItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<LazyDynamicImage>("skin_image");
    mSelected = GetComponentByName<DisplayObject>("skin_selected");
    mLock = GetComponentByName<DisplayObject>("skin_lock");
    mOwned = GetComponentByName<DisplayObject>("skin_owned");
    OnSetData(pData);
}

void BrowserSkinItemRenderer::OnSetData(const Value& data) {
    const Ref<BaseCatalogItemValueObject> skin = data.asObjectOf<BaseCatalogItemValueObject>();
    // The selection belongs to the former skin, so whoever sets new data must call Select again
    // for the chosen one.
    mIsSelected = false;
    SetPartVisible(mSelected, false);
    SetPartVisible(mLock, skin && skin->IsLevelLocked());
    SetPartVisible(mOwned, skin && GameModels::PlayerOwns(skin->Id));
    if (mPicture) {
        // Cleaned before loading, so that the old picture is gone even when there is no new skin
        // to load.
        mPicture->Clean();
        if (skin) {
            mPicture->Load(skin->GetPreviewViewId());
        }
    }
}

// Holds until the next OnSetData, which clears it.
void BrowserSkinItemRenderer::Select(bool value) {
    mIsSelected = value;
    SetPartVisible(mSelected, value);
}

void BrowserBundleItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<LazyDynamicImage>("bundle_entry_image");
    pItemName = GetComponentByName<TextField>("bundle_entry_name");
    mOwned = GetComponentByName<DisplayObject>("bundle_entry_owned");
    OnSetData(pData);
}

void BrowserBundleItemRenderer::OnSetData(const Value& data) {
    const Ref<BundleCatalogItemEntry> entry = data.asObjectOf<BundleCatalogItemEntry>();
    // An entry without an item is treated like no entry: empty name, no tick, no picture.
    const Ref<BaseCatalogItemValueObject> item = entry ? entry->entity : nullptr;
    if (pItemName) {
        pItemName->setText(item ? localize(item->Name) : std::string());
    }
    SetPartVisible(mOwned, item && GameModels::PlayerOwns(item->Id));
    if (mPicture) {
        mPicture->Clean();
        // The bundle grants its entries at any level, so a level lock's silhouette would say what is not so.
        if (item) {
            mPicture->Load(item->GetRawPreviewViewId());
        }
    }
}

}  // namespace tl
