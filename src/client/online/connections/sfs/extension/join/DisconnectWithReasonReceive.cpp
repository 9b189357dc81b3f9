/*
 * Turns the server's closing push into a local teardown, a popup and a callback that carries the
 * same reason code.
 */
#include "client/online/connections/sfs/extension/join/DisconnectWithReasonReceive.h"

#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void DisconnectWithReasonReceive::Apply(const std::string&, const WireObject& params) {
    // Holds a reference of its own, because dropping the connections may release this receiver
    // while it still runs.
    Ref<DisconnectWithReasonReceive> self(this);
    const int32_t reason = params.getInt(KEY_REASON);
    ConnectionController::GetInstance()->DisposeAll();
    ServerDisconnectionWithReasonPopup::OpenWith(reason);
    if (callback()) {
        ReceiverCallback notify = callback();
        notify(Value(reason));
    }
}

}  // namespace tl
