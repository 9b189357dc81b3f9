/*
 * Queues calls and runs them once on the next enter-frame event. Requests go to mPending, or to
 * mFollowing while a pass runs, and the pass ends by making mFollowing the new mPending. The queue
 * joins the dispatcher on a request and leaves it once a pass ends with nothing queued.
 */
#include "client/app/NextFrameCalls.h"

#include <algorithm>

#include "base/Callback.h"
#include "client/app/INextFrameListener.h"
#include "platform/frame/StageController.h"

namespace tl {

template <class Call>
void NextFrameCalls<Call>::execute(const Call& call, bool addAtTheEnd) {
    if (!call) {
        return;
    }
    std::vector<Call>& target = mDispatching ? mFollowing : mPending;
    if (std::find(target.begin(), target.end(), call) != target.end()) {
        return;
    }
    if (addAtTheEnd) {
        target.push_back(call);
    } else {
        // The pass walks backwards, so a call put at the front runs last: A, B with C put at the
        // front becomes C, A, B and runs as B, A, C.
        target.insert(target.begin(), call);
    }
    if (!mDispatching) {
        joinTheFrames();
    }
}

template <class Call>
void NextFrameCalls<Call>::joinTheFrames() {
    const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher = StageController::getInstance()->enterFrameNoClosure();
    if (!dispatcher || dispatcher.get() == mDispatcher.get()) {
        return;
    }
    dispatcher->add(Ref<IEnterFrameListener>(this));
    mDispatcher = dispatcher;
}

template <class Call>
void NextFrameCalls<Call>::leaveTheFrames() {
    if (const Ref<EnterFrameListenerHandlerNoClosure> dispatcher = std::move(mDispatcher)) {
        mDispatcher = nullptr;
        dispatcher->remove(Ref<IEnterFrameListener>(this));
    }
}

template <class Call>
void NextFrameCalls<Call>::unregister(const Call& call) {
    if (!call) {
        return;
    }
    auto pending = std::find(mPending.begin(), mPending.end(), call);
    if (pending != mPending.end()) {
        *pending = nullptr;  // the list keeps its length until the pass replaces it
    }
    auto following = std::find(mFollowing.begin(), mFollowing.end(), call);
    if (following != mFollowing.end()) {
        // No pass walks this list, so erasing cannot shift an index in use.
        mFollowing.erase(following);
    }
}

template <class Call>
void NextFrameCalls<Call>::onEnterFrame(double) {
    // Keeps the queue alive whatever the calls do during the pass.
    Ref<NextFrameCalls> self(this);
    mDispatching = true;
    const size_t length = mPending.size();
    for (size_t index = length; index-- > 0;) {
        if (index >= mPending.size()) {
            continue;
        }
        // A copy, because the call may cancel itself while it runs, which nulls its slot.
        Call call = mPending[index];
        if (call) {
            run(call);
        }
    }
    mDispatching = false;
    mSwap.assign(mFollowing.begin(), mFollowing.end());
    mPending.swap(mSwap);
    mSwap.clear();
    mFollowing.clear();
    if (mPending.empty()) {
        leaveTheFrames();
    }
}

template class NextFrameCalls<Callback<void()>>;
template class NextFrameCalls<Ref<INextFrameListener>>;

}  // namespace tl
