#include "client/social/presence/CommunicationCentral.h"

#include "base/Log.h"
#include "client/social/presence/PresenceInboxHandler.h"
#include "platform/net/TcpSocket.h"

namespace tl {
namespace {

constexpr const char* ENVELOPE_TYPE = "t";
constexpr const char* ENVELOPE_CONTENT = "c";

}  // namespace

CommunicationCentral::CommunicationCentral(Ref<PresenceInboxHandler> inbox) : mInbox(std::move(inbox)) {}

void CommunicationCentral::connect(const std::string& address) {
    closeSocket();
    mReader = WireFrameReader();
    mReconnectionEnabled = true;
    const size_t colon = address.rfind(':');
    const std::string host = colon == std::string::npos ? address : address.substr(0, colon);
    const int port = colon == std::string::npos ? 0 : std::atoi(address.c_str() + colon + 1);
    mSocket = New<TcpSocket>();
    Weak<CommunicationCentral> weak{Ref<CommunicationCentral>(this)};
    mSocket->setHandlers({Callback<void()>([weak] {
                              if (Ref<CommunicationCentral> self = weak.lock()) {
                                  self->onConnected();
                              }
                          }),
                          Callback<void(std::span<const uint8_t>)>([weak](std::span<const uint8_t> bytes) {
                              if (Ref<CommunicationCentral> self = weak.lock()) {
                                  self->onData(bytes);
                              }
                          }),
                          Callback<void(const TcpClose&)>([weak](const TcpClose&) {
                              if (Ref<CommunicationCentral> self = weak.lock()) {
                                  self->onClosed();
                              }
                          })});
    mSocket->Connect(host, static_cast<uint16_t>(port));
}

void CommunicationCentral::disconnect(bool shouldReconnect) {
    if (!mSocket) {
        return;
    }
    closeSocket();
    report(CONNECTION_CLOSED, shouldReconnect);
}

bool CommunicationCentral::connected() const {
    return mSocket && mSocket->isConnected();
}

void CommunicationCentral::sendMessage(const ProtoMessageEnvelop& message) {
    if (!connected()) {
        return;
    }
    WireObject envelope;
    envelope.putInt(ENVELOPE_TYPE, message.type);
    envelope.putObject(ENVELOPE_CONTENT, message.content);
    const Bytes frame = EncodeWireFrame(WireMessageKind::Extension, envelope);
    mSocket->Send(frame);
}

void CommunicationCentral::addInboundMap(int32_t type, const Handler& handler) {
    mHandlers[type] = handler;
}

void CommunicationCentral::removeInboundMap(int32_t type) {
    mHandlers.erase(type);
}

void CommunicationCentral::onConnected() {
    report(CONNECTION_OPEN, false);
}

void CommunicationCentral::onData(std::span<const uint8_t> bytes) {
    Ref<CommunicationCentral> self(this);
    mReader.append(bytes);
    WireMessage message;
    while (mSocket) {
        const WireFrameReader::Status status = mReader.next(message);
        if (status == WireFrameReader::Status::NeedMore) {
            return;
        }
        if (status == WireFrameReader::Status::Malformed || message.kind != WireMessageKind::Extension) {
            LogWarn("presence: closing the connection after a bad frame: {}", mReader.error());
            closeSocket();
            report(CONNECTION_LOST, mReconnectionEnabled);
            return;
        }
        const ProtoMessageEnvelop envelope{message.body.getInt(ENVELOPE_TYPE),
                                           message.body.getObject(ENVELOPE_CONTENT)};
        if (envelope.type == SERVER_DISCONNECT) {
            closeSocket();
            report(CONNECTION_ENDED_BY_SERVER, false);
            return;
        }
        deliver(envelope);
    }
}

void CommunicationCentral::onClosed() {
    closeSocket();
    report(CONNECTION_LOST, mReconnectionEnabled);
}

void CommunicationCentral::closeSocket() {
    // The socket may be calling us: it is released when this call is over, not inside its own call.
    const Ref<TcpSocket> socket = std::move(mSocket);
    mSocket = nullptr;
    if (socket) {
        socket->Dispose();
    }
}

void CommunicationCentral::report(int32_t type, bool shouldReconnect) {
    ProtoMessageEnvelop event{type, {}};
    event.content.putBool("shouldReconnect", shouldReconnect);
    deliver(event);
}

void CommunicationCentral::deliver(const ProtoMessageEnvelop& message) {
    const auto found = mHandlers.find(message.type);
    if (found != mHandlers.end()) {
        const Handler handler = found->second;
        handler(message);
    } else if (mInbox) {
        mInbox->onInbound(message);
    }
}

}  // namespace tl
