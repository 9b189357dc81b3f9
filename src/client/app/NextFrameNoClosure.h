#pragma once

#include <vector>

#include "client/app/INextFrameListener.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// Defers work to the next frame: each listener asked for gets one `onNextFrame` on the next pass, however often
/// it asked. It is on the interface-based frame dispatcher only while calls are pending.
class NextFrameNoClosure final : public IEnterFrameListener {
public:
    /// Asks for one call of the listener; at the end (called earlier in the pass) or at the front (called last).
    static void Execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd = true);
    /// Cancels a pending call.
    static void Unregister(const Ref<INextFrameListener>& listener);

    /// The pass; the elapsed time is not used.
    void onEnterFrame(double elapsed) override;

private:
    static NextFrameNoClosure& Instance();
    void execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd);
    void unregister(const Ref<INextFrameListener>& listener);

    std::vector<Ref<INextFrameListener>> mPending;  // a null slot is a cancelled call
    std::vector<Ref<INextFrameListener>> mFollowing;
    std::vector<Ref<INextFrameListener>> mSwap;  // kept so that a pass allocates nothing once warm
    bool mRunning = false;
    bool mDispatching = false;
};

}  // namespace tl
