/*
 * Repeats a press of the hand together with a ripple of the dot for as long as the pointer is
 * shown. OnShow starts a cycle, and its completion callback builds the next, so the loop keeps
 * itself going without help from Update, which only serves the hand. StopAll breaks the loop by
 * disposing of the current timeline.
 */
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"

namespace tl {

const std::vector<std::string>& TutorialPointerTap::RESOURCES() {
    static const std::vector<std::string> ids = {TutorialCursorPointing::HAND_VIEW_ID, DOT_VIEW_ID};
    return ids;
}

void TutorialPointerTap::OnCreate() {
    const double s = ApplicationStateHandler::ScreenMinScale();
    mDot = New<DynamicImage>();
    mDot->touchable = false;
    // The dot scales about its pivot, so the ripple spreads evenly around the touched point and
    // not from the picture's corner.
    mDot->setPivotX(DOT_PIVOT * s);
    mDot->setPivotY(DOT_PIVOT * s);
    mDot->Load(DOT_VIEW_ID);
    addChild(mDot);
    mHand = New<TutorialCursorPointing>(s);
    addChild(mHand);
}

void TutorialPointerTap::OnShow() {
    // Without this, a second show would leave the old timeline running, and its completion would
    // start a second loop on the same pictures.
    StopAll();
    startCycle();
}

void TutorialPointerTap::startCycle() {
    mHand->setScale(1);
    // The last cycle leaves the dot at full size and alpha 0, so both are put back; scale 0 hides
    // it until its own tween takes over.
    mDot->setScale(0);
    mDot->setAlpha(1);
    const Ref<Object> hand(mHand);
    const Ref<Object> dot(mDot);
    // Press and release run one after the other, 400 + 250 = 650 ms in all, and bring the hand
    // back to scale 1.
    const Ref<TweenTimeline> press =
        TweenTimeline::Create()
            ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
            ->SetPrepare(false)
            ->AppendTwo(Ref<ITweenable>(TweenScale::Create()->Tween(hand, 1, PRESSED_SCALE, IN_DURATION)),
                        Ref<ITweenable>(TweenScale::Create()->Tween(hand, PRESSED_SCALE, 1, OUT_DURATION)));
    const Ref<TweenTimeline> ripple =
        TweenTimeline::Create()
            ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
            ->SetPrepare(false)
            ->AppendTwo(
                Ref<ITweenable>(TweenScale::Create()->Tween(dot, DOT_START_SCALE, 1, DOT_DURATION, nullptr, DOT_DELAY)),
                Ref<ITweenable>(TweenAlpha::Create()->Tween(dot, 1, 0, DOT_DURATION)));
    // Joining both parts in one timeline gives a single completion, so the next cycle cannot begin
    // while either is unfinished.
    mCycle = TweenTimeline::Create()->SetPrepare(false)->AppendTwo(Ref<ITweenable>(press), Ref<ITweenable>(ripple));
    mCycle->OnComplete(Callback<void(const Value&)>(Bind(this, &TutorialPointerTap::onCycleComplete)));
    mCycle->Start();
}

void TutorialPointerTap::onCycleComplete() {
    // The finished timeline goes with its completion; the next press starts from the top.
    mCycle = nullptr;
    startCycle();
}

void TutorialPointerTap::Update(double time, double deltaTime) {
    if (mHand) {
        mHand->Update(time, deltaTime);
    }
}

void TutorialPointerTap::StopAll() {
    // mCycle is emptied first, so animating() is already false while the timeline is being
    // disposed of.
    if (Ref<TweenTimeline> cycle = std::exchange(mCycle, nullptr)) {
        cycle->Dispose();
    }
}

void TutorialPointerTap::Dispose() {
    TutorialPointerBase::Dispose();
    if (mDot) {
        mDot->removeFromParent();
        mDot->Dispose();
        mDot = nullptr;
    }
    if (mHand) {
        mHand->removeFromParent();
        mHand->Dispose();
        mHand = nullptr;
    }
}

}  // namespace tl
