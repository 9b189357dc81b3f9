/*
 * Fades two bars to a common alpha with a single timeline. Show and Hide differ only in the target
 * they pass to fadeTo, which replaces the fade held in mFade. A bar that the layout lacks is
 * skipped.
 */
#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

CinematicBlackBarsDisplayer::CinematicBlackBarsDisplayer(const Ref<PlovetteJSONSprite>& layout) {
    if (layout) {
        mTop = layout->GetComponentByName<DisplayObject>(TOP_BAR);
        mBottom = layout->GetComponentByName<DisplayObject>(BOTTOM_BAR);
    }
}

void CinematicBlackBarsDisplayer::Show(double duration) {
    fadeTo(1, duration);
}

void CinematicBlackBarsDisplayer::Hide(double duration) {
    fadeTo(0, duration);
}

void CinematicBlackBarsDisplayer::fadeTo(double alpha, double duration) {
    // Two live fades would both write the same alpha, so the old one ends first.
    if (Ref<ITweenable> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    Ref<TweenTimeline> fade = TweenTimeline::Create()->SetPrepare(false);
    for (const Ref<DisplayObject>& bar : {mTop, mBottom}) {
        if (bar) {
            bar->setVisible(true);
            // Starts from the present alpha: a Hide that interrupts a Show at 0.4 runs from 0.4 to
            // 0 without a jump, still over the full duration.
            fade->Append(Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(bar), bar->alpha(), alpha, duration,
                                                                     EasingFunctionLinear::Lerp)));
        }
    }
    // The strong reference keeps the displayer alive during the fade; completion breaks the cycle
    // by clearing mFade.
    fade->OnComplete([self = Ref<CinematicBlackBarsDisplayer>(this)](const Value&) { self->mFade = nullptr; });
    mFade = fade;
    fade->Start();
}

void CinematicBlackBarsDisplayer::Dispose() {
    if (Ref<ITweenable> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    mTop = nullptr;
    mBottom = nullptr;
}

}  // namespace tl
