#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Callback.h"
#include "protocol/WireFrame.h"

namespace tl {

class PresenceInboxHandler;
class TcpSocket;

/// One message of the presence socket: its type and its content object.
struct ProtoMessageEnvelop {
    int32_t type = 0;
    WireObject content;
};

/// The socket client of the presence service. Each frame is an extension frame holding {"t": type, "c":
/// content}. Besides the server's messages it reports its own events as messages: 513 when the connection is
/// open, and when it is closed 510 (the connection was lost), 511 (the server ended it) or 512 (it was asked to),
/// each with "shouldReconnect".
class CommunicationCentral final : public virtual Object {
public:
    static constexpr int32_t CONNECTION_OPEN = 513;
    static constexpr int32_t CONNECTION_LOST = 510;
    static constexpr int32_t CONNECTION_ENDED_BY_SERVER = 511;
    static constexpr int32_t CONNECTION_CLOSED = 512;
    static constexpr int32_t SERVER_DISCONNECT = 12;

    using Handler = Callback<void(const ProtoMessageEnvelop&)>;

    explicit CommunicationCentral(Ref<PresenceInboxHandler> inbox);

    /// Opens the connection to "host:port".
    void connect(const std::string& address);
    /// Closes it and reports 512 with the flag.
    void disconnect(bool shouldReconnect);
    bool connected() const;
    void sendMessage(const ProtoMessageEnvelop& message);
    void addInboundMap(int32_t type, const Handler& handler);
    void removeInboundMap(int32_t type);
    /// Later losses of the connection are reported without "shouldReconnect".
    void disableReconnection() { mReconnectionEnabled = false; }

private:
    void onConnected();
    void onData(std::span<const uint8_t> bytes);
    void onClosed();
    void closeSocket();
    void report(int32_t type, bool shouldReconnect);
    void deliver(const ProtoMessageEnvelop& message);

    Ref<PresenceInboxHandler> mInbox;
    Ref<TcpSocket> mSocket;
    WireFrameReader mReader;
    std::map<int32_t, Handler> mHandlers;
    bool mReconnectionEnabled = true;
};

}  // namespace tl
