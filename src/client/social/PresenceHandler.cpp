/*
 * Hands out the one shared presence object, created on the first request.
 */
#include "client/social/PresenceHandler.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<PresenceHandler>& PresenceHandler::getInstance() {
    // The Ref is allocated and never deleted, so the returned reference stays valid even during
    // static destruction at exit.
    static auto* instance = new Ref<PresenceHandler>(New<PresenceHandler>());
    return *instance;
}

bool PresenceHandler::IsConnectedAndAuthenticated() const {
    NotBuiltYet("presence client");
    return false;
}

void PresenceHandler::disconnect(bool) {
    NotBuiltYet("presence client");
}

void PresenceHandler::disableRetry() {
    NotBuiltYet("presence client");
}

}  // namespace tl
