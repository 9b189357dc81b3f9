#pragma once

#include <exception>
#include <string_view>

#include "base/Log.h"

namespace tl {

/// Calls one callback of the platform's events. An exception from the game's code is logged and goes no
/// further, as the main loop does with each event, so the events after it are still delivered.
template <class Call>
void DeliverEvent(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogError("{} failed: {}", what, failure.what());
    }
}

}  // namespace tl
