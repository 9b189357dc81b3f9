/*
 * Runs the handshake that brings a player into a game room, keeping at most one in the member at a
 * time. ConnectToBattle stops the previous handshake, stores the caller's success callback before
 * executing the new one, then registers the player variables receiver.
 */
#include "client/online/connections/sfs/SFSGameConnection.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/smartfox/SmartfoxGameServerConnection.h"

namespace tl {

SFSGameConnection::SFSGameConnection(int32_t gameMode) : mGameMode(gameMode) {}

void SFSGameConnection::ConnectToBattle(const Ref<GameInstanceAggregate>& aggregate, int32_t behaviour,
                                        const Callback<void()>& success,
                                        const Callback<void(const Ref<ServerError>&)>& error) {
    if (mHandshake) {
        mHandshake->Stop();
    }
    mHandshake = New<SmartfoxGameServerConnection>(Ref<SFSGameConnection>(this),
                                                   Bind(this, &SFSGameConnection::OnNewConnectionSuccess), error,
                                                   aggregate, behaviour);
    setConnectionCallback(success);
    // The local reference keeps the handshake alive if Execute leads to DisposeConnection, which
    // empties the member.
    Ref<SmartfoxGameServerConnection> handshake = mHandshake;
    handshake->Execute();
    RegisterGameEventReceive(SFSCommand::PLAYER_VARIABLES);
}

void SFSGameConnection::DisposeConnection() {
    SFSConnection::DisposeConnection();
    // The member is emptied before Stop, so a nested disposal finds no handshake to stop again.
    if (Ref<SmartfoxGameServerConnection> handshake = std::exchange(mHandshake, nullptr)) {
        handshake->Stop();
    }
    RemoveConnectionCallback();
}

}  // namespace tl
