#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

class BaseButton;
class DisplayObject;
class Gesture;
class LongPressGesture;

/// The on-screen joystick's one result, overwritten by every computation; readers keep it and read it each frame.
struct VirtualJoystickMovementResult {
    double angle = 0;
    double x = 0;
    double y = 0;
    double fixedX = 0;
    double fixedY = 0;
    bool active = false;
};

/// The thumb joystick of the touch interfaces: a movement area, an outer ring that takes the press and a knob that
/// follows the thumb, with the axis values that the knob's place gives. Its own press drives it, or the mobile
/// scheme drives it as a joystick that shows up under the thumb. Its layout is "input_virtual_joystick_json_sprite".
class VirtualJoystickDisplayer final : public DynamicSprite {
public:
    using Result = VirtualJoystickMovementResult;

    static constexpr double DEFAULT_AREA_SIZE = 200;
    static constexpr double AXIS_SNAP = 0.15;
    static constexpr double HELD_MIN_ALPHA = 0.66;
    static constexpr double HELD_ALPHA_GROWTH = 1.135;
    static constexpr double IDLE_ALPHA_FADE = 0.95;

    VirtualJoystickDisplayer();
    std::optional<std::string> resourceId() const override { return "input_virtual_joystick_json_sprite"; }

    /// Sets and answers the shared result for a finger at (x, y) and an area of that size around the centre.
    const Result& GetAngleByCoords(double centerX, double centerY, double x, double y, double areaWidth,
                                   double areaHeight);
    /// Its own press gesture on or off, back at rest, opaque, touchable or not.
    void setEnableTouch(bool value);
    void SetGestureEnable(bool flag);
    double fixedX() const { return pResult.fixedX; }
    double fixedY() const { return pResult.fixedY; }

    /// Until the layout is in, plain stand-ins of the movement area's size.
    Ref<DisplayObject> pHitArea;
    Ref<DisplayObject> pHitAreaInnerCircle;
    Ref<DisplayObject> pHitAreaOuterShadowCircle;
    Ref<BaseButton> pHitAreaButton;
    double pCenterX = DEFAULT_AREA_SIZE / 2;
    double pCenterY = DEFAULT_AREA_SIZE / 2;
    bool pMovementHit = false;
    bool pDidFirstMove = false;
    Result pResult;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void placeAtRest();
    void createPress();
    void onPressBegan(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void onPressChanged(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void onPressEnded(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void moveKnobTo(double stageX, double stageY);

    double mAreaWidth = DEFAULT_AREA_SIZE;
    double mAreaHeight = DEFAULT_AREA_SIZE;
    Ref<LongPressGesture> mPress;
    bool mGestureWanted = false;
};

}  // namespace tl
