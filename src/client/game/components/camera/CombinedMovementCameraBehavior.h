#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "base/math/Vec3.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class CombinedMovementBehaviorConfiguration;
class CustomCamera3D;
struct StageEvent;
struct VirtualJoystickMovementResult;

/// The editor camera: it orbits the lock point within the zoom limits and the pitch limits; the rotation ball or a
/// right drag turns it, a middle drag looks around, the wheel or a pinch zooms, the arrows, W A S D (Z Q S D on
/// AZERTY) or the joystick pan the lock point, and the HUD's wheel raises it within the height bounds. Motion eases
/// towards its target each frame.
class CombinedMovementCameraBehavior final : public Behavior {
public:
    using BallSignal = CustomSignal<double, double>;

    /// How much of the way to its target the camera goes each frame.
    static constexpr double EASING = 0.25;
    /// Frames a second that the speeds of the presets count in.
    static constexpr double REFERENCE_FPS = 60;

    CombinedMovementCameraBehavior(Ref<CameraLockPoint> lockPoint, double farLimitSquared, double nearLimitSquared,
                                   double maxPitch, double minPitch, Ref<BallSignal> rotationBall,
                                   Ref<BallSignal> scrollWheel, const VirtualJoystickMovementResult* joystick);

    void ConfigureStateVariables(const Ref<CombinedMovementBehaviorConfiguration>& config);
    void LockPanning() { mPanningLocked = true; }
    /// Back to the preset's start: distance, heading and pitch.
    void ResetValues();
    /// The point whose height the HUD's wheel compares with its bounds.
    Vec3& GetOrigin(Vec3& out) const;

    // Inputs from outside the keyboard and the balls.
    void Rotate(double dx, double dy);
    void LookAround(double dx, double dy);
    /// Positive notches zoom in.
    void Zoom(double notches);
    void RaiseBy(double amount);

    double pitch() const { return mPitch; }
    double heading() const { return mHeading; }
    double distance() const { return mDistance; }
    double targetDistance() const { return mTargetDistance; }
    const Ref<CameraLockPoint>& lockPoint() const { return mLockPoint; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onBall(double x, double y);
    void onWheel(double x, double y);
    void onRightDown(const StageEvent& event);
    void onRightUp(const StageEvent& event);
    void onMiddleDown(const StageEvent& event);
    void onMiddleUp(const StageEvent& event);
    void onMouseMove(const StageEvent& event);
    void onMouseWheel(const StageEvent& event);
    void readKeys(double frames);
    void clampTargets();
    void place();

    Ref<CameraLockPoint> mLockPoint;
    double mFarLimitSquared;
    double mNearLimitSquared;
    double mMaxPitch;
    double mMinPitch;
    Ref<BallSignal> mRotationBall;
    Ref<BallSignal> mScrollWheel;
    const VirtualJoystickMovementResult* mJoystick;
    Ref<CombinedMovementBehaviorConfiguration> mConfig;
    Ref<CustomCamera3D> mCamera;
    bool mPanningLocked = false;
    // Where the camera stands, and where it goes.
    double mHeading = 0;
    double mPitch = 0;
    double mDistance = 0;
    double mTargetHeading = 0;
    double mTargetPitch = 0;
    double mTargetDistance = 0;
    Vec3 mTargetLockPoint;
    double mLookYaw = 0;
    double mLookPitch = 0;
    double mStartHeading = 0;
    double mStartPitch = 0;
    double mStartDistance = 0;
    bool mStartKnown = false;
    bool mRightDrag = false;
    bool mMiddleDrag = false;
    double mLastMouseX = 0;
    double mLastMouseY = 0;
    /// Where the lock point stood when the camera was last placed.
    Vec3 mPlacedLockPoint;
};

}  // namespace tl
