/*
 * Shows a photo under every purchasable filter and returns the one the player picks. The photo,
 * the current filter's id and the callback come in through the popup parameters; entering unpacks
 * them and builds one choice object per filter, which the list hands to its cells. A tap reads the
 * choice back from the cell, filters the full photo and calls the callback. The popup owns the
 * preview textures and disposes them when it is disposed itself.
 */
#include "client/commonui/camera/PictureFilterEffectsPopup.h"

#include <utility>

#include "client/commonui/camera/PictureFilterItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

PictureFilterEffectsPopup::PictureFilterEffectsPopup() {
    // Registered during construction, so the alias is known before any layout component is
    // created.
    RegisterAliasClass(PictureFilterItemRenderer::ALIAS, ClassOf<Object>::Of<PictureFilterItemRenderer>());
}

void PictureFilterEffectsPopup::OpenWith(const Ref<Bitmap>& picture, int32_t filterId, const ChosenCallback& callback) {
    Value params = Value::MakeMap();
    params.set(PARAM_PICTURE, Value(Ref<Object>(picture)));
    params.set(PARAM_FILTER_ID, filterId);
    params.set(PARAM_CALLBACK,
               PopupCallbackHolder<void(Ref<Bitmap>, Ref<PhotoFilterCatalogItemValueObject>)>::Wrap(callback));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<PictureFilterEffectsPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), params,
                                              PopupManager::TOP_LAYER);
}

std::vector<std::string> PictureFilterEffectsPopup::dynamicDependencies() const {
    return {PictureFilterItemRenderer::LAYOUT};
}

void PictureFilterEffectsPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("filters_item_list");
    if (mList) {
        mList->setOnItemClick(Bind(this, &PictureFilterEffectsPopup::onFilterTapped));
    }
    if (Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &PictureFilterEffectsPopup::onClose));
    }
}

// The parameters are read before fillChoices, which needs the photo for the previews and the
// filter id for the selection mark.
void PictureFilterEffectsPopup::Enter() {
    mPicture = pParams.get(PARAM_PICTURE).asObjectOf<Bitmap>();
    mFilterId = pParams.get(PARAM_FILTER_ID).asInt();
    mCallback = PopupCallbackHolder<void(Ref<Bitmap>, Ref<PhotoFilterCatalogItemValueObject>)>::Unwrap(
        pParams.get(PARAM_CALLBACK));
    fillChoices();
}

void PictureFilterEffectsPopup::fillChoices() {
    if (!mPicture || !mList) {
        return;
    }
    // Each filter's effect runs once here for its preview, so it works on a reduced copy; the full
    // photo is filtered only for the one picked.
    const Ref<Bitmap> small = Utils::GetReducedSnapshot(mPicture);
    Value items = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& item : CatalogsModel::pPhotoFiltersCatalog->GetPurchasableItems()) {
        // Catalogue items of another type are skipped, as they have no effect to apply.
        const Ref<PhotoFilterCatalogItemValueObject> filter = As<PhotoFilterCatalogItemValueObject>(item);
        if (!filter) {
            continue;
        }
        const Ref<PictureFilterChoice> choice = New<PictureFilterChoice>();
        choice->pFilter = filter;
        choice->pPreview = Texture::fromBitmapData(filter->ApplyEffect(*small));
        // A VIP filter is one whose buy rules the player does not meet.
        choice->pLocked = filter->IsVip() && !filter->BuyRules()->Validate();
        // An id that matches none of the offered filters leaves every cell unmarked.
        choice->pSelected = filter->UniqueId == mFilterId;
        // The choice is kept here as well as in the list's data, so that OnInnerDispose can reach
        // its texture without going through the cells.
        mChoices.push_back(choice);
        items.push(Value(Ref<Object>(choice)));
    }
    mList->FillWithData(items);
}

void PictureFilterEffectsPopup::onFilterTapped(const Ref<ItemRenderer>& cell) {
    const Ref<PictureFilterChoice> choice = cell ? cell->pData.asObjectOf<PictureFilterChoice>() : nullptr;
    // A tap on a locked filter does nothing and leaves the popup open.
    if (!choice || choice->pLocked || !mPicture) {
        return;
    }
    // The callback is taken out before it is called, so a second tap while the popup closes hands
    // nothing back.
    if (ChosenCallback callback = std::exchange(mCallback, nullptr)) {
        callback(choice->pFilter->ApplyEffect(*mPicture), choice->pFilter);
    }
    CloseMe();
}

void PictureFilterEffectsPopup::onClose(const Ref<BaseButton>& /*button*/) {
    // Closing this way leaves the callback uncalled, so the opener hears only of a pick.
    CloseMe();
}

void PictureFilterEffectsPopup::OnInnerDispose() {
    // The previews were created by fillChoices for this popup alone, and are disposed explicitly
    // before the last references to their choices are dropped.
    for (const Ref<PictureFilterChoice>& choice : mChoices) {
        if (choice->pPreview) {
            choice->pPreview->dispose();
        }
    }
    mChoices.clear();
    mList = nullptr;
    mCallback = nullptr;
    mPicture = nullptr;
}

}  // namespace tl
