#pragma once

#include <cstdint>

namespace tl {

/// The notice of a disconnection with the server's reason code; the idle notice holds the reconnection lock
/// while it is open.
class ServerDisconnectionWithReasonPopup final {
public:
    static void OpenWith(int32_t reason);
};

}  // namespace tl
