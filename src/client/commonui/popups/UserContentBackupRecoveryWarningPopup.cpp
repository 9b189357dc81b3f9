#include "client/commonui/popups/UserContentBackupRecoveryWarningPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserContentBackupRecoveryWarningPopup::OpenWithQueue(const Ref<PopupQueueHandler>& /*queue*/,
                                                          const Callback<void(int32_t)>& /*callback*/) {
    NotBuiltYet("the question whether to restore an autosaved creation");
}

}  // namespace tl
