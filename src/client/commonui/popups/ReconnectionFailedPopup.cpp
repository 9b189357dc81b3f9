#include "client/commonui/popups/ReconnectionFailedPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ReconnectionFailedPopup::OpenServerDown(const Callback<void(int32_t)>&) {
    NotBuiltYet("reconnection-failed notice");
}

void ReconnectionFailedPopup::OpenUnderMaintenance(const Callback<void(int32_t)>&) {
    NotBuiltYet("reconnection-failed notice");
}

void ReconnectionFailedPopup::RemoveOpen() {
    NotBuiltYet("reconnection-failed notice");
}

}  // namespace tl
