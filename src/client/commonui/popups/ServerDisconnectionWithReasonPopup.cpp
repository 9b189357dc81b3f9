#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ServerDisconnectionWithReasonPopup::OpenWith(int32_t) {
    NotBuiltYet("disconnection notice");
}

}  // namespace tl
