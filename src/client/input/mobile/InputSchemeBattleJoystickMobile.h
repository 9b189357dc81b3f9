#pragma once

#include <cstdint>

#include "client/input/InputScheme.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

class Gesture;
class InputSchemeViewBaseJoystickMobile;
class Touch;
class VirtualJoystickDisplayer;

/// What every mobile scheme shares: the joystick's axes, the jump button, the control type, the density factor and
/// the on-screen controls switched on and off.
class InputSchemeBaseJoystickMobile : public InputScheme {
public:
    static constexpr int32_t CONTROLS_CROSSHAIR = 1;
    static constexpr int32_t CONTROLS_DEFAULT = 1;
    static constexpr int32_t CONTROLS_TAP_SCREEN = 2;

    void OnInitialize() override;
    /// Takes the player's control type and decides, once, whether the shoot button shows: in a battle with
    /// crosshair controls and a weapon that is not a melee one, and always in the mining mode.
    void ChangeControlsType(int32_t type);
    Ref<Object> view() const override;
    void EnableUI() override;
    void DisableUI() override;
    void Deactivate() override;

    /// The jump button's started and released notices.
    void OnJumpStarted();
    void OnJumpReleased();

protected:
    virtual void UpdateDPIFactor();
    bool showsShootButton(int32_t type) const;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    Ref<InputSchemeViewBaseJoystickMobile> mView;
    double mDPIFactor = 1;
};

/// The mobile scheme that scenes build: a floating joystick under the first finger in the bottom-left part of the
/// screen, camera turns by a finger anywhere else, the shoot button (held and dragged to aim) and tap-to-shoot.
class InputSchemeBattleJoystickMobile final : public InputSchemeBaseJoystickMobile {
public:
    static constexpr double SHOOT_DRAG_DEADZONE = 20;
    static constexpr double JOYSTICK_AREA_WIDTH = 0.35;
    static constexpr double JOYSTICK_AREA_TOP = 0.5;

    void OnInitialize() override;
    void SetStaticJoystick(bool flag) override;
    void EnableUI() override;
    void DisableUI() override;
    void OnSwipeToAim(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void OnTapToShoot(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void Activate() override;
    void Deactivate() override;

    /// The shoot button's started, changed (stage point of the finger) and released notices.
    void OnShootStarted();
    void OnShootChanged(double x, double y);
    void OnShootReleased();

protected:
    void UpdateRotation(const Touch& touch);
    void UpdateLeftJoystickOrigin(double x, double y);
    void UpdateLeftJoystickPosition(double x, double y);
    void CheckTouchForRotation(const Ref<Touch> (&touches)[3]);
    void CheckTouchForMovement(const Ref<Touch> (&touches)[3]);
    bool IsBottomLeftJoystickArea(double x, double y) const;
    void OnDispose() override;

private:
    void releaseJoystickFinger();
    void forgetFingers();
    void subscribe(bool on);

    double mShootDeadZoneScaled = 1;
    double mTouchInitX = 0;
    double mTouchInitY = 0;
    double mTouchLastX = 0;
    double mTouchLastY = 0;
    bool mIsFirstMove = true;
    bool mIsInDeadzone = true;
    bool mStaticJoystick = false;
    bool mMovementEnabled = true;
    int64_t mMovementTouchIndex = -1;
    int64_t mRotationTouchIndex = -1;
    int32_t mRotationLastX = 0;
    int32_t mRotationLastY = 0;
    Ref<VirtualJoystickDisplayer> mJoystick;
    bool mSubscribed = false;
};

}  // namespace tl
