/*
 * Answers the 2D layer by asking OSConfig on each call and keeps no state.
 */
#include "client/app/state/PlovetteShellHost.h"

#include "client/config/OSConfig.h"

namespace tl {

bool PlovetteShellHost::shouldHandleLostContext() const {
    return OSConfig::ShouldHandleLostContext();
}

void PlovetteShellHost::setMultitouchInputMode(bool) {}

}  // namespace tl
