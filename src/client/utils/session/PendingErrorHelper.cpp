/*
 * Both ways of showing the parked error take it out of the holder before opening anything, so a
 * parked error is shown at most once, either straight away or in its turn in a queue.
 */
#include <utility>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"

namespace tl {

bool PendingErrorHelper::ShowPendingError() {
    Ref<ServerError> error = std::exchange(pValue, nullptr);
    if (!error) {
        return false;
    }
    SimpleTextPopup::ShowError(error);
    return true;
}

void PendingErrorHelper::TryEnqueuePendingError(const Ref<PopupQueueHandler>& popupQueue) {
    Ref<ServerError> error = std::exchange(pValue, nullptr);
    if (error) {
        SimpleTextPopup::OpenWithQueue(error->locale, popupQueue, error->title, nullptr,
                                       SimpleTextPopup::POPUP_WARNING);
    }
}

}  // namespace tl
