/*
 * Fills one crystal row from its catalogue item. The parts are looked up when the layout is ready,
 * and OnSetData writes to those it has.
 */
#include "client/game/scenes/mining/popups/MiningPostRoundItemRenderer.h"

#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

MiningPostRoundItemRenderer::MiningPostRoundItemRenderer() {
    // The rows are read, not pressed.
    setClickSoundId({});
}

void MiningPostRoundItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<LazyDynamicImage>("crystal_image");
    mName = GetComponentByName<TextField>("crystal_name");
    mTokens = GetComponentByName<TextField>("crystal_tokens");
    // Comes after the lookups, since OnSetData passes over each part that is still null.
    RefreshData();
}

// Data that is not a crystal empties both texts. The name is a key for localize, while the tokens
// are shown as a plain number.
void MiningPostRoundItemRenderer::OnSetData(const Value& data) {
    const Ref<CollectibleCatalogItemValueObject> crystal = data.asObjectOf<CollectibleCatalogItemValueObject>();
    if (mPicture && crystal) {
        mPicture->Load(crystal->GetPreviewViewId());
    }
    if (mName) {
        mName->setText(crystal ? localize(crystal->Name) : std::string());
    }
    if (mTokens) {
        mTokens->setText(crystal ? std::to_string(crystal->MiningTokens) : std::string());
    }
}

}  // namespace tl
