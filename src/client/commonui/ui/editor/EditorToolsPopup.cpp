#include "client/commonui/ui/editor/EditorToolsPopup.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"
#include "client/input/InputScheme.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"

namespace tl {

void EditorToolsPopup::OpenWith(const Callback<void(const Ref<Object>&)>& /*callback*/) {
    NotBuiltYet("the editors' tools grid");
}

void EditorToolsPopup::OnComponentsCreated() {}

void EditorToolsPopup::Enter() {}

Ref<EditorToolsPopupItemRenderer> EditorToolsPopup::GetToolItemRenderer(const std::string& /*catalogId*/) {
    return nullptr;
}

void EditorToolsPopup::OnUpdate(double /*time*/, double /*deltaTime*/) {}

void EditorToolsPopup::onCellTap(const Ref<ItemRenderer>& /*renderer*/) {}

void EditorToolsPopup::ProcessTool(const Ref<EditorToolCatalogItemValueObject>& /*tool*/) {}

void EditorToolsPopup::OnInnerDispose() {
    mInputScheme = nullptr;
    mEasyList = nullptr;
    mMediumList = nullptr;
    mVipList = nullptr;
}

}  // namespace tl
