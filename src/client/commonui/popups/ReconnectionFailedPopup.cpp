/*
 * Opens one of two reconnection questions through a shared path that first checks whether a popup
 * of this class is active.
 */
#include "client/commonui/popups/ReconnectionFailedPopup.h"

#include "client/managers/popups/PopupManager.h"

namespace tl {

void ReconnectionFailedPopup::OpenServerDown(const Answered& callback, int32_t style) {
    OpenOnce("KT_SERVER_DOWN_POPUP_TEXT", "KT_SERVER_DOWN_POPUP_TITLE", callback, style);
}

void ReconnectionFailedPopup::OpenUnderMaintenance(const Answered& callback, int32_t style) {
    OpenOnce("KT_SERVERS_UP_TEXT", "KT_SERVERS_UP_TITLE", callback, style);
}

void ReconnectionFailedPopup::OpenOnce(const char* message, const char* title, const Answered& callback,
                                       int32_t style) {
    const Ref<PopupManager>& manager = PopupManager::GetInstance();
    const ClassOf<BasePopup> popupClass = ClassOf<BasePopup>::Of<ReconnectionFailedPopup>();
    std::vector<Ref<BasePopup>> open;
    // The check goes by class and not by wording, so a maintenance question is dropped while a
    // server-down one is open. The callback of the dropped request is not passed on to the open
    // popup.
    if (!manager->GetActiveByClass(popupClass, &open).empty()) {
        return;
    }
    manager->EnqueuePopup(popupClass, ClassOf<BasePopupTransition>(), ParamsFor(message, false, title, callback, style),
                          PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void ReconnectionFailedPopup::RemoveOpen() {
    PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<ReconnectionFailedPopup>());
}

}  // namespace tl
