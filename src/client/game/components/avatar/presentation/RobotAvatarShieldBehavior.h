#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class RobotAvatar;
class ShieldPassiveSkillMesh;

/// The shield of a robot's shield skills: a sphere that grows in when the shield comes up, flashes when hit, pulses
/// three times when it recharges and grows out when it is used up. It follows the shield value that the room gives
/// the robot (user property 13); it decides nothing.
class RobotAvatarShieldBehavior : public Behavior {
public:
    static constexpr double DEFAULT_ALPHA = 0.3;
    static constexpr double DEFAULT_MAX_ALPHA = 0.7;
    static constexpr double DEFAULT_SPEED = 4;
    static constexpr double IN_DURATION = 300;
    static constexpr double OUT_DURATION = 300;
    static constexpr int32_t STATE_IN = 0;
    static constexpr int32_t STATE_OUT = 1;
    static constexpr int32_t STATE_IDLE = 2;
    static constexpr int32_t STATE_HIDDEN = 3;
    static constexpr int32_t STATE_HIT_IN = 4;
    static constexpr int32_t STATE_HIT_OUT = 5;
    static constexpr int32_t STATE_RELOADING = 6;
    static constexpr int32_t STATE_RELOADING_OUT = 7;

    RobotAvatarShieldBehavior();

    /// Flashes the sphere: the room reported a lower shield value.
    void DoHit();
    /// Makes the sphere invisible until the next follow update shows it again.
    void Hide();
    /// Scales the sphere's sizes (growing robots); the next animation uses them.
    void ScaleShield(double value);

    int32_t state() const { return mState; }
    const Ref<ShieldPassiveSkillMesh>& sphere() const { return mSphere; }

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    bool mIsActivated = false;
    Weak<RobotAvatar> mRobotAvatar;

private:
    static constexpr double HIT_IN_DURATION = 200;
    static constexpr double HIT_OUT_DURATION = 400;
    static constexpr double PULSE_IN_DURATION = 100;
    static constexpr double PULSE_OUT_DURATION = 200;
    static constexpr double PULSE_DIP = 0.1;
    static constexpr int32_t PULSES = 3;

    void checkState();
    void animate(double time);
    void changeState(int32_t state);

    Ref<ShieldPassiveSkillMesh> mSphere;
    int32_t mState = STATE_HIDDEN;
    double mStateStartTime = 0;
    double mStateStartScale = 0;
    double mLastUpdateTime = 0;
    double mPreviousShield = -1;
    int32_t mReloadCount = 0;
    double mDefaultScale = 1;
    double mMinimumScale = 0.1;
    double mMaximumScale = 2;
    double mExtraScale = 1.1;
};

}  // namespace tl
