#pragma once

#include <cstdint>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// The notice that the server ended the connection, with its reason. The idle notice holds the reconnection lock
/// while it is open and lets the reconnection run when it goes; every other reason leads to the login scene.
class ServerDisconnectionWithReasonPopup final : public SimpleTextPopup {
public:
    static constexpr const char* PARAM_TRY_TO_RECONNECT = "TryToReconnect";
    /// The reconnection lock bit that the idle notice holds.
    static constexpr int32_t RECONNECTION_LOCK = 2;

    /// Opens a new notice on every call, on the critical layer.
    static void OpenWith(int32_t reason);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void releaseReconnectionLock();

    bool mTryToReconnect = false;
    bool mHoldsLock = false;
};

}  // namespace tl
