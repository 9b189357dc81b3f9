/*
 * Shows a round joystick and turns a finger's position into an angle, a knob position and two axes
 * from -1 to 1. GetAngleByCoords does the arithmetic and keeps its answer in pResult, whether it
 * is called by the joystick's own press gesture through moveKnobTo or by an owner that tracks
 * touches itself. pMovementHit tells OnUpdate that a finger is down: while it is set the result
 * stands and the joystick brightens, and otherwise the result is cleared.
 */
#include "client/input/mobile/VirtualJoystickDisplayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/math/FastMath.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

constexpr double JOYSTICK_DEGREES_PER_RADIAN = 180 / std::numbers::pi;
constexpr const char* JOYSTICK_HIT_AREA = "hit_area";
constexpr const char* JOYSTICK_RING = "hit_area_circle";
constexpr const char* JOYSTICK_KNOB = "hit_area_circle_container";
constexpr const char* JOYSTICK_BUTTON = "hit_area_button";

bool JoystickStrictlyBetween(double value, double low, double high) {
    return value > low && value < high;
}

Ref<DisplayObject> JoystickStandIn(double size) {
    auto stand = New<Sprite>();
    stand->setForceWidth(size);
    stand->setForceHeight(size);
    return stand;
}

}  // namespace

// Plain sprites fill the area, knob and ring from the start, so these three can be used without
// null checks even if no layout supplies them. The button and the press gesture may still be null.
VirtualJoystickDisplayer::VirtualJoystickDisplayer()
    : pHitArea(JoystickStandIn(DEFAULT_AREA_SIZE)), pHitAreaInnerCircle(New<Sprite>()),
      pHitAreaOuterShadowCircle(JoystickStandIn(DEFAULT_AREA_SIZE)) {}

void VirtualJoystickDisplayer::OnComponentsCreated() {
    DynamicSprite::OnComponentsCreated();
    if (Ref<DisplayObject> area = GetComponentByName<DisplayObject>(JOYSTICK_HIT_AREA)) {
        pHitArea = area;
    }
    if (Ref<DisplayObject> ring = GetComponentByName<DisplayObject>(JOYSTICK_RING)) {
        pHitAreaOuterShadowCircle = ring;
    }
    if (Ref<DisplayObject> knob = GetComponentByName<DisplayObject>(JOYSTICK_KNOB)) {
        pHitAreaInnerCircle = knob;
    }
    pHitAreaButton = GetComponentByName<BaseButton>(JOYSTICK_BUTTON);
    // The knob only shows where the thumb is: a press on it is the ring's.
    pHitAreaInnerCircle->touchable = false;
    // An area without a size of its own gets the default one, which keeps the radius from being
    // zero.
    mAreaWidth = pHitArea->forceWidth() > 0 ? pHitArea->forceWidth() : DEFAULT_AREA_SIZE;
    mAreaHeight = pHitArea->forceHeight() > 0 ? pHitArea->forceHeight() : DEFAULT_AREA_SIZE;
    pCenterX = pHitArea->x() + mAreaWidth / 2;
    pCenterY = pHitArea->y() + mAreaHeight / 2;
    placeAtRest();
    // Comes last because the gesture is attached to the final ring and takes its slop from the
    // area's width.
    createPress();
}

void VirtualJoystickDisplayer::createPress() {
    if (mPress) {
        mPress->dispose();
    }
    mPress = New<LongPressGesture>(pHitAreaOuterShadowCircle);
    // No waiting time, so the knob reacts as soon as the finger is down; the slop is half the
    // area's width, 100 for a width of 200.
    mPress->minPressDuration = 0;
    mPress->slop = mAreaWidth / 2;
    mPress->gestureBeganSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPressBegan));
    mPress->gestureChangedSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPressChanged));
    mPress->gestureEndedSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPressEnded));
    // Failure and cancellation end the press just like a normal release; otherwise the knob would
    // stay deflected and the axes with it.
    mPress->gestureFailedSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPressEnded));
    mPress->gestureCancelledSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPressEnded));
    // Applies a wish that SetGestureEnable may have recorded before this gesture existed.
    mPress->setEnabled(mGestureWanted);
}

// Differences run from the finger to the centre, so signs are turned for x and kept for y: right
// and up are positive. With the centre at (100, 100) and an area of 200 by 200, a finger at (150,
// 100) gives fixedX 0.5 and the knob at 150; one at (300, 100) is held to the rim, with fixedX 1
// and the knob at 200. The returned reference is the shared pResult, valid until the next call or
// reset.
const VirtualJoystickDisplayer::Result& VirtualJoystickDisplayer::GetAngleByCoords(double centerX, double centerY,
                                                                                   double x, double y, double areaWidth,
                                                                                   double areaHeight) {
    const double dx = centerX - x;
    const double dy = centerY - y;
    // Both axes are normalised by half the width, the vertical one too.
    const double radius = areaWidth / 2;
    const double nx = radius != 0 ? dx / radius : 0;
    const double ny = radius != 0 ? dy / radius : 0;
    const double length = std::hypot(dx, dy);
    double ux = nx;
    double uy = ny;
    if (length >= radius && length > 0) {
        ux = dx / length;
        uy = dy / length;
    }
    // On screen the angle runs clockwise from the right: down is about 90 degrees, left 180, up
    // 270, and right lies at either end of the range.
    pResult.angle = (FastMath::Atan2(dy, dx) + std::numbers::pi) * JOYSTICK_DEGREES_PER_RADIAN;
    pResult.x = centerX - ux * areaWidth / 2;
    pResult.y = centerY - uy * areaHeight / 2;
    pResult.fixedX = -ux;
    pResult.fixedY = uy;
    if (JoystickStrictlyBetween(ny, -AXIS_SNAP, AXIS_SNAP)) {
        pResult.fixedY = 0;
    }
    if (JoystickStrictlyBetween(nx, -AXIS_SNAP, AXIS_SNAP)) {
        pResult.fixedX = 0;
    }
    const double angle = pResult.angle;
    // Within 10 degrees of straight up or down the sideways axis is dropped, so a slightly slanted
    // thumb still moves straight. The next check does the same for left and right, where the range
    // wraps and needs two tests.
    if (JoystickStrictlyBetween(angle, 260, 280) || JoystickStrictlyBetween(angle, 80, 100)) {
        pResult.fixedX = 0;
    }
    if (JoystickStrictlyBetween(angle, 170, 190) || angle > 350 || angle < 10) {
        pResult.fixedY = 0;
    }
    return pResult;
}

void VirtualJoystickDisplayer::OnUpdate(double, double) {
    if (pMovementHit) {
        // Growth by a factor cannot lift an alpha of 0, hence the jump to the minimum first; the
        // result is capped at 1.
        setAlpha(std::min(1.0, alpha() < HELD_MIN_ALPHA ? HELD_MIN_ALPHA : alpha() * HELD_ALPHA_GROWTH));
        return;
    }
    pResult = Result{};
    // Only a joystick that was floated under a finger fades; without this flag it keeps its alpha
    // while idle.
    if (pDidFirstMove) {
        setAlpha(alpha() * IDLE_ALPHA_FADE);
    }
}

// Puts the ring at the origin and the knob in its middle: a ring of 200 and a knob of 80 give 100
// - 40 = 60.
void VirtualJoystickDisplayer::placeAtRest() {
    pHitAreaOuterShadowCircle->setX(0);
    pHitAreaOuterShadowCircle->setY(0);
    pHitAreaInnerCircle->setX(pHitAreaOuterShadowCircle->forceWidth() / 2 - pHitAreaInnerCircle->width() / 2);
    pHitAreaInnerCircle->setY(pHitAreaOuterShadowCircle->forceHeight() / 2 - pHitAreaInnerCircle->height() / 2);
}

void VirtualJoystickDisplayer::setEnableTouch(bool value) {
    SetGestureEnable(value);
    setAlpha(1);
    // Cleared so that OnUpdate does not fade the joystick that has just been made fully visible.
    pDidFirstMove = false;
    pMovementHit = false;
    placeAtRest();
    touchable = value;
}

void VirtualJoystickDisplayer::SetGestureEnable(bool flag) {
    // Remembered even when there is no gesture yet, since createPress reads it. A gesture is built
    // here only when one is wanted.
    mGestureWanted = flag;
    if (flag && !mPress) {
        createPress();
    }
    if (mPress) {
        mPress->setEnabled(flag);
    }
}

void VirtualJoystickDisplayer::onPressBegan(const Ref<Gesture>&, const GestureState&, const GestureState&) {
    if (pHitAreaButton) {
        pHitAreaButton->ExecuteDownAnimation();
    }
    moveKnobTo(mPress->locationX, mPress->locationY);
}

void VirtualJoystickDisplayer::onPressChanged(const Ref<Gesture>&, const GestureState&, const GestureState&) {
    moveKnobTo(mPress->locationX, mPress->locationY);
}

void VirtualJoystickDisplayer::onPressEnded(const Ref<Gesture>&, const GestureState&, const GestureState&) {
    if (pHitAreaButton) {
        pHitAreaButton->ExecuteUpAnimation();
    }
    // The knob goes back to the centre, which gives nought on both axes.
    moveKnobTo(NAN, NAN);
    // Must follow moveKnobTo, which sets the flag; the other way round OnUpdate would go on
    // treating the joystick as held.
    pMovementHit = false;
}

void VirtualJoystickDisplayer::moveKnobTo(double stageX, double stageY) {
    // The press point in the movement area's coordinates; the centre is the joystick's: the two agree when the
    // layout puts the area at the joystick's origin.
    Point local{pCenterX, pCenterY};
    if (!std::isnan(stageX) && !std::isnan(stageY)) {
        local = pHitArea->globalToLocal(Point{stageX, stageY});
    }
    const Result& knob = GetAngleByCoords(pCenterX, pCenterY, local.x, local.y, mAreaWidth, mAreaHeight);
    pHitAreaInnerCircle->setX(knob.x - pHitAreaInnerCircle->width() / 2);
    pHitAreaInnerCircle->setY(knob.y - pHitAreaInnerCircle->height() / 2);
    pMovementHit = true;
}

void VirtualJoystickDisplayer::OnDispose() {
    if (mPress) {
        mPress->dispose();
        mPress = nullptr;
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
