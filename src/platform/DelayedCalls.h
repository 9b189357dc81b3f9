#pragma once

#include <cstdint>

#include "base/Callback.h"

namespace tl {

/// One-shot calls after a delay on the process clock, independent of the frame clock: they run in
/// `PollPlatformIo`, between frames, once their time has come. A handle cancels a call that has not run, even one
/// due in the poll that is running.
class DelayedCalls final {
public:
    using Handle = uint32_t;
    static constexpr Handle NO_HANDLE = 0;

    static Handle After(double delayMs, Callback<void()> call);
    /// Cancels the call; nothing for a handle that has run, was cancelled or is `NO_HANDLE`.
    static void Cancel(Handle handle);
    /// Runs the calls that are due, in the order of their times. Called once a frame by `PollPlatformIo`. A call's
    /// exception goes on to the caller; the due calls after it stay due for the next poll.
    static void Poll();
};

}  // namespace tl
