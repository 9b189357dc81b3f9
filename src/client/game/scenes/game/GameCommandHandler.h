#pragma once

#include "base/Ref.h"

namespace tl {

/// Binds a play scene to its game room's commands: registers the room's receivers and drops them again.
class GameCommandHandler : public virtual Object {
public:
    virtual void StartListening();
    virtual void StopListening();
    /// Stops listening; the scene calls it when it is left.
    virtual void Dispose() { StopListening(); }
};

}  // namespace tl
