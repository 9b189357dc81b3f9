/*
 * Each operation reports through `NotBuiltYet`, and the two lookups follow that with null. Callers
 * therefore have to test the returned connection before they use it, just as they would for a game
 * mode without a connection.
 */
#include "client/online/connection/SFSConnection.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SFSConnection::SendExchange(const std::string& command, const Callback<void(const Value&)>& onSuccess,
                                 const Callback<void(const Ref<ServerError>&)>& onError, const Value& parameter) {
    NotBuiltYet("multiplayer connections");
}

void SFSConnection::SendOnly(const std::string& command, const Value& parameter) {
    NotBuiltYet("multiplayer connections");
}

Ref<SFSConnection> SFSConnection::getGameConnection(int32_t gameMode) {
    NotBuiltYet("multiplayer connections");
    return nullptr;
}

Ref<SFSConnection> SFSConnection::activeGameConnection() {
    NotBuiltYet("multiplayer connections");
    return nullptr;
}

}  // namespace tl
