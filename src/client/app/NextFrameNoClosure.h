#pragma once

#include "client/app/INextFrameListener.h"
#include "client/app/NextFrameCalls.h"

namespace tl {

/// Defers work to the next frame: each listener asked for gets one `onNextFrame` on the next pass, however often
/// it asked. It is on the interface-based frame dispatcher only while calls are pending.
class NextFrameNoClosure final : public NextFrameCalls<Ref<INextFrameListener>> {
public:
    /// Asks for one call of the listener; at the end (called earlier in the pass) or at the front (called last).
    static void Execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd = true);
    /// Cancels a pending call.
    static void Unregister(const Ref<INextFrameListener>& listener);

private:
    static NextFrameNoClosure& Instance();
    void run(const Ref<INextFrameListener>& listener) override;
};

}  // namespace tl
