/*
 * Builds a hand and a tilted pair of arrows, brings them in when the pointer is shown, and passes
 * each frame's times on to the hand. The appear timeline is the one animation held here: OnShow
 * replaces it and StopAll ends it. OnCreate has to run before OnShow, which uses the hand
 * unchecked, while Update and Dispose accept a missing one.
 */
#include "client/game/components/ui/tutorial/TutorialPointerPinch.h"

#include <numbers>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/tutorial/TutorialCursorPinch.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"

namespace tl {

const std::vector<std::string>& TutorialPointerPinch::RESOURCES() {
    static const std::vector<std::string> ids = {TutorialCursorPinch::OPEN_VIEW_ID, TutorialCursorPinch::CLOSED_VIEW_ID,
                                                 ARROW_VIEW_ID};
    return ids;
}

void TutorialPointerPinch::OnCreate() {
    const double s = ApplicationStateHandler::ScreenMinScale();
    mHand = New<TutorialCursorPinch>(s);
    addChild(mHand);
    mArrows = New<Sprite>();
    mArrows->touchable = false;
    // One picture serves both arrows: side 1 puts it at +10 * s as drawn, side -1 at -10 * s,
    // mirrored by the negative x scale.
    for (const double side : {1.0, -1.0}) {
        auto arrow = New<DynamicImage>();
        arrow->touchable = false;
        arrow->setX(side * ARROW_OFFSET * s);
        arrow->setScaleX(side);
        arrow->Load(ARROW_VIEW_ID);
        mArrows->addChild(arrow);
    }
    // Turning the container by 45 degrees carries both arrows and their offsets onto a diagonal,
    // so neither needs an angle of its own.
    mArrows->setRotation(std::numbers::pi / 4);
    mArrows->setX(ARROWS_X * s);
    mArrows->setY(ARROWS_Y * s);
    mArrows->setScale(ARROWS_SCALE);
    addChild(mArrows);
}

void TutorialPointerPinch::OnShow() {
    // An appear run left from an earlier show would otherwise go on changing the same scale and
    // alpha.
    StopAll();
    mHand->Reset();
    const Ref<Object> hand(mHand);
    mAppear = TweenTimeline::Create()->AppendThree(
        Ref<ITweenable>(TweenScale::Create()->Tween(hand, 0, 1, APPEAR_MS)),
        Ref<ITweenable>(TweenAlpha::Create()->Tween(hand, 0, 1, APPEAR_MS)),
        Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(mArrows), 0, 1, APPEAR_MS)));
    mAppear->Start();
}

void TutorialPointerPinch::Update(double time, double deltaTime) {
    if (mHand) {
        mHand->Update(time, deltaTime);
    }
}

void TutorialPointerPinch::StopAll() {
    // The member is emptied before Dispose runs, so a repeated call finds nothing to stop.
    if (Ref<TweenTimeline> appear = std::exchange(mAppear, nullptr)) {
        appear->Dispose();
    }
}

void TutorialPointerPinch::Dispose() {
    TutorialPointerBase::Dispose();
    if (mHand) {
        mHand->removeFromParent();
        mHand->Dispose();
        mHand = nullptr;
    }
    if (mArrows) {
        mArrows->removeFromParent();
        mArrows = nullptr;
    }
}

}  // namespace tl
