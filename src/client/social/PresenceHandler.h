#pragma once

#include "base/Ref.h"

namespace tl {

/// The client of the service platform's presence socket.
class PresenceHandler final : public virtual Object {
public:
    static const Ref<PresenceHandler>& getInstance();

    /// Connected, authenticated and no authentication running.
    bool IsConnectedAndAuthenticated() const;
    void disconnect(bool shouldReconnect);
    /// Cancels a pending retry and forbids further ones.
    void disableRetry();
};

}  // namespace tl
