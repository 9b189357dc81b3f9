/*
 * Feeds a list of popup requests to PopupManager one at a time. ShowNext hands over the first
 * request and subscribes to the manager's exit signal; each exit that leaves the manager free
 * calls ShowNext again. The call that finds the list empty unsubscribes and drops the list, which
 * ends the handler for good.
 */
#include "client/managers/popups/PopupQueueHandler.h"

#include "base/Log.h"

#include "client/managers/popups/EnqueuedPopup.h"
#include "client/managers/popups/PopupManager.h"

namespace tl {

PopupQueueHandler::PopupQueueHandler() : mQueue(std::vector<Ref<EnqueuedPopup>>()) {}

void PopupQueueHandler::AddPopup(const ClassOf<BasePopup>& popupClass,
                                 const ClassOf<BasePopupTransition>& transitionClass, const Value& params,
                                 int32_t layer, int32_t dock) {
    if (mQueue) {
        mQueue->push_back(New<EnqueuedPopup>(popupClass, transitionClass, params, layer, dock));
    }
}

void PopupQueueHandler::ShowNext() {
    if (!mQueue) {
        return;
    }
    if (mQueue->empty()) {
        StopListening();
        mQueue.reset();
        LogInfo("popups: a queue has shown all that it held");
        return;
    }
    Ref<EnqueuedPopup> next = mQueue->front();
    // The request leaves the queue before the manager sees it, so a nested ShowNext would take the
    // following one.
    mQueue->erase(mQueue->begin());
    const Ref<PopupManager>& manager = PopupManager::GetInstance();
    manager->EnqueuePopupWithClass(next);
    // One subscription serves the whole chain.
    if (!mListening) {
        mListening = true;
        manager->pPopupExited->add(Bind(this, &PopupQueueHandler::OnPopupExited));
    }
}

// The next popup waits until no popup at all is on screen or requested, not only this handler's own.
void PopupQueueHandler::OnPopupExited() {
    if (PopupManager::GetInstance()->IsAvailable()) {
        // Holds a reference while ShowNext may end the handler and detach it from the signal.
        Ref<PopupQueueHandler> self(this);
        ShowNext();
    }
}

void PopupQueueHandler::StopListening() {
    if (mListening) {
        mListening = false;
        PopupManager::GetInstance()->pPopupExited->remove(Bind(this, &PopupQueueHandler::OnPopupExited));
    }
}

void PopupQueueHandler::Dispose() {
    StopListening();
    mQueue.reset();
}

}  // namespace tl
