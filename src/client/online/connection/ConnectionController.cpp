/*
 * Hands out the one controller that the process shares.
 */
#include "client/online/connection/ConnectionController.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<ConnectionController>& ConnectionController::GetInstance() {
    // The reference lives on the heap and is never deleted, so it stays usable while other statics
    // are destroyed at exit. A local static is initialised once, even when threads race.
    static auto* instance = new Ref<ConnectionController>(New<ConnectionController>());
    return *instance;
}

void ConnectionController::DeactivateTemporary(int32_t reason) {
    NotBuiltYet("server connections");
}

void ConnectionController::Reactivate(int32_t reason) {
    NotBuiltYet("server connections");
}

void ConnectionController::DisposeAll() {
    NotBuiltYet("server connections");
}

void ConnectionController::DisposeGameConnection(int32_t gameMode) {
    NotBuiltYet("server connections");
}

}  // namespace tl
