/*
 * Adapts per-frame listeners to slots of one signal and feeds that signal from the stage's frame
 * event. The first successful `add` subscribes to the stage and sets the reference time, and each
 * frame then passes on the time since that reference and moves it forward. `dispose` undoes the
 * subscription.
 */
#include "platform/frame/EnterFrameListenerHandlerNoClosure.h"

namespace tl {

EnterFrameListenerHandlerNoClosure::EnterFrameListenerHandlerNoClosure(const Ref<Stage>& stage,
                                                                       FrameTimeSource timeSource)
    : mTarget(stage), mTimeSource(std::move(timeSource)), mListeners(New<CustomSignal<double>>()) {}

CustomSignal<double>::Slot EnterFrameListenerHandlerNoClosure::SlotOf(const Ref<IEnterFrameListener>& listener) {
    // `remove` and `has` build a fresh slot, so a listener is found by its binding and not by a
    // stored slot.
    return CustomSignal<double>::Slot::Bind(listener.get(), &IEnterFrameListener::onEnterFrame);
}

bool EnterFrameListenerHandlerNoClosure::add(const Ref<IEnterFrameListener>& listener, int32_t priority) {
    const bool added = mListeners->add(SlotOf(listener), priority);
    if (mListeners->count() > 0 && !mStarted && mTarget) {
        mStarted = true;
        mTarget->addEventListener(StageEventType::ENTER_FRAME, Ref<IStageEventListener>(this));
        // Without this reading the first frame would count from 0.
        mReferenceTime = mTimeSource();
    }
    return added;
}

bool EnterFrameListenerHandlerNoClosure::remove(const Ref<IEnterFrameListener>& listener) {
    return mListeners->remove(SlotOf(listener));
}

bool EnterFrameListenerHandlerNoClosure::has(const Ref<IEnterFrameListener>& listener) const {
    return mListeners->has(SlotOf(listener));
}

void EnterFrameListenerHandlerNoClosure::clean() {
    mListeners->clean();
}

void EnterFrameListenerHandlerNoClosure::dispose() {
    mListeners->dispose();
    if (mTarget) {
        mTarget->removeEventListener(StageEventType::ENTER_FRAME, Ref<IStageEventListener>(this));
    }
    mStarted = false;
    mTarget = nullptr;
    mFrameStartListener = nullptr;
}

void EnterFrameListenerHandlerNoClosure::onStageEvent(const StageEvent& event) {
    if (mFrameStartListener) {
        // Held locally, since the owner may replace itself while it runs.
        const Ref<IFrameStartListener> owner = mFrameStartListener;
        owner->onFrameStart();
    }
    const double now = mTimeSource();
    if (mListeners->count() != 0) {
        mListeners->dispatch(now - mReferenceTime);
    }
    // Moved on even without listeners, so that a quiet spell is not handed to the next one.
    mReferenceTime = now;
}

}  // namespace tl
