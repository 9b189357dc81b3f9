/*
 * Runs one node of a process queue from `execute` to `Finish`, which reports the end through a
 * callback that fires at most once per `execute`. The base `onExecute` does nothing, so a node
 * without an override does not finish by itself.
 */
#include "client/utils/process/BaseEnqueableProcess.h"

#include <utility>

#include "client/utils/process/ProcessQueue.h"
#include "platform/TimingLog.h"

namespace tl {

BaseEnqueableProcess::BaseEnqueableProcess(std::string loadingId) : mLoadingId(std::move(loadingId)) {}

void BaseEnqueableProcess::execute(const ProcessFinishCallback& callback, const Ref<ProcessQueue>& queue) {
    // Queue, callback and timing number must be set before `onExecute`, which may call `Finish` at
    // once.
    mQueue = Weak<ProcessQueue>(queue);
    mFinishCallback = callback;
    if (TimingLog::enabled()) {
        mTimingNumber = TimingLog::BeginStep(toString());
    }
    onExecute();
}

double BaseEnqueableProcess::progress() const {
    return mDone ? 1.0 : 0.0;
}

std::string BaseEnqueableProcess::toString() const {
    return describe("Base Node - ");
}

std::string BaseEnqueableProcess::describe(std::string_view word) const {
    return std::string(word) + (mLoadingId.empty() ? std::string("No Name") : mLoadingId);
}

void BaseEnqueableProcess::dispose() {
    mDisposed = true;
    mQueue.reset();
    mFinishCallback = nullptr;
}

void BaseEnqueableProcess::Update(double, double) {}

void BaseEnqueableProcess::LateUpdate(double, double) {}

void BaseEnqueableProcess::onExecute() {}

void BaseEnqueableProcess::Finish() {
    // The callback may drop the last reference to this node, and `dispose` still has to run after
    // it.
    Ref<BaseEnqueableProcess> self(this);
    mDone = true;
    if (mTimingNumber != 0) {
        TimingLog::EndStep(toString(), std::exchange(mTimingNumber, 0));
    }
    ProcessFinishCallback callback = std::exchange(mFinishCallback, nullptr);
    if (callback) {
        callback(self);
    }
    dispose();
}

}  // namespace tl
