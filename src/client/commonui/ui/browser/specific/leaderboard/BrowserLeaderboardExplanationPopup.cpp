/*
 * Queues a text popup whose title and text are fixed in the class, so callers have nothing to
 * pass.
 */
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardExplanationPopup.h"

#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

void BrowserLeaderboardExplanationPopup::Open() {
    // The empty map suffices as parameters, because OnComponentsCreated replaces pParams before
    // the base class builds on it.
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BrowserLeaderboardExplanationPopup>(),
                                              ClassOf<BasePopupTransition>(), Value::MakeMap(),
                                              PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

void BrowserLeaderboardExplanationPopup::OnComponentsCreated() {
    // The texts are the popup's own, set before its entry reads them.
    pParams = ParamsFor(TEXT, TITLE, nullptr, POPUP_INFO, "");
    SimpleTextPopup::OnComponentsCreated();
}

}  // namespace tl
