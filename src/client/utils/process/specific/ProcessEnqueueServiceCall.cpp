/*
 * Invokes a stored function with a callback that finishes the step, or finishes at once if no
 * function is stored.
 */
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"

namespace tl {

ProcessEnqueueServiceCall::ProcessEnqueueServiceCall(std::string loadingId, ServiceCall call)
    : BaseEnqueableProcess(std::move(loadingId)), mCall(std::move(call)) {}

void ProcessEnqueueServiceCall::onExecute() {
    Ref<ProcessEnqueueServiceCall> self(this);
    ServiceCall call = mCall;
    if (!call) {
        Finish();
        return;
    }
    Weak<ProcessEnqueueServiceCall> weak(self);
    // Captured weakly, so that a pending call does not keep a dropped step alive.
    call(Callback<void()>([weak] {
        if (Ref<ProcessEnqueueServiceCall> node = weak.lock()) {
            node->onSuccess();
        }
    }));
}

void ProcessEnqueueServiceCall::onSuccess() {
    // Lets a repeated answer, or one that comes after disposal, pass without effect.
    if (!mDone && !mDisposed) {
        Finish();
    }
}

void ProcessEnqueueServiceCall::dispose() {
    BaseEnqueableProcess::dispose();
    mCall = nullptr;
}

}  // namespace tl
