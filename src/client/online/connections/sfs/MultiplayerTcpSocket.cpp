/*
 * Fits the platform's TCP socket to the interface that the multiplayer client expects. Calls go
 * straight to the one socket made in the constructor; only the close notice changes its form on
 * the way back.
 */
#include "client/online/connections/sfs/MultiplayerTcpSocket.h"

#include "platform/net/TcpSocket.h"

namespace tl {

MultiplayerTcpSocket::MultiplayerTcpSocket() : mSocket(New<TcpSocket>()) {}

void MultiplayerTcpSocket::setHandlers(Handlers handlers) {
    TcpSocket::Handlers platformHandlers;
    platformHandlers.onConnected = handlers.onConnected;
    platformHandlers.onData = handlers.onData;
    Callback<void(const std::string&)> onClosed = handlers.onClosed;
    // Passes on the reason alone from the close record. The handler is captured by value because
    // the parameter ends with this function.
    platformHandlers.onClosed = Callback<void(const TcpClose&)>([onClosed](const TcpClose& close) {
        if (onClosed) {
            onClosed(close.reason);
        }
    });
    mSocket->setHandlers(std::move(platformHandlers));
}

void MultiplayerTcpSocket::Connect(const std::string& host, uint16_t port) {
    mSocket->Connect(host, port);
}

bool MultiplayerTcpSocket::Send(std::span<const uint8_t> bytes) {
    return mSocket->Send(bytes);
}

void MultiplayerTcpSocket::Close() {
    mSocket->Close();
}

bool MultiplayerTcpSocket::isConnected() const {
    return mSocket->isConnected();
}

}  // namespace tl
