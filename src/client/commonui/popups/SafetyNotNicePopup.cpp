/*
 * Queues a text popup of its own class with a fixed title and text, in the info style and without
 * a callback.
 */
#include "client/commonui/popups/SafetyNotNicePopup.h"

#include "client/managers/popups/PopupManager.h"

namespace tl {

void SafetyNotNicePopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<SafetyNotNicePopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(TEXT, TITLE, nullptr, POPUP_INFO, ""), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

}  // namespace tl
