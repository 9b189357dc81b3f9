/*
 * Shows an item's name in a tooltip whose text may be set before or after its layout exists.
 */
#include "client/game/components/worlditems/editor/EditorItemNameTooltip.h"

#include "plovettecustom/text/TextField.h"

namespace tl {

EditorItemNameTooltip::EditorItemNameTooltip(const Ref<Pivot3D>& node) : BaseTooltip(node) {
    canBeTouchable = false;
    mCheckLineOfSight = true;
}

void EditorItemNameTooltip::OnComponentsCreated() {
    BaseTooltip::OnComponentsCreated();
    touchable = false;
    setPivotX(forceWidth() / 2);
    mName = GetComponentByName<TextField>(ITEM_NAME);
    // Shows a name given before the text field existed; ShowText had only stored it.
    ShowText(mText);
}

void EditorItemNameTooltip::ShowText(const std::string& text) {
    mText = text;
    if (mName) {
        mName->setText(text);
    }
}

}  // namespace tl
