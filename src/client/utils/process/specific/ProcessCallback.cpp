#include "client/utils/process/specific/ProcessCallback.h"

#include <utility>

namespace tl {

ProcessCallback::ProcessCallback(Callback<void()> callback, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mCallback(std::move(callback)) {}

void ProcessCallback::onExecute() {
    Ref<ProcessCallback> self(this);
    // A copy, because the callback may dispose this node's queue, and with it this node and its callback.
    Callback<void()> callback = mCallback;
    if (callback) {
        callback();
    }
    Finish();
}

void ProcessCallback::dispose() {
    BaseEnqueableProcess::dispose();
    mCallback = nullptr;
}

}  // namespace tl
