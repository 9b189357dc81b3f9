#pragma once

namespace tl {

/// A socket that the wait between frames watches beside the HTTP client's own, and what it waits there for.
struct SocketWait {
    int descriptor = -1;
    bool forReading = false;
    bool forWriting = false;
};

}  // namespace tl
