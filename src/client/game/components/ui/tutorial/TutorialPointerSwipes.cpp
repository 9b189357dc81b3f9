/*
 * Moves a pointing hand along a ring or a straight line to demonstrate a drag. The hand's position
 * is computed in Update from accumulated frame time, not tweened; a timeline serves only the
 * circular pointer's appearance. In both pointers OnCreate must come before OnShow and Update,
 * because it builds the pictures and fixes the screen scale used for their sizes. Once Dispose has
 * cleared the hand, Update does nothing.
 */
#include "client/game/components/ui/tutorial/TutorialPointerSwipes.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"

namespace tl {

// ---- Circular -------------------------------------------------------------------------------------------------

const std::vector<std::string>& TutorialPointerSwipeCircular::RESOURCES() {
    static const std::vector<std::string> ids = {TutorialCursorPointing::HAND_VIEW_ID, ARROW_VIEW_ID};
    return ids;
}

void TutorialPointerSwipeCircular::OnCreate() {
    const double s = ApplicationStateHandler::ScreenMinScale();
    mRadius = RADIUS * s;
    mRing = New<DynamicImage>();
    mRing->touchable = false;
    // Half of mRadius is the pivot here and the base of the hand's reach in Update, so the value
    // works as the ring's width: 123 at scale 1 puts the pivot at 61.5.
    mRing->setPivotX(mRadius / 2);
    mRing->setPivotY(mRadius / 2);
    mRing->Load(ARROW_VIEW_ID);
    addChild(mRing);
    mHand = New<TutorialCursorPointing>(s);
    addChild(mHand);
}

void TutorialPointerSwipeCircular::OnShow() {
    StopAll();
    mHand->setX(0);
    // Hand and ring start unseen, so neither shows at full strength before the fade begins. The
    // angle is not reset: the next Update puts the hand back on the circle where it had got to.
    mHand->setAlpha(0);
    mRing->setAlpha(0);
    mHand->setScale(1);
    const Ref<Object> hand(mHand);
    mAppear = TweenTimeline::Create()->AppendThree(
        Ref<ITweenable>(TweenScale::Create()->Tween(hand, 1, PRESSED_SCALE, APPEAR_MS)),
        Ref<ITweenable>(TweenAlpha::Create()->Tween(hand, 0, 1, APPEAR_MS)),
        Ref<ITweenable>(TweenAlpha::Create()->Tween(Ref<Object>(mRing), 0, 1, APPEAR_MS)));
    mAppear->Start();
}

void TutorialPointerSwipeCircular::Update(double time, double deltaTime) {
    if (!mHand) {
        return;
    }
    mHand->Update(time, deltaTime);
    // A frame of 16 ms adds 0.032 radians. The angle grows without wrapping, which the periodic
    // sine and cosine allow.
    mAngle += deltaTime * ANGULAR_SPEED;
    const double s = ApplicationStateHandler::ScreenMinScale();
    // At scale 1 this is 61.5 - 10 = 51.5, which keeps the hand's origin just inside the ring's
    // edge.
    const double reach = mRadius / 2 - HAND_INSET * s;
    mHand->setX(std::cos(mAngle) * reach);
    mHand->setY(std::sin(mAngle) * reach);
}

// Ends the appear tween alone; the circling comes from Update and goes on for as long as that is
// called.
void TutorialPointerSwipeCircular::StopAll() {
    if (Ref<TweenTimeline> appear = std::exchange(mAppear, nullptr)) {
        appear->Dispose();
    }
}

void TutorialPointerSwipeCircular::Dispose() {
    TutorialPointerBase::Dispose();
    if (mRing) {
        mRing->removeFromParent();
        mRing->Dispose();
        mRing = nullptr;
    }
    if (mHand) {
        mHand->removeFromParent();
        mHand->Dispose();
        mHand = nullptr;
    }
}

// ---- Linear ---------------------------------------------------------------------------------------------------

const std::vector<std::string>& TutorialPointerSwipeLinear::RESOURCES() {
    static const std::vector<std::string> ids = {TutorialCursorPointing::HAND_VIEW_ID, ARROW_VIEW_ID};
    return ids;
}

TutorialPointerSwipeLinear::TutorialPointerSwipeLinear(bool vertical) : mVertical(vertical) {}

void TutorialPointerSwipeLinear::OnCreate() {
    // Kept because handOffset scales the travel by it on every frame.
    mScale = ApplicationStateHandler::ScreenMinScale();
    mArrow = New<DynamicImage>();
    mArrow->touchable = false;
    mArrow->setPivotX(ARROW_HALF_SIZE * mScale);
    mArrow->setPivotY(ARROW_HALF_SIZE * mScale);
    mArrow->Load(ARROW_VIEW_ID);
    // The arrow points right; the vertical swipe's points down, beside the line of travel.
    if (mVertical) {
        mArrow->setRotation(std::numbers::pi / 2);
        // The negative offset puts the arrow 70 units left of a vertical line at scale 1; the
        // other branch puts it 70 above a horizontal one. The hand's own line runs through the
        // pointer's origin.
        mArrow->setX(-ARROW_OFFSET * mScale);
    } else {
        mArrow->setY(-ARROW_OFFSET * mScale);
    }
    addChild(mArrow);
    mHand = New<TutorialCursorPointing>(mScale);
    addChild(mHand);
}

void TutorialPointerSwipeLinear::OnShow() {
    // Each show begins at the -TRAVEL end, and placing the hand at once keeps it from standing at
    // its old position until the first Update.
    mElapsed = 0;
    placeHand();
}

double TutorialPointerSwipeLinear::handOffset() const {
    // Each sweep eases from one side to the other; the sweeps alternate, left to right and back.
    const double sweep = std::fmod(mElapsed, 2 * SWEEP_MS);
    const bool back = sweep >= SWEEP_MS;
    const double within = back ? sweep - SWEEP_MS : sweep;
    const double from = (back ? TRAVEL : -TRAVEL) * mScale;
    const double to = -from;
    return EasingFunctionQuad::InOut(0, within, from, to, SWEEP_MS);
}

void TutorialPointerSwipeLinear::placeHand() {
    if (!mHand) {
        return;
    }
    const double offset = handOffset();
    // The coordinate across the line is held at 0, so one offset serves both directions.
    mHand->setX(mVertical ? 0 : offset);
    mHand->setY(mVertical ? offset : 0);
}

void TutorialPointerSwipeLinear::Update(double time, double deltaTime) {
    if (!mHand) {
        return;
    }
    mHand->Update(time, deltaTime);
    mElapsed += deltaTime;
    placeHand();
}

void TutorialPointerSwipeLinear::Dispose() {
    TutorialPointerBase::Dispose();
    // Clearing each reference lets Dispose run again without touching a released picture.
    if (mArrow) {
        mArrow->removeFromParent();
        mArrow->Dispose();
        mArrow = nullptr;
    }
    if (mHand) {
        mHand->removeFromParent();
        mHand->Dispose();
        mHand = nullptr;
    }
}

}  // namespace tl
