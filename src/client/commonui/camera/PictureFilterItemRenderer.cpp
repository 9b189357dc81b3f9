/*
 * Draws one filter choice in a cell, taking the preview, name, lock and selection mark from the
 * cell's data; without a choice the cell is left blank.
 */
#include "client/commonui/camera/PictureFilterItemRenderer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

void PictureFilterItemRenderer::OnInnerComponentsCreated() {
    mPreview = GetComponentByName<DynamicImage>("filter_preview");
    mName = GetComponentByName<TextField>("filter_name");
    mLock = GetComponentByName<DisplayObject>("filter_lock");
    mSelection = GetComponentByName<DisplayObject>("filter_selected");
    // OnSetData skips components that do not exist yet, so data set before this point is applied
    // again now that they do.
    OnSetData(pData);
}

void PictureFilterItemRenderer::OnSetData(const Value& data) {
    const Ref<PictureFilterChoice> choice = data.asObjectOf<PictureFilterChoice>();
    if (mPreview) {
        // The layout forces the image's box, which the preview is scaled to fill.
        mPreview->setTexture(choice ? choice->pPreview : nullptr);
        // Visibility is written for both outcomes, so a cell given new data keeps nothing of its
        // former choice.
        mPreview->setVisible(choice && choice->pPreview);
    }
    if (mName) {
        mName->setText(choice && choice->pFilter ? localize(choice->pFilter->Name) : std::string());
    }
    if (mLock) {
        mLock->setVisible(choice && choice->pLocked);
    }
    if (mSelection) {
        mSelection->setVisible(choice && choice->pSelected);
    }
}

}  // namespace tl
