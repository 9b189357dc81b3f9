#pragma once

#include <string_view>
#include <vector>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"
#include "engine3d/ISkinChangedListener.h"

namespace tl {

class Pivot3D;

/// Turns a wheeled chassis's wheels with the robot's speed, spins its tyre and rolls it sideways while it strafes,
/// easing the roll back to upright when the strafing stops. On a skinned chassis the angles are applied after the
/// frame's pose.
class RobotAvatarWheelsMovementBehavior final : public RobotAvatarBaseChassisBehavior, public ISkinChangedListener {
public:
    static constexpr std::string_view ROLL_NODE_NAME = "Roll_dummy";
    static constexpr std::string_view TIRE_NODE_NAME = "Wheel_rotation_dummy";
    static constexpr int32_t STATE_LEFT = 0;
    static constexpr int32_t STATE_RIGHT = 1;
    static constexpr int32_t STATE_FREE = 2;

    RobotAvatarWheelsMovementBehavior();
    void OnSkinChanged() override;

    /// Read by tests and by the skin callback: the roll angle about Z and the tyre angle about X.
    double rollAngle() const { return mRotationCounter; }
    double spinAngle() const { return mSpinCounter; }
    int32_t rollState() const { return mState; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void turnWheels(double forward, double strafe);
    void spinTire(double forward);
    void roll(double time, double strafe);

    std::vector<Ref<Pivot3D>> mWheels;
    double mAccel = 0;
    double mPrevAccel = 0;
    Ref<Pivot3D> mWheelPivot;
    Ref<Pivot3D> mTirePivot;
    double mRotationCounter = 0;
    int32_t mState = STATE_FREE;
    double mStartTime = 0;
    double mStartAngle = 0;
    double mEndAngle = 0;
    double mDuration = 0;
    double mWheelSpin = 0;
    double mSpinCounter = 0;
    bool mSkeleton = false;
    double mWheelsRotation = 0;
};

}  // namespace tl
