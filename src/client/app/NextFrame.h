#pragma once

#include "base/Callback.h"
#include "client/app/NextFrameCalls.h"

namespace tl {

/// `NextFrameNoClosure` for plain functions: one call on the next frame however often asked, functions compared as
/// callbacks are.
class NextFrame final : public NextFrameCalls<Callback<void()>> {
public:
    static void Execute(const Callback<void()>& function, bool addAtTheEnd = true);
    static void Unregister(const Callback<void()>& function);

private:
    static NextFrame& Instance();
    void run(const Callback<void()>& function) override;
};

}  // namespace tl
