#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/PlatformIo.h"

namespace tl::test {

/// Runs the platform's poll as the main loop would, until `done` holds or `timeoutMs` have passed.
inline bool PollUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        PollPlatformIo();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tl::test
