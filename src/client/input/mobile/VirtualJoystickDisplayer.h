#pragma once

#include "base/Ref.h"
#include "fingrelcustom/core/GestureState.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class Gesture;
class LongPressGesture;

/// The on-screen joystick: a movement area, an outer ring and a knob, with the axis values that the knob's place
/// gives. Fingers on the 3D view drive it through the mobile scheme; with touch enabled it is pressed directly.
class VirtualJoystickDisplayer final : public Sprite {
public:
    static constexpr double DEFAULT_AREA_SIZE = 200;
    static constexpr double AXIS_SNAP = 0.15;
    static constexpr double HELD_MIN_ALPHA = 0.66;
    static constexpr double HELD_ALPHA_GROWTH = 1.135;
    static constexpr double IDLE_ALPHA_FADE = 0.95;

    /// The knob's place and the axes, shared by every call.
    struct Result {
        double angle = 0;
        double x = 0;
        double y = 0;
        double fixedX = 0;
        double fixedY = 0;
        bool active = false;
    };

    VirtualJoystickDisplayer();
    void OnConstructed() override;

    /// Sets and answers the shared result for a finger at (x, y) and an area of that size around the centre.
    const Result& GetAngleByCoords(double centerX, double centerY, double x, double y, double areaWidth,
                                   double areaHeight);
    void Update(double time, double deltaTime);
    /// Its own press gesture on or off, back at rest, opaque, touchable or not.
    void setEnableTouch(bool value);
    void SetGestureEnable(bool flag);
    double fixedX() const { return pResult.fixedX; }
    double fixedY() const { return pResult.fixedY; }
    void dispose() override;

    Ref<Sprite> pHitArea;
    Ref<Sprite> pHitAreaInnerCircle;
    Ref<Sprite> pHitAreaOuterShadowCircle;
    double pCenterX = 0;
    double pCenterY = 0;
    bool pMovementHit = false;
    bool pDidFirstMove = false;
    Result pResult;

private:
    void placeAtRest();
    void onPress(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);

    Ref<LongPressGesture> mPress;
};

}  // namespace tl
