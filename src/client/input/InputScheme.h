#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class RobotAvatar;
struct StageEvent;

/// Turns the player's raw input into one record of values that the own robot, its weapon and the camera read once
/// per frame, after the play scene has run `Update` first in its own update.
class InputScheme : public virtual Object {
public:
    static constexpr double BEGIN_SWIPE_TRESHOLD = 40;

    double pMovementForward = 0;
    double pMovementStrafe = 0;
    bool pHit = false;
    double pHitScreenCoordsX = 0;
    double pHitScreenCoordsY = 0;
    bool pPageUpDown = false;
    bool pPageDownDown = false;
    /// The delta of the last wheel notice, for one update only.
    double pMouseScroll = 0;
    bool pArrowKeyUpDown = false;
    bool pArrowKeyDownDown = false;
    bool pArrowKeyLeftDown = false;
    bool pArrowKeyRightDown = false;
    bool pKeyUpDown = false;
    bool pKeyDownDown = false;
    bool pKeyLeftDown = false;
    bool pKeyRightDown = false;
    bool pJump = false;
    /// Degrees of pitch; drags down the screen and the down arrow give positive values.
    double pCameraVertical = 0;
    /// Degrees of turn about the vertical axis; drags to the right and the right arrow give positive values.
    double pCameraHorizontal = 0;

    bool isActive() const { return mActive; }
    /// Whether the scheme reads input at all (`Activate`, `Deactivate`).
    bool enabled() const { return mEnabled; }
    /// The on-screen controls; none in the base and on the desktop.
    virtual Ref<Object> view() const { return nullptr; }

    /// Binds the scheme to the own robot and subscribes to the notices that can disable it.
    void Initialize(const Ref<RobotAvatar>& robot);
    virtual void OnInitialize() {}
    virtual void Activate();
    virtual void Deactivate();
    virtual void SetHotKeyCallback(const Callback<void(int32_t)>&) {}
    virtual int32_t GetHotKeyPressed() { return -1; }
    void SetMovementAllowed(bool flag) { mMovementAllowed = flag; }
    void SetStrafeAllowed(bool flag) { mStrafeAllowed = flag; }
    void SetJumpAllowed(bool flag) { mJumpAllowed = flag; }
    virtual void SetStaticJoystick(bool) {}
    virtual void EnableUI() {}
    virtual void DisableUI() {}
    /// The per-frame step, in milliseconds of the frame clock.
    void Update(double time, double deltaTime);
    bool IsRotationAllowed() const { return mRotationAllowed; }
    void SetRotation(bool flag) { mRotationAllowed = flag; }
    bool IsSwiping() const { return mSwipe && mSwipeTreshold > BEGIN_SWIPE_TRESHOLD; }
    void Dispose();

protected:
    void SetSwiping(bool flag) { mSwipe = flag; }
    virtual void OnUpdate(double, double) {}
    virtual void OnDispose() {}
    /// Every output back to rest, but the tap point and the allowed flags.
    void ResetOutputs();

    Weak<RobotAvatar> mRobotAvatar;
    bool mActive = false;
    bool mEnabled = true;
    bool mDisabledByExternalSource = false;
    bool mStrafeAllowed = true;
    bool mMovementAllowed = true;
    bool mJumpAllowed = true;
    bool mRotationAllowed = true;
    bool mSwipe = false;
    double mSwipeTreshold = 0;
    bool mMouseScrollUpdated = false;

private:
    void checkExternalSources();
    void onMouseWheel(const StageEvent& event);
    void dispatchActions();
    void refreshKeyFlags();

    bool mSubscribed = false;
    bool mDisposed = false;
};

}  // namespace tl
