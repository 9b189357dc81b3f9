#include "platform/DelayedCalls.h"

#include <algorithm>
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

}  // namespace

DelayedCalls::Handle DelayedCalls::After(double delayMs, Callback<void()> call) {
    Handle& last = LastHandle();
    last = last == UINT32_MAX ? 1 : last + 1;
    Pending().push_back({last, Clock::ProcessMs() + delayMs, std::move(call)});
    return last;
}

void DelayedCalls::Cancel(Handle handle) {
    std::erase_if(Pending(), [handle](const PendingCall& pending) { return pending.handle == handle; });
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
    for (const PendingCall& call : due) {
        if (call.call) {
            call.call();
        }
    }
}

}  // namespace tl
