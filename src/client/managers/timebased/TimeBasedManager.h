#pragma once

#include "base/Ref.h"

namespace tl {

/// The base of the managers that decide from a clock what runs now: seasons, wheel seasons and events. They
/// evaluate when made, at every lobby login handshake and whenever a handshake brings the server's time.
class TimeBasedManager : public virtual Object {
public:
    /// Evaluates at once and listens to the lobby's login handshakes for the life of the program.
    void OnConstructed() override;

    virtual void OnLogout() {}
    void OnLobbyConnectionChanged();
    /// Evaluates with the current time.
    void CalculateCurrentStatus();
    /// Milliseconds since 1970 UTC: the server's clock while the lobby is connected, else the device's.
    double GetCurrentTime() const;
    /// Evaluates for a time.
    virtual void InitByTime(double /*time*/) {}
};

}  // namespace tl
