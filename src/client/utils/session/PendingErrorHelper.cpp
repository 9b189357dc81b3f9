#include "base/NotBuiltYet.h"
#include "client/utils/session/SessionHelpers.h"

namespace tl {

bool PendingErrorHelper::ShowPendingError() {
    NotBuiltYet("server errors");
    return false;
}

void PendingErrorHelper::TryEnqueuePendingError(const Ref<PopupQueueHandler>&) {
    NotBuiltYet("server errors");
}

}  // namespace tl
