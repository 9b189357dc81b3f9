#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/CustomSignal.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationState.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class MeshAnimationCatalogItemValueObject;
class RobotAvatar;

/// Chooses the clip that a robot's chassis plays (idle, driving, reversing, strafing, jumping, being hit) from the
/// robot's movement and its jump and damage signals, and says so on `stateChanged`.
class RobotAvatarAnimationBehavior final : public Behavior {
public:
    using StateSignal = CustomSignal<const RobotAvatarAnimationState*>;

    static constexpr int32_t MODE_LOOP = 0;
    static constexpr int32_t MODE_ONCE = 2;
    static const RobotAvatarAnimationState STATE_UNINITIALIZED;
    static const RobotAvatarAnimationState STATE_IDLE;
    static const RobotAvatarAnimationState STATE_IDLE_02;
    static const RobotAvatarAnimationState STATE_IDLE_03;
    static const RobotAvatarAnimationState STATE_HIT;
    static const RobotAvatarAnimationState STATE_DRIVING;
    static const RobotAvatarAnimationState STATE_DRIVING_LOOP;
    static const RobotAvatarAnimationState STATE_JUMP;
    static const RobotAvatarAnimationState STATE_JUMP_LEFT_STRAFE;
    static const RobotAvatarAnimationState STATE_JUMP_RIGHT_STRAFE;
    static const RobotAvatarAnimationState STATE_LEFT_STRAFE;
    static const RobotAvatarAnimationState STATE_LEFT_STRAFE_LOOP;
    static const RobotAvatarAnimationState STATE_RIGHT_STRAFE;
    static const RobotAvatarAnimationState STATE_RIGHT_STRAFE_LOOP;
    static const RobotAvatarAnimationState STATE_DRIVE_BACK;
    static const RobotAvatarAnimationState STATE_DRIVE_BACK_LOOP;
    /// Special idles come every 25 to 35 seconds.
    static constexpr int32_t SPECIAL_IDLE_DELAY = 30000;
    static constexpr int32_t SPECIAL_IDLE_SPREAD = 5000;
    /// The thresholds before the game parameters say otherwise.
    static constexpr double DEFAULT_THRESHOLD = 0.3;

    RobotAvatarAnimationBehavior();

    /// Dispatched with the current state at each attempted change, while somebody listens.
    const Ref<StateSignal>& stateChanged();
    bool hasStateChangedSignal() const { return static_cast<bool>(mStateChanged); }
    /// Null until the chassis first shows a state's clip.
    const RobotAvatarAnimationState* currentState() const { return mCurrentState; }
    /// The length of a clip in whole milliseconds.
    static int32_t ClipDuration(const MeshAnimationCatalogItemValueObject& clip);

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void BuildClipTable();
    void OnChassisChanged(Ref<BodySkinCatalogItemValueObject> skin);
    void OnDamaged();
    void OnJump();
    int32_t ChangeState(const RobotAvatarAnimationState& state);
    void MovementDecision(RobotAvatar& robot);
    bool IsGrounded(const RobotAvatar& robot) const;
    void Idle();
    void Drive();
    void DriveWithReverse(double forward);
    void StrafeLeft();
    void StrafeRight();
    void Jump();
    void armSpecialIdle();
    bool isIn(const RobotAvatarAnimationState& a) const { return mCurrentState == &a; }

    Weak<RobotAvatar> mRobot;
    /// Looked up by the states' clip names without making a text.
    std::map<std::string, Ref<MeshAnimationCatalogItemValueObject>, std::less<>> mClips;
    bool mCanDriveBack = false;
    bool mCanStrafe = false;
    bool mCanStrafeJump = false;
    bool mHasSpecialIdles = false;
    const RobotAvatarAnimationState* mCurrentState = nullptr;
    double mHitDuration = 0;
    double mJumpDuration = 0;
    double mDriveLoopDelay = 0;
    double mStrafeLoopDelay = 0;
    double mIdleLoopDelay = 0;
    double mSpecialIdleLoopDelay = 0;
    double pRobotAnimStrafeThreshold = DEFAULT_THRESHOLD;
    double pRobotAnimMovementThreshold = DEFAULT_THRESHOLD;
    bool mReady = false;
    Ref<StateSignal> mStateChanged;
};

}  // namespace tl
