/*
 * Turns the frame dispatcher's elapsed milliseconds into ticks, told first through a pooled signal
 * and then through the listener. The timer receives time only while it is on the stage
 * controller's dispatcher, and `running` records that membership, so `start`, `stop`, `pause` and
 * `resume` all go through one register and unregister pair. A finite timer counts `repeatCount`
 * down in `tick` and stops itself after telling of its completion.
 */
#include "platform/frame/CustomTimer.h"

#include "base/Log.h"
#include "platform/frame/StageController.h"

namespace tl {

CustomTimer::CustomTimer(int32_t delay, int32_t repeatCount, std::string_view name)
    : delay(delay), repeatCount(repeatCount), mName(name) {}

bool CustomTimer::registerOnFrames() {
    const Ref<EnterFrameListenerHandlerNoClosure>& frames = StageController::getInstance()->enterFrameNoClosure();
    if (!frames) {
        LogError("timer {} started before the stage controller was bound", mName);
        return false;
    }
    frames->add(Ref<IEnterFrameListener>(this));
    return true;
}

void CustomTimer::unregisterFromFrames() {
    if (const auto& frames = StageController::getInstance()->enterFrameNoClosure()) {
        frames->remove(Ref<IEnterFrameListener>(this));
    }
}

void CustomTimer::start() {
    mElapsed = 0;
    if (delay > 0 && !running) {
        // A failed registration leaves `running` false, so a later `start` tries again.
        running = registerOnFrames();
    }
}

void CustomTimer::stop() {
    if (running) {
        unregisterFromFrames();
        running = false;
    }
    delay = 0;
    repeatCount = 0;
}

void CustomTimer::pause() {
    if (running) {
        unregisterFromFrames();
        running = false;
    }
}

void CustomTimer::resume() {
    if (!running) {
        running = registerOnFrames();
    }
}

void CustomTimer::reset() {
    mElapsed = 0;
}

void CustomTimer::destroy() {
    stop();
    if (mTimerSignal) {
        CustomSignal<>::releaseSignal(mTimerSignal);
        mTimerSignal = nullptr;
    }
    if (mCompleteSignal) {
        CustomSignal<>::releaseSignal(mCompleteSignal);
        mCompleteSignal = nullptr;
    }
    listener = nullptr;
}

const Ref<CustomSignal<>>& CustomTimer::timerCallbacks() {
    if (!mTimerSignal) {
        mTimerSignal = CustomSignal<>::getSignal();
    }
    return mTimerSignal;
}

const Ref<CustomSignal<>>& CustomTimer::timerCompleteCallbacks() {
    if (!mCompleteSignal) {
        mCompleteSignal = CustomSignal<>::getSignal();
    }
    return mCompleteSignal;
}

void CustomTimer::onEnterFrame(double elapsed) {
    mElapsed += elapsed;
    if (mElapsed >= delay) {
        tick();
    }
}

void CustomTimer::tick() {
    // A callback may drop the last outside reference to this timer, and members are still read
    // afterwards.
    Ref<CustomTimer> keepAlive(this);
    // With a delay of 1000, a tick at 1016 restarts from 0, not 16.
    mElapsed = 0;
    if (mTimerSignal && !mTimerSignal->isEmpty()) {
        // The local reference outlives a callback that calls `destroy`.
        Ref<CustomSignal<>> signal = mTimerSignal;
        signal->dispatch();
    }
    if (listener) {
        Ref<ICustomTimerListener> told = listener;
        told->onTimer();
    }
    // A callback that called `stop` also ends here, without a completion.
    if (repeatCount == 0) {
        return;
    }
    if (--repeatCount == 0) {
        if (mCompleteSignal && !mCompleteSignal->isEmpty()) {
            Ref<CustomSignal<>> signal = mCompleteSignal;
            signal->dispatch();
        }
        if (listener) {
            Ref<ICustomTimerListener> told = listener;
            told->onTimerCompleted();
        }
        stop();
    }
}

}  // namespace tl
