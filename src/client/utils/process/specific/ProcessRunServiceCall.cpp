/*
 * Gives the service a weakly bound reply callback and passes the first reply on to the owner;
 * later replies, and those after dispose, are dropped.
 */
#include "client/utils/process/specific/ProcessRunServiceCall.h"

namespace tl {

ProcessRunServiceCall::ProcessRunServiceCall(const Ref<Object>& owner, Done done)
    : mOwner(owner), mDone(std::move(done)) {}

ProcessRunServiceCall::Reply ProcessRunServiceCall::replyCallback() {
    // The facade may keep the callback after the request is gone: it holds the request weakly.
    Weak<ProcessRunServiceCall> weak{Ref<ProcessRunServiceCall>(this)};
    return Reply([weak](const Value& reply) {
        if (const Ref<ProcessRunServiceCall> request = weak.lock()) {
            request->onReply(reply);
        }
    });
}

void ProcessRunServiceCall::onReply(const Value& reply) {
    if (mDisposed || mAnswered) {
        return;
    }
    mAnswered = true;
    pData = reply;
    // Taken out of the member before the call, so the callback and its captures are released once
    // it has run.
    const Done done = std::exchange(mDone, nullptr);
    if (done && mOwner.lock()) {
        // A null reply is still an answer, reported as false.
        done(Ref<ProcessRunServiceCall>(this), !reply.isNull());
    }
}

void ProcessRunServiceCall::dispose() {
    mDisposed = true;
    mDone = nullptr;
    pData = Value();
}

}  // namespace tl
