/*
 * Drives an alpha tween on a display object as one step of a process queue: the start alpha and
 * visibility are set at once, the tween then runs with its delay, and its completion settles the
 * final state and finishes the step. The tween is held in a field until then, so that disposing
 * the step midway can dispose it too.
 */
#include "client/utils/process/specific/ProcessAlphaDisplayObject.h"

#include <utility>

#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

ProcessAlphaDisplayObject::ProcessAlphaDisplayObject(Ref<DisplayObject> displayObject, double from, double to,
                                                     double duration, double delay)
    : mDisplayObject(std::move(displayObject)), mFrom(from), mTo(to), mDuration(duration), mDelay(delay) {}

void ProcessAlphaDisplayObject::onExecute() {
    Ref<DisplayObject> target = mDisplayObject;
    if (!target) {
        Finish();
        return;
    }
    // Applied before the tween starts, so the object already has its start alpha while a delay
    // runs.
    target->setAlpha(mFrom);
    target->setVisible(true);
    mTween = TweenAlpha::Create()->Tween(target, mFrom, mTo, mDuration, nullptr, mDelay);
    mTween->OnComplete(Bind(this, &ProcessAlphaDisplayObject::onFaded));
    mTween->Start();
}

void ProcessAlphaDisplayObject::onFaded() {
    Ref<ProcessAlphaDisplayObject> self(this);
    mTween = nullptr;
    if (Ref<DisplayObject> target = mDisplayObject) {
        // Sets the exact end value, then hides the object for a target of 0: a fade to 0 ends
        // invisible, a fade to 0.5 stays visible.
        target->setAlpha(mTo);
        target->setVisible(mTo != 0);
    }
    Finish();
}

void ProcessAlphaDisplayObject::dispose() {
    BaseEnqueableProcess::dispose();
    if (Ref<TweenBase> tween = std::exchange(mTween, nullptr)) {
        tween->Dispose();
    }
    mDisplayObject = nullptr;
}

}  // namespace tl
