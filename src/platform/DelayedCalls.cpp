#include "platform/DelayedCalls.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Clock.h"

namespace tl {
namespace {

struct PendingCall {
    DelayedCalls::Handle handle;
    double dueMs;
    Callback<void()> call;
};

std::vector<PendingCall>& Pending() {
    static auto* pending = new std::vector<PendingCall>();
    return *pending;
}

DelayedCalls::Handle& LastHandle() {
    static DelayedCalls::Handle last = DelayedCalls::NO_HANDLE;
    return last;
}

/// The calls that the running poll has taken out and not yet run: one of them cancelled by an earlier call of the
/// same poll must not run. Null while no poll runs.
std::vector<PendingCall>*& Running() {
    static std::vector<PendingCall>* running = nullptr;
    return running;
}

/// Points `Running` at a poll's calls for as long as they run, even if one of them throws.
class RunningCalls final {
public:
    explicit RunningCalls(std::vector<PendingCall>& calls) : mOuter(std::exchange(Running(), &calls)) {}
    ~RunningCalls() { Running() = mOuter; }
    RunningCalls(const RunningCalls&) = delete;
    RunningCalls& operator=(const RunningCalls&) = delete;

private:
    std::vector<PendingCall>* mOuter;
};

/// The due calls from `first` on that did not run because an earlier one threw: they stay due, ahead of the rest.
void KeepForTheNextPoll(std::vector<PendingCall>& due, size_t first) {
    std::vector<PendingCall>& pending = Pending();
    for (size_t index = due.size(); index-- > first;) {
        if (due[index].call) {
            pending.insert(pending.begin(), std::move(due[index]));
        }
    }
}

}  // namespace

DelayedCalls::Handle DelayedCalls::After(double delayMs, Callback<void()> call) {
    Handle& last = LastHandle();
    last = last == UINT32_MAX ? 1 : last + 1;
    Pending().push_back({last, Clock::ProcessMs() + delayMs, std::move(call)});
    return last;
}

void DelayedCalls::Cancel(Handle handle) {
    std::erase_if(Pending(), [handle](const PendingCall& pending) { return pending.handle == handle; });
    if (std::vector<PendingCall>* running = Running()) {
        for (PendingCall& pending : *running) {
            if (pending.handle == handle) {
                pending.call = nullptr;
            }
        }
    }
}

void DelayedCalls::Poll() {
    const double now = Clock::ProcessMs();
    std::vector<PendingCall> due;
    std::vector<PendingCall>& pending = Pending();
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->dueMs <= now) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const PendingCall& a, const PendingCall& b) { return a.dueMs < b.dueMs; });
    RunningCalls running(due);
    for (size_t index = 0; index < due.size(); ++index) {
        // Taken out of its slot first: a call that cancels itself clears the slot, not the callback that runs.
        if (Callback<void()> call = std::exchange(due[index].call, nullptr)) {
            try {
                call();
            } catch (...) {
                KeepForTheNextPoll(due, index + 1);
                throw;
            }
        }
    }
}

}  // namespace tl
