#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/interpolation/NumberInterpolator.h"
#include "client/utils/interpolation/Vector3DInterpolator.h"

namespace tl {

class RobotAvatar;
class RobotAvatarCheckVoxelBelowBehavior;

/// Tells the game room where an object is, at most once a delay and only when it moved or turned past the game's
/// thresholds; the sending itself is the subclass's hook.
class BaseOnlinePositionSender : public Behavior {
public:
    static constexpr double DEFAULT_UPDATE_TIME = 100;
    /// The thresholds and delay used when the catalogues give none.
    static constexpr double DEFAULT_POSITION_THRESHOLD = 1;
    static constexpr double DEFAULT_LOOK_AT_THRESHOLD = 0.1;
    /// The look-at point lies this far ahead of the object.
    static constexpr double LOOK_AHEAD = 5;
    static constexpr double UNSET = -999;

    BaseOnlinePositionSender();

    /// Sends at once when due, and starts a new full delay.
    void SendNow();

protected:
    virtual void OnSendPositionUpdate(const Vec3& pos, const Vec3& lookAtPos) {}
    void OnUpdate(double time, double deltaTime) override;

private:
    void sendStep();
    void readPosition(Vec3& position, Vec3& lookAt);

    double mPositionThreshold = DEFAULT_POSITION_THRESHOLD;
    double mLookAtThreshold = DEFAULT_LOOK_AT_THRESHOLD;
    double mUpdateDelay = DEFAULT_UPDATE_TIME;
    double mLastSendTime = -1;
    Vec3 mPreviousPosition{UNSET, UNSET, UNSET};
    Vec3 mPreviousLookAt{UNSET, UNSET, UNSET};
    Vec3 mPosition;
    Vec3 mLookAt;
    bool mStarted = false;
};

/// The sender of a robot: its position with its movement values, as the room message "es".
class OnlinePositionSenderBehavior final : public BaseOnlinePositionSender {
public:
    OnlinePositionSenderBehavior() = default;

protected:
    void OnSendPositionUpdate(const Vec3& pos, const Vec3& lookAtPos) override;
};

/// Moves and turns another player's robot towards the positions that the room relays, gliding between packets,
/// and gives its movement data the relayed speeds.
class RobotAvatarPositionInterpolatorBehavior final : public Behavior {
public:
    static constexpr double UNSET = -999;

    RobotAvatarPositionInterpolatorBehavior(double startX, double startY, double startZ, double lookAtX, double lookAtY,
                                            double lookAtZ);

    void UpdateTarget(double targetX, double targetY, double targetZ, double endX, double endY, double endZ,
                      double forwardSpeed, double rotationSpeed);
    void ForceUpdateTarget(double targetX, double targetY, double targetZ, double endX, double endY, double endZ,
                           double forwardSpeed, double rotationSpeed);
    void ReInitialize(double targetX, double targetY, double targetZ, double endX, double endY, double endZ,
                      double forwardSpeed, double rotationSpeed);
    /// Puts the robot at a place facing along `direction` (or +z), stopped, and ignores targets until the frame
    /// ends.
    void ForcePosition(double targetX, double targetY, double targetZ, const Vec3* direction = nullptr);

    Weak<RobotAvatar> pRobotAvatar;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override { mForcedThisFrame = false; }
    void OnDispose() override;

private:
    /// Turns the robot to look from `from` towards `to`; a point on the robot's own position leaves it as it is.
    void lookAt(RobotAvatar& robot, const Vec3& from, const Vec3& to);

    Vector3DInterpolator mPosition;
    Vector3DInterpolator mLookAt;
    NumberInterpolator mForwardSpeed;
    NumberInterpolator mRotationSpeed;
    bool mFirstTime = true;
    bool mForcedThisFrame = false;
    Vec3 mLastPosition{UNSET, UNSET, UNSET};
    Vec3 mLastLookAt{UNSET, UNSET, UNSET};
};

/// A robot squashed flat by a hard landing: it spreads and sinks at once, is slowed while it lies flat, then springs
/// back up with a little overshoot and takes itself away. The own robot's landing shakes the camera too.
class RobotAvatarFlattenLandingBehavior final : public Behavior {
public:
    /// How flat and how wide the robot is at the moment of landing.
    static constexpr double FLAT_SCALE_Y = 0.45;
    static constexpr double FLAT_SCALE_XZ = 1.3;
    /// Milliseconds flat, then springing back.
    static constexpr double FLAT_MS = 180;
    static constexpr double SPRING_MS = 420;
    /// The speed left to a robot while it is squashed.
    static constexpr double FLAT_SPEED = 0.4;
    static constexpr double SHAKE_AMOUNT = 2;
    static constexpr double SHAKE_MS = 300;

    explicit RobotAvatarFlattenLandingBehavior(bool addCameraShake)
        : Behavior(BehaviorType::BEHAVIOR_FLATTEN_LANDING), mAddCameraShake(addCameraShake) {}

    double elapsed() const { return mElapsed; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void applySquash(double flatness);
    void shakeCamera();

    bool mAddCameraShake;
    double mElapsed = 0;
    bool mRestored = false;
};

/// Notices a hard landing of a robot, own or not, and flattens it for a moment.
class RobotAvatarInterpolatedFlattenBehavior final : public Behavior {
public:
    static constexpr double FLATTEN_THRESHOLD = 260;
    static constexpr int32_t STATE_ON_GROUND = 0;
    static constexpr int32_t STATE_IN_AIR = 1;
    /// A climb of more than this between two frames moves the take-off height up.
    static constexpr double CLIMB_STEP = 5;

    explicit RobotAvatarInterpolatedFlattenBehavior(bool addCameraShake)
        : Behavior(BehaviorType::BEHAVIOR_LANDING_PARTICLES_INTERPOLATED), mAddCameraShake(addCameraShake) {}

    /// Takes the robot's height as its take-off, landing and last-frame height.
    void Reset() override;

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void land(RobotAvatar& robot, double height);

    bool mAddCameraShake;
    int32_t mState = STATE_ON_GROUND;
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    Weak<Behavior> mGravity;
    double mLastGravity = 1;
    double mLastHeight = 0;
    double mTakeOffHeight = -1;
    double mLandingHeight = -1;
};

}  // namespace tl
