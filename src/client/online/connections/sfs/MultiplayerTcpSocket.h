#pragma once

#include "protocol/IMultiplayerSocket.h"

namespace tl {

class TcpSocket;

/// The multiplayer client's socket over the platform's TCP socket.
class MultiplayerTcpSocket final : public IMultiplayerSocket {
public:
    MultiplayerTcpSocket();

    void setHandlers(Handlers handlers) override;
    void Connect(const std::string& host, uint16_t port) override;
    bool Send(std::span<const uint8_t> bytes) override;
    void Close() override;
    bool isConnected() const override;

private:
    Ref<TcpSocket> mSocket;
};

}  // namespace tl
