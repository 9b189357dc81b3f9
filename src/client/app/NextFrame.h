#pragma once

#include <vector>

#include "base/Callback.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// `NextFrameNoClosure` for plain functions: one call on the next frame however often asked, functions compared as
/// callbacks are.
class NextFrame final : public IEnterFrameListener {
public:
    static void Execute(const Callback<void()>& function, bool addAtTheEnd = true);
    static void Unregister(const Callback<void()>& function);

    void onEnterFrame(double elapsed) override;

private:
    static NextFrame& Instance();

    std::vector<Callback<void()>> mPending;  // a null slot is a cancelled call
    std::vector<Callback<void()>> mFollowing;
    std::vector<Callback<void()>> mSwap;
    bool mRunning = false;
    bool mDispatching = false;
};

}  // namespace tl
