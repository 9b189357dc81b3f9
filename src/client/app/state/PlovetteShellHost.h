#pragma once

#include "plovettecustom/IPlovetteHost.h"

namespace tl {

/// The shell's side of the 2D layer's narrow interface: the platform record's policy on lost GPU contexts.
class PlovetteShellHost final : public IPlovetteHost {
public:
    bool shouldHandleLostContext() const override;
    /// The window always reports touch points beside the mouse, so there is no mode to switch.
    void setMultitouchInputMode(bool touchPoints) override;
};

}  // namespace tl
