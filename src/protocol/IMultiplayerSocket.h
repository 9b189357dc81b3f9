#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/Callback.h"

namespace tl {

/// What the multiplayer client needs of a TCP socket. The client's platform layer provides one over its own
/// socket, so that the protocol depends on no platform.
///
/// `onConnected` runs once the connection is open; `onData` with each piece of bytes in order; `onClosed` once
/// when the connection could not be made or ended without `Close`. After `Close` nothing more is called.
class IMultiplayerSocket : public virtual Object {
public:
    struct Handlers {
        Callback<void()> onConnected;
        Callback<void(std::span<const uint8_t>)> onData;
        Callback<void(const std::string&)> onClosed;
    };

    virtual void setHandlers(Handlers handlers) = 0;
    virtual void Connect(const std::string& host, uint16_t port) = 0;
    /// False when the bytes cannot be queued (not connected, or the peer reads too slowly).
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
    virtual void Close() = 0;
    virtual bool isConnected() const = 0;
};

}  // namespace tl
