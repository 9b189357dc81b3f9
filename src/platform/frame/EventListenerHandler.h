#pragma once

#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "platform/stage/Stage.h"

namespace tl {

/// A signal bound to one event of the stage: subscribed to the stage exactly while it has callbacks.
///
/// `EventListenerHandler<>` hands its callbacks the stage's event record; derived handlers (the frame dispatcher)
/// choose another argument and turn the record into it in `onRealEvent`.
template <class Event = const StageEvent&>
class EventListenerHandler : public CustomSignal<Event>, public IStageEventListener {
public:
    using Signal = CustomSignal<Event>;
    using typename Signal::Slot;

    /// With `autoSubscribe` false no stage subscription is made; the start and stop hooks still run.
    EventListenerHandler(const Ref<Stage>& target, std::string_view eventType, bool autoSubscribe = true)
        : mTarget(target), mEventType(eventType), mAutoSubscribe(autoSubscribe) {}

    /// Adds as `CustomSignal::add` does; then, while there are callbacks, makes sure of the subscription.
    bool add(const Slot& callback, int32_t priority = Signal::APPEND) {
        const bool added = Signal::add(callback, priority);
        if (this->count() > 0) {
            start();
        }
        return added;
    }

    /// Removes as `CustomSignal::remove` does; then, with no callbacks left, drops the subscription.
    bool remove(const Slot& callback) {
        const bool removed = Signal::remove(callback);
        if (this->count() == 0) {
            stop();
        }
        return removed;
    }

    /// Disposes the signal, unsubscribes and forgets the stage and the event type.
    void dispose() {
        Signal::dispose();
        unsubscribe();
        mTarget = nullptr;
        mEventType.clear();
    }

    const Ref<Stage>& target() const { return mTarget; }
    const std::string& eventType() const { return mEventType; }

    void onStageEvent(const StageEvent& event) final { onRealEvent(event); }

protected:
    virtual void onStart() {}
    virtual void onStop() {}

    /// Passes the stage's event record on to the callbacks.
    virtual void onRealEvent(const StageEvent& event) {
        if constexpr (std::is_same_v<Event, const StageEvent&>) {
            if (this->count() != 0) {
                this->dispatchOne(event);
            }
        }
    }

private:
    void start() {
        if (mAutoSubscribe && mTarget) {
            mTarget->addEventListener(mEventType, Ref<IStageEventListener>(this));
        }
        onStart();
    }

    void stop() {
        unsubscribe();
        onStop();
    }

    void unsubscribe() {
        if (mTarget) {
            mTarget->removeEventListener(mEventType, Ref<IStageEventListener>(this));
        }
    }

    Ref<Stage> mTarget;
    std::string mEventType;
    bool mAutoSubscribe;
};

}  // namespace tl
