#include "client/commonui/ui/editor/EditorToolDescriptionPopup.h"

#include "base/NotBuiltYet.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void EditorToolDescriptionPopup::OpenWith(const Ref<Object>& /*tool*/) {
    NotBuiltYet("the editors' tool description");
}

void EditorToolDescriptionPopup::OnComponentsCreated() {}

void EditorToolDescriptionPopup::Enter() {}

void EditorToolDescriptionPopup::OnUpdate(double /*time*/, double /*deltaTime*/) {}

void EditorToolDescriptionPopup::onPreview(const Ref<BaseButton>& /*button*/) {}

void EditorToolDescriptionPopup::OnInnerDispose() {
    mTool = nullptr;
}

}  // namespace tl
