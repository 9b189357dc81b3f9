#pragma once

#include <exception>
#include <string>

#include "base/Log.h"

namespace tl::backend {

/// Runs one unit of a server's work (a request, a push, a timer's turn) so that nothing it throws ends the
/// process: a failure is logged, naming the work by `what` (formatted only then), and the server carries on.
/// True when the work ran to its end.
template <class Work, class... Args>
bool RunGuarded(Work&& work, fmt::format_string<Args...> what, Args&&... args) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        LogError("{} failed: {}", fmt::format(what, std::forward<Args>(args)...), failure.what());
    } catch (...) {
        LogError("{} failed with an exception of an unknown type", fmt::format(what, std::forward<Args>(args)...));
    }
    return false;
}

}  // namespace tl::backend
