#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"

#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"

namespace tl {

Ref<EditorToolCatalogItemValueObject> EditorToolsPopupItemRenderer::tool() const {
    return pData.asObjectOf<EditorToolCatalogItemValueObject>();
}

void EditorToolsPopupItemRenderer::OnInnerComponentsCreated() {}

void EditorToolsPopupItemRenderer::OnSetData(const Value& /*data*/) {}

}  // namespace tl
