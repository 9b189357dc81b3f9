/*
 * Fills a collectible's cell from a history entry and the catalogue item it refers to.
 * OnInnerComponentsCreated looks up the parts and then runs OnSetData on pData, so data that
 * arrived before the parts existed still shows. Parts missing from the layout are skipped.
 */
#include "client/commonui/ui/browser/cells/BrowserCollectibleItemRenderer.h"

#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/game/CollectiblesHistoryValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BrowserCollectibleItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<LazyDynamicImage>("collectible_image");
    mName = GetComponentByName<TextField>("collectible_name");
    mAmount = GetComponentByName<TextField>("collectible_amount");
    OnSetData(pData);
}

void BrowserCollectibleItemRenderer::OnSetData(const Value& data) {
    const Ref<CollectiblesHistoryValueObject> held = data.asObjectOf<CollectiblesHistoryValueObject>();
    const Ref<CollectibleCatalogItemValueObject> item = held ? held->item() : nullptr;
    if (mPicture && item) {
        mPicture->Load(item->GetPreviewViewId());
    }
    if (mName) {
        mName->setText(item ? localize(item->Name) : std::string());
    }
    if (mAmount) {
        // Depends on the history entry alone, so an amount of 3 shows "x3" even when its catalogue
        // item is null.
        mAmount->setText(held ? "x" + std::to_string(held->amount()) : std::string());
    }
}

}  // namespace tl
