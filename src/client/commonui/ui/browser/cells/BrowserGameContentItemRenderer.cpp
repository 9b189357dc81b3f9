/*
 * Lets one tile displayer do the work of the cell: it is created on the cell's own layout, then
 * receives the data, the updates and the disposal.
 */
#include "client/commonui/ui/browser/cells/BrowserGameContentItemRenderer.h"

#include <utility>

#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

void BrowserGameContentItemRenderer::OnInnerComponentsCreated() {
    mTile = New<BrowserBaseGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    OnSetData(pData);
}

void BrowserGameContentItemRenderer::OnSetData(const Value& data) {
    // Data may come before the tile exists; OnInnerComponentsCreated passes pData on afterwards.
    if (mTile) {
        mTile->SetData(data.asObjectOf<BaseCatalogItemValueObject>());
    }
}

void BrowserGameContentItemRenderer::OnUpdate(double time, double deltaTime) {
    ItemRenderer::OnUpdate(time, deltaTime);
    if (mTile) {
        mTile->Update(time, deltaTime);
    }
}

void BrowserGameContentItemRenderer::OnInnerDispose() {
    if (mTile) {
        // mTile is already null while the tile disposes itself, so a call arriving meanwhile skips
        // it.
        std::exchange(mTile, nullptr)->Dispose();
    }
}

}  // namespace tl
