#pragma once

#include <vector>

#include "base/Ref.h"
#include "platform/frame/EnterFrameListenerHandlerNoClosure.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// The calls deferred to the next frame, for `NextFrame` and `NextFrameNoClosure`: each call asked for runs once in
/// the next pass however often it was asked, and a call asked for during a pass waits for the pass after. The queue
/// is on the interface-based frame dispatcher only while calls are pending.
template <class Call>
class NextFrameCalls : public IEnterFrameListener {
public:
    /// The pass; the elapsed time is not used.
    void onEnterFrame(double elapsed) final;

protected:
    /// Asks for one call; at the end (run earlier in the pass) or at the front (run last).
    void execute(const Call& call, bool addAtTheEnd);
    /// Cancels a pending call.
    void unregister(const Call& call);
    virtual void run(const Call& call) = 0;

private:
    /// Puts the queue on the stage's current dispatcher, unless it is on it already. A stage bound anew brings a new
    /// dispatcher, which the queue joins, whatever the one before it held.
    void joinTheFrames();
    void leaveTheFrames();

    std::vector<Call> mPending;  // a null slot is a cancelled call
    std::vector<Call> mFollowing;
    std::vector<Call> mSwap;                              // kept so that a pass allocates nothing once warm
    Ref<EnterFrameListenerHandlerNoClosure> mDispatcher;  // the one the queue is on; null while nothing is pending
    bool mDispatching = false;
};

}  // namespace tl
