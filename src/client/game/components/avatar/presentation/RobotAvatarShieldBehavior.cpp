/*
 * Plays the shield sphere's animations as a state machine driven by the robot's health and shield
 * values. Each late update stores the time, lets checkState choose a state from the data, moves
 * the sphere along and then lets animate ease its scale or alpha. State changes go through
 * changeState, which stamps the start time and scale that the easing is measured from. The sphere
 * grows in, rests idle, and from there flashes, pulses or grows out until it is hidden.
 */
#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"

namespace tl {
namespace {

// The first three factors are multiples of the default scale; the last is the alpha lost per unit
// of scale while the sphere grows out.
constexpr double MINIMUM_SCALE_FACTOR = 0.1;
constexpr double MAXIMUM_SCALE_FACTOR = 2;
constexpr double EXTRA_SCALE_FACTOR = 1.1;
constexpr double GROW_OUT_ALPHA_FALL = 0.15;

}  // namespace

RobotAvatarShieldBehavior::RobotAvatarShieldBehavior()
    : Behavior(BehaviorType::BEHAVIOR_SHIELD), mSphere(New<ShieldPassiveSkillMesh>()) {}

void RobotAvatarShieldBehavior::OnInitialize() {
    mRobotAvatar = As<RobotAvatar>(gameObject());
}

void RobotAvatarShieldBehavior::DoHit() {
    changeState(STATE_HIT_IN);
}

void RobotAvatarShieldBehavior::Hide() {
    if (mSphere) {
        mSphere->setOwnVisibility(false);
    }
}

// A value of 2 gives a minimum of 0.2, a maximum of 4 and a pulse peak of 2.2. PULSE_DIP is not
// scaled, so the pulses then dip to 1.9.
void RobotAvatarShieldBehavior::ScaleShield(double value) {
    mDefaultScale = value;
    mMinimumScale = MINIMUM_SCALE_FACTOR * value;
    mMaximumScale = MAXIMUM_SCALE_FACTOR * value;
    mExtraScale = EXTRA_SCALE_FACTOR * value;
    if (mSphere) {
        mSphere->pShieldScale = value;
    }
}

void RobotAvatarShieldBehavior::OnLateUpdate(double time, double /*deltaTime*/) {
    // Stored first, because changeState takes its start time from here. A DoHit between two
    // updates therefore starts at the time of the last one.
    mLastUpdateTime = time;
    checkState();
    if (mIsActivated && mSphere) {
        mSphere->PostUpdate(time);
    }
    animate(time);
}

void RobotAvatarShieldBehavior::checkState() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!robot || !robot->pGameModeData) {
        return;
    }
    const GameModeUserData& data = *robot->pGameModeData;
    if (data.Health <= 0) {
        // A dead robot loses its sphere at once, without growing out. With health and shield back,
        // the sphere grows in again with its sound.
        if (mIsActivated) {
            changeState(STATE_HIDDEN);
        }
        return;
    }
    if (data.Shield > 0) {
        if (!mIsActivated) {
            Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SHIELD_ACTIVATED(), false, robot);
            changeState(STATE_IN);
        } else if (mState == STATE_IDLE && data.Shield > mPreviousShield) {
            mReloadCount = 0;
            changeState(STATE_RELOADING);
        }
    } else if (mIsActivated) {
        // Requested on each update until the sphere is hidden; changeState ignores the repeats, so
        // the animation is not restarted. A shield that returns meanwhile waits for STATE_HIDDEN
        // and then grows in anew.
        changeState(STATE_OUT);
    }
    mPreviousShield = data.Shield;
}

void RobotAvatarShieldBehavior::animate(double time) {
    ShieldPassiveSkillMesh& sphere = *mSphere;
    const double start = mStateStartTime;
    switch (mState) {
    case STATE_IN: {
        const double scale = EasingFunctionQuartic::Out(start, time, mMinimumScale, mDefaultScale, IN_DURATION);
        sphere.ChangeScale(scale);
        // The alpha follows the size: at default scale 1 it rises from 0.03 at scale 0.1 to 0.3.
        sphere.ChangeAlpha(DEFAULT_ALPHA * scale);
        if (scale >= mDefaultScale) {
            changeState(STATE_IDLE);
        }
        return;
    }
    case STATE_OUT: {
        const double scale = EasingFunctionQuintic::Out(start, time, mDefaultScale, mMaximumScale, OUT_DURATION);
        sphere.ChangeScale(scale);
        // At default scale 1 the alpha falls from 0.15 to 0 as the scale reaches 2.
        sphere.ChangeAlpha(DEFAULT_ALPHA - GROW_OUT_ALPHA_FALL * scale);
        if (scale >= mMaximumScale) {
            changeState(STATE_HIDDEN);
        }
        return;
    }
    case STATE_HIT_IN: {
        const double alpha = EasingFunctionQuintic::Out(start, time, DEFAULT_ALPHA, DEFAULT_MAX_ALPHA, HIT_IN_DURATION);
        sphere.ChangeAlpha(alpha);
        if (alpha >= DEFAULT_MAX_ALPHA) {
            changeState(STATE_HIT_OUT);
        }
        return;
    }
    case STATE_HIT_OUT: {
        const double alpha =
            EasingFunctionQuintic::Out(start, time, DEFAULT_MAX_ALPHA, DEFAULT_ALPHA, HIT_OUT_DURATION);
        sphere.ChangeAlpha(alpha);
        if (alpha <= DEFAULT_ALPHA) {
            changeState(STATE_IDLE);
        }
        return;
    }
    case STATE_RELOADING: {
        // Starts from the scale at entry: the first pulse from the idle size, the later ones from
        // the dip of the pulse before.
        const double scale =
            EasingFunctionQuintic::InOut(start, time, mStateStartScale, mExtraScale, PULSE_IN_DURATION);
        sphere.ChangeScale(scale);
        if (scale >= mExtraScale) {
            changeState(STATE_RELOADING_OUT);
        }
        return;
    }
    case STATE_RELOADING_OUT: {
        // The count was raised on entering this state, so it reads 1, 2 and 3. At default scale 1
        // the first two pulses fall from 1.1 to 0.9, and the third settles at 1 over the longer
        // duration. The whole recharge takes about 1000 ms.
        const bool last = mReloadCount == PULSES;
        const double target = last ? mDefaultScale : mDefaultScale - PULSE_DIP;
        const double scale =
            EasingFunctionQuintic::InOut(start, time, mExtraScale, target, last ? OUT_DURATION : PULSE_OUT_DURATION);
        sphere.ChangeScale(scale);
        if (scale <= target) {
            changeState(last ? STATE_IDLE : STATE_RELOADING);
        }
        return;
    }
    default:
        return;
    }
}

void RobotAvatarShieldBehavior::changeState(int32_t state) {
    if (state == mState) {
        return;
    }
    switch (state) {
    case STATE_IN:
        // Size and alpha are reset before the sphere is attached, since it may still have the
        // large scale of its last growing out.
        mSphere->ChangeScale(mMinimumScale);
        mSphere->ChangeAlpha(0);
        mSphere->ChangeSpeed(DEFAULT_SPEED);
        mIsActivated = true;
        if (const Ref<RobotAvatar> robot = mRobotAvatar.lock()) {
            mSphere->AttachTo(robot);
        }
        break;
    case STATE_IDLE:
        mSphere->ChangeAlpha(DEFAULT_ALPHA);
        mSphere->ChangeSpeed(DEFAULT_SPEED);
        break;
    case STATE_HIDDEN:
        mPreviousShield = -1;
        mIsActivated = false;
        mSphere->DeAttach();
        break;
    case STATE_RELOADING_OUT:
        ++mReloadCount;
        break;
    default:
        break;
    }
    mState = state;
    mStateStartTime = mLastUpdateTime;
    mStateStartScale = mSphere->scaleValue();
}

void RobotAvatarShieldBehavior::OnDispose() {
    if (mSphere) {
        mSphere->Dispose();
    }
    mRobotAvatar.reset();
}

}  // namespace tl
