#pragma once

#include "base/Ref.h"

namespace tl {

/// What the 2D layer asks of the application shell above it: the platform's policy on lost GPU contexts and its
/// touch input mode. The client implements it and hands it to `Plovette::setHost`.
class IPlovetteHost : public virtual Object {
public:
    /// Whether a lost GPU context is recreated and restored (every platform but iOS).
    virtual bool shouldHandleLostContext() const = 0;
    /// Switches the runtime's touch input between touch points (true) and none.
    virtual void setMultitouchInputMode(bool touchPoints) = 0;
};

}  // namespace tl
