#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "platform/frame/EnterFrameListenerHandler.h"
#include "platform/frame/IEnterFrameListener.h"
#include "platform/stage/Stage.h"

namespace tl {

/// The interface-based frame dispatcher: each frame it calls `onEnterFrame` of its listeners, from the last added to
/// the first, with the milliseconds elapsed on the time source since its previous frame. The frame clock's owner, when
/// there is one, moves the clock on before that time is read (`setFrameStartListener`).
///
/// Listener slots follow the rules of a `CustomSignal` (removal blanks at once, compaction after the outermost
/// pass, `clean` ends a running pass). It subscribes to the stage on its first listener and stays subscribed until
/// it is disposed. A listener is held through a bound method, so a pass allocates nothing.
class EnterFrameListenerHandlerNoClosure final : public IStageEventListener {
public:
    static constexpr int32_t APPEND = CustomSignal<double>::APPEND;

    EnterFrameListenerHandlerNoClosure(const Ref<Stage>& stage, FrameTimeSource timeSource);

    /// Inserts before the slot at `priority`, as `CustomSignal::add`; refuses null and listeners present already.
    bool add(const Ref<IEnterFrameListener>& listener, int32_t priority = APPEND);
    /// Blanks the listener's slot; true when it was there.
    bool remove(const Ref<IEnterFrameListener>& listener);
    bool has(const Ref<IEnterFrameListener>& listener) const;
    /// Empties the list and ends a running pass after the listener that is running.
    void clean();
    bool isEmpty() const { return mListeners->isEmpty(); }
    int32_t count() const { return mListeners->count(); }
    /// Cleans, unsubscribes from the stage and drops it.
    void dispose();

    /// The one told at the start of every pass, before the time source is read; null for none.
    void setFrameStartListener(const Ref<IFrameStartListener>& listener) { mFrameStartListener = listener; }
    const Ref<IFrameStartListener>& frameStartListener() const { return mFrameStartListener; }

    void onStageEvent(const StageEvent& event) override;

private:
    static CustomSignal<double>::Slot SlotOf(const Ref<IEnterFrameListener>& listener);

    Ref<Stage> mTarget;
    FrameTimeSource mTimeSource;
    Ref<CustomSignal<double>> mListeners;
    Ref<IFrameStartListener> mFrameStartListener;
    double mReferenceTime = 0;
    bool mStarted = false;
};

}  // namespace tl
