/*
 * Runs intro script steps that drive a robot, let it speak, show or hide it, and teleport it in
 * and out. Driving is handed to a tween timeline whose completion callback finishes the step,
 * while speech and teleports count time in their update methods. Showing and hiding finishes at
 * once. Steps that run over time clear their flag or tween on dispose, so nothing touches the
 * robot after its reference is dropped.
 */
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/math/Vec3.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"

namespace tl {
namespace {

// Scratch vector shared by the teleport-out steps; its value only holds within one onExecute call,
// as the next one overwrites it.
Vec3 ROBOT_AT;

// Linear easing keeps the speed constant, and as the three axes share one duration the robot
// follows a straight line.
Ref<ITweenable> Glide(const Ref<TweenBase>& tween, const Ref<RobotAvatar>& robot, double from, double to, double ms) {
    return tween->Tween(Ref<Object>(robot), from, to, ms, EasingFunctionLinear::Lerp);
}

}  // namespace

// Driving.

IntroProcessMoveRobotTo::IntroProcessMoveRobotTo(const Ref<RobotAvatar>& robot, double x, double y, double z,
                                                 int32_t duration, bool setForwardSpeed)
    : mRobot(robot), mX(ToInt32(x)), mY(ToInt32(y)), mZ(ToInt32(z)), mDuration(duration),
      mSetForwardSpeed(setForwardSpeed) {}

// Starts from pPosition, the robot's own position record, and leaves the rest to the timeline; the
// step ends only when that completes.
void IntroProcessMoveRobotTo::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    if (mSetForwardSpeed) {
        mRobot->pMovementData.pForwardSpeed = 1;
    }
    const Vec3& from = mRobot->pPosition;
    mTween = TweenTimeline::Create()->AppendThree(Glide(TweenX::Create(), mRobot, from.x, mX, mDuration),
                                                  Glide(TweenY::Create(), mRobot, from.y, mY, mDuration),
                                                  Glide(TweenZ::Create(), mRobot, from.z, mZ, mDuration));
    // The callback holds a counted reference, so the step stays alive while the timeline can still
    // call it. Step and timeline refer to each other until the callback clears mTween or dispose
    // takes it away.
    Ref<IntroProcessMoveRobotTo> self(this);
    mTween->OnComplete([self](const Value&) {
        self->mTween = nullptr;
        self->Finish();
    });
    mTween->Start();
}

void IntroProcessMoveRobotTo::dispose() {
    BaseEnqueableProcess::dispose();
    if (mTween) {
        // Taken out of the member before disposal, so the step no longer holds the timeline while
        // it is being torn down.
        Ref<TweenTimeline> running = std::move(mTween);
        running->Dispose();
    }
    mRobot = nullptr;
}

// Speech.

IntroProcessShowMessage::IntroProcessShowMessage(const Ref<RobotAvatar>& robot, std::string text, double delay,
                                                 int32_t expression)
    : ProcessDelay(delay), mRobot(robot), mText(std::move(text)), mExpression(expression) {}

// With no robot or no activity behaviour nothing is said, but mShown is set all the same, so the
// message's time still passes and the script keeps its pace.
void IntroProcessShowMessage::OnExecute() {
    mShown = true;
    if (mRobot) {
        if (auto activity =
                As<RobotAvatarActivityBehavior>(mRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
            activity->ShowMessage(mText, mExpression);
        }
    }
}

void IntroProcessShowMessage::OnUpdate(double /*time*/, double deltaTime) {
    // The update that ends the delay shows the text and already counts its time.
    if (!mShown) {
        return;
    }
    mCountdown -= deltaTime;
    if (mCountdown <= 0) {
        mShown = false;
        Finish();
    }
}

void IntroProcessShowMessage::OnDispose() {
    mShown = false;
    mRobot = nullptr;
}

// Showing and hiding.

IntroProcessRenderAvatar::IntroProcessRenderAvatar(const Ref<RobotAvatar>& robot, bool visible)
    : mRobot(robot), mVisible(visible) {}

// The name tag is a separate tooltip, found by the robot's user id, so it has to be switched along
// with the robot. A robot without game mode data, or without a tag, changes alone.
void IntroProcessRenderAvatar::onExecute() {
    if (mRobot) {
        mRobot->SetRenderingState(mVisible);
        const Ref<GameScene> scene = GameScene::current();
        if (scene && mRobot->pGameModeData) {
            const auto tag = scene->pNameTagsTooltips.find(mRobot->pGameModeData->SmartfoxUserId);
            if (tag != scene->pNameTagsTooltips.end() && tag->second) {
                tag->second->setVisible(mVisible);
                tag->second->setAlpha(mVisible ? 1 : 0);
            }
        }
    }
    Finish();
}

// Teleports.

IntroProcessTeleportInRobot::IntroProcessTeleportInRobot(const Ref<RobotAvatar>& robot, double x, double y, double z,
                                                         double delay)
    : mRobot(robot), mX(x), mY(y), mZ(z), mRemaining(delay) {}

// The effect and sound play at the destination straight away, while the robot stays where it was
// until the delay is over. A delay of zero or less moves it in this same call.
void IntroProcessTeleportInRobot::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    ParticleManager::GetInstance()->SpawnParticleAt(mX, mY, mZ, EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, mX, mY, mZ);
    mWaiting = mRemaining > 0;
    if (!mWaiting) {
        arrive();
    }
}

void IntroProcessTeleportInRobot::Update(double /*time*/, double deltaTime) {
    if (!mWaiting) {
        return;
    }
    mRemaining -= deltaTime;
    if (mRemaining <= 0) {
        // Cleared before arrive, which calls Finish, so the move happens once.
        mWaiting = false;
        arrive();
    }
}

void IntroProcessTeleportInRobot::arrive() {
    mRobot->setPosition(mX, mY, mZ, false);
    // The node and the robot's own position record are both set. IntroProcessMoveRobotTo starts
    // from pPosition, so without this line a drive after the teleport would begin at the old
    // place.
    mRobot->pPosition.init(mX, mY, mZ);
    Finish();
}

void IntroProcessTeleportInRobot::dispose() {
    BaseEnqueableProcess::dispose();
    mWaiting = false;
    mRobot = nullptr;
}

IntroProcessTeleportOutRobot::IntroProcessTeleportOutRobot(const Ref<RobotAvatar>& robot, bool hide)
    : mRobot(robot), mHide(hide) {}

// Plays the effect where the robot stands and records its scale, which Update multiplies and end
// restores. It must be read before the first squeeze, or a distorted scale would be taken as the
// normal one.
void IntroProcessTeleportOutRobot::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    mRobot->getPosition(ROBOT_AT, false);
    ParticleManager::GetInstance()->SpawnParticleAt(ROBOT_AT.x, ROBOT_AT.y, ROBOT_AT.z,
                                                    IntroProcessTeleportInRobot::EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_OUT(), false, ROBOT_AT.x, ROBOT_AT.y, ROBOT_AT.z);
    Vec3 scale;
    mRobot->getScale(scale);
    mScaleX = scale.x;
    mScaleY = scale.y;
    mScaleZ = scale.z;
    mRunning = true;
}

void IntroProcessTeleportOutRobot::Update(double /*time*/, double deltaTime) {
    if (!mRunning) {
        return;
    }
    mElapsed += deltaTime;
    // Capped at 1 so a long frame cannot squeeze past the final shape.
    const double t = std::min(1.0, mElapsed / DURATION);
    // Goes from 1 at the start to SQUEEZE at the end. Height is divided by the same factor, so at
    // a width of 0.5 the robot is half as wide and deep and twice as tall.
    const double width = 1 + (SQUEEZE - 1) * t;
    mRobot->setScale(mScaleX * width, mScaleY / width, mScaleZ * width);
    if (t >= 1) {
        end();
    }
}

void IntroProcessTeleportOutRobot::end() {
    mRunning = false;
    // Hidden before the scale is restored, so the robot does not show at full size again. Without
    // mHide it stays in view at its old scale.
    if (mHide) {
        mRobot->SetRenderingState(false);
    }
    mRobot->setScale(mScaleX, mScaleY, mScaleZ);
    Finish();
}

void IntroProcessTeleportOutRobot::dispose() {
    BaseEnqueableProcess::dispose();
    // A squeeze cut short gives the robot its scale back but does not hide it. The flag also
    // guards against restoring a scale that was not recorded yet.
    if (mRunning && mRobot) {
        mRobot->setScale(mScaleX, mScaleY, mScaleZ);
    }
    mRunning = false;
    mRobot = nullptr;
}

}  // namespace tl
