#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// Told of a timer's ticks and of its completion.
class ICustomTimerListener : public virtual Object {
public:
    virtual void onTimer() = 0;
    virtual void onTimerCompleted() = 0;
};

/// A timer on game time: it counts the milliseconds that the interface-based frame dispatcher passes it, so it
/// stands still with the frame clock, never fires between frames and fires at most once a frame, dropping what
/// a long frame overshoots. It costs nothing while it is not running, and a tick allocates nothing.
class CustomTimer final : public IEnterFrameListener {
public:
    static constexpr int32_t DEFAULT_DELAY = 1000;

    explicit CustomTimer(int32_t delay = DEFAULT_DELAY, int32_t repeatCount = 0, std::string_view name = {});

    /// Clears the elapsed time and, when `delay` is above 0, runs the timer.
    void start();
    /// Stops it and forgets `delay` and `repeatCount`: set both again before the next `start`.
    void stop();
    /// Stops it, keeping the elapsed time, `delay` and `repeatCount`.
    void pause();
    /// Runs it again from the elapsed time it had, whatever `delay` holds.
    void resume();
    /// Clears the elapsed time.
    void reset();
    /// `stop`, gives the signals back to their pool and drops the listener; call it before dropping a timer.
    void destroy();

    /// Dispatched on every tick; taken from the signal pool on first access.
    const Ref<CustomSignal<>>& timerCallbacks();
    /// Dispatched after the last repeat; taken from the signal pool on first access.
    const Ref<CustomSignal<>>& timerCompleteCallbacks();

    void onEnterFrame(double elapsed) override;

    const std::string& name() const { return mName; }
    double elapsed() const { return mElapsed; }

    /// Milliseconds between ticks.
    double delay = 0;
    /// Ticks still to come; 0 runs without end.
    int32_t repeatCount = 0;
    /// Whether the timer is on the frame dispatcher.
    bool running = false;
    Ref<ICustomTimerListener> listener;

private:
    void tick();
    bool registerOnFrames();
    void unregisterFromFrames();

    double mElapsed = 0;
    std::string mName;
    Ref<CustomSignal<>> mTimerSignal;
    Ref<CustomSignal<>> mCompleteSignal;
};

}  // namespace tl
