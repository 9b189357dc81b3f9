/*
 * Counts the delay down by the frame time given to `Update`, then calls `OnExecute`; a delay of
 * zero or less calls it at once, without waiting for a frame.
 */
#include "client/utils/process/ProcessDelay.h"

#include <utility>

namespace tl {

ProcessDelay::ProcessDelay(double milliseconds, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mRemaining(milliseconds) {}

void ProcessDelay::onExecute() {
    if (mRemaining > 0) {
        mWaiting = true;
    } else {
        OnExecute();
    }
}

void ProcessDelay::Update(double time, double deltaTime) {
    Ref<ProcessDelay> self(this);
    if (mWaiting) {
        // With 100 ms and frames of 40 ms the rest goes 60, 20, -20: the third frame ends the wait
        // and, in the same call, still reaches `OnUpdate`.
        mRemaining -= deltaTime;
        if (mRemaining > 0) {
            return;
        }
        mWaiting = false;
        OnExecute();
    }
    OnUpdate(time, deltaTime);
}

void ProcessDelay::LateUpdate(double time, double deltaTime) {
    if (!mWaiting) {
        OnLateUpdate(time, deltaTime);
    }
}

void ProcessDelay::dispose() {
    BaseEnqueableProcess::dispose();
    OnDispose();
}

void ProcessDelay::OnExecute() {
    Finish();
}

void ProcessDelay::OnUpdate(double, double) {}

void ProcessDelay::OnLateUpdate(double, double) {}

void ProcessDelay::OnDispose() {}

}  // namespace tl
