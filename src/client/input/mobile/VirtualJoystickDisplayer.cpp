#include "client/input/mobile/VirtualJoystickDisplayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fingrelcustom/gestures/LongPressGesture.h"

namespace tl {

namespace {
constexpr double JOYSTICK_DEGREES_PER_RADIAN = 180 / std::numbers::pi;

bool JoystickStrictlyBetween(double value, double low, double high) {
    return value > low && value < high;
}
}  // namespace

VirtualJoystickDisplayer::VirtualJoystickDisplayer()
    : pHitArea(New<Sprite>()), pHitAreaInnerCircle(New<Sprite>()), pHitAreaOuterShadowCircle(New<Sprite>()) {}

void VirtualJoystickDisplayer::OnConstructed() {
    Sprite::OnConstructed();
    pHitArea->setForceWidth(DEFAULT_AREA_SIZE);
    pHitArea->setForceHeight(DEFAULT_AREA_SIZE);
    pHitAreaOuterShadowCircle->setForceWidth(DEFAULT_AREA_SIZE);
    pHitAreaOuterShadowCircle->setForceHeight(DEFAULT_AREA_SIZE);
    addChild(pHitArea);
    addChild(pHitAreaOuterShadowCircle);
    addChild(pHitAreaInnerCircle);
    pCenterX = DEFAULT_AREA_SIZE / 2;
    pCenterY = DEFAULT_AREA_SIZE / 2;
    placeAtRest();
}

const VirtualJoystickDisplayer::Result& VirtualJoystickDisplayer::GetAngleByCoords(double centerX, double centerY,
                                                                                   double x, double y, double areaWidth,
                                                                                   double areaHeight) {
    const double dx = centerX - x;
    const double dy = centerY - y;
    const double radius = areaWidth / 2;
    const double length = std::hypot(dx, dy);
    double nx = 0;
    double ny = 0;
    if (length < radius) {
        nx = radius != 0 ? dx / radius : 0;
        ny = radius != 0 ? dy / radius : 0;
    } else if (length > 0) {
        nx = dx / length;
        ny = dy / length;
    }
    pResult.angle = std::atan2(dy, dx) * JOYSTICK_DEGREES_PER_RADIAN + 180;
    pResult.x = centerX - nx * radius;
    pResult.y = centerY - ny * areaHeight / 2;
    pResult.fixedX = -nx;
    pResult.fixedY = ny;
    pResult.active = true;
    if (radius != 0 && JoystickStrictlyBetween(dy / radius, -AXIS_SNAP, AXIS_SNAP)) {
        pResult.fixedY = 0;
    }
    if (radius != 0 && JoystickStrictlyBetween(dx / radius, -AXIS_SNAP, AXIS_SNAP)) {
        pResult.fixedX = 0;
    }
    const double angle = pResult.angle;
    if (JoystickStrictlyBetween(angle, 260, 280) || JoystickStrictlyBetween(angle, 80, 100)) {
        pResult.fixedX = 0;
    }
    if (JoystickStrictlyBetween(angle, 170, 190) || angle > 350 || angle < 10) {
        pResult.fixedY = 0;
    }
    return pResult;
}

void VirtualJoystickDisplayer::Update(double, double) {
    if (pMovementHit) {
        setAlpha(std::min(1.0, std::max(alpha(), HELD_MIN_ALPHA) * HELD_ALPHA_GROWTH));
        return;
    }
    pResult = Result{};
    if (pDidFirstMove) {
        setAlpha(alpha() * IDLE_ALPHA_FADE);
    }
}

void VirtualJoystickDisplayer::placeAtRest() {
    pHitAreaOuterShadowCircle->setX(0);
    pHitAreaOuterShadowCircle->setY(0);
    pHitAreaInnerCircle->setX(pHitAreaOuterShadowCircle->forceWidth() / 2 - pHitAreaInnerCircle->width() / 2);
    pHitAreaInnerCircle->setY(pHitAreaOuterShadowCircle->forceHeight() / 2 - pHitAreaInnerCircle->height() / 2);
}

void VirtualJoystickDisplayer::setEnableTouch(bool value) {
    SetGestureEnable(value);
    setAlpha(1);
    pDidFirstMove = false;
    pMovementHit = false;
    placeAtRest();
    touchable = value;
}

void VirtualJoystickDisplayer::SetGestureEnable(bool flag) {
    if (flag && !mPress) {
        mPress = New<LongPressGesture>(pHitAreaOuterShadowCircle);
        mPress->minPressDuration = 0;
        mPress->slop = pHitArea->forceWidth() / 2;
        mPress->gestureStateChangeSignal()->add(Bind(this, &VirtualJoystickDisplayer::onPress));
    }
    if (mPress) {
        mPress->setEnabled(flag);
    }
}

// Pressing the ring moves the knob from the area's centre; lifting brings it back.
void VirtualJoystickDisplayer::onPress(const Ref<Gesture>&, const GestureState& newState, const GestureState&) {
    if (&newState == &GestureState::BEGAN || &newState == &GestureState::CHANGED) {
        const Point local = globalToLocal(Point{mPress->locationX, mPress->locationY});
        const double areaWidth = pHitArea->forceWidth();
        const Result& knob = GetAngleByCoords(areaWidth / 2, pHitArea->forceHeight() / 2, local.x, local.y, areaWidth,
                                              pHitArea->forceHeight());
        pHitAreaInnerCircle->setX(knob.x - pHitAreaInnerCircle->width() / 2);
        pHitAreaInnerCircle->setY(knob.y - pHitAreaInnerCircle->height() / 2);
        pMovementHit = true;
    } else if (newState.isEndState()) {
        pMovementHit = false;
        placeAtRest();
    }
}

void VirtualJoystickDisplayer::dispose() {
    if (mPress) {
        mPress->dispose();
        mPress = nullptr;
    }
    Sprite::dispose();
}

}  // namespace tl
