/*
 * Queues a warning with a fixed title and text, leaving the building of its params to the
 * inherited ParamsFor.
 */
#include "client/commonui/popups/XpGiftNotAvailableWarningPopup.h"

#include "client/managers/popups/PopupManager.h"

namespace tl {

void XpGiftNotAvailableWarningPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<XpGiftNotAvailableWarningPopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(TEXT, TITLE, nullptr, POPUP_WARNING, ""), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

}  // namespace tl
