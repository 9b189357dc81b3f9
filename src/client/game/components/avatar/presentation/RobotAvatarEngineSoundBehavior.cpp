/*
 * Turns chassis animation states into engine sounds. The first update finds the animation
 * behaviour and subscribes to its state signal; from then on each dispatched state stops the
 * sounds that no longer fit and starts those that do. Every update moves the held sounds along,
 * mutes movement sounds in the air and silences the engine of a dead robot. Five slots hold the
 * running sounds, and each is checked for still owning its sound before it is used.
 */
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"

#include <initializer_list>

#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using EngineStates = RobotAvatarAnimationBehavior;

// Compares addresses, which works because states are shared constants; a copy with equal fields
// would not match.
bool IsOneOfEngineStates(const RobotAvatarAnimationState* state,
                         std::initializer_list<const RobotAvatarAnimationState*> states) {
    for (const RobotAvatarAnimationState* each : states) {
        if (state == each) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool RobotAvatarEngineSoundBehavior::HeldSound::held() const {
    return sound && !sound->disposed() && sound->playNumber() == play;
}

void RobotAvatarEngineSoundBehavior::HeldSound::stop() {
    // Disposing without this test could cut off a sound that has since been given the same handle.
    if (held()) {
        sound->Dispose();
    }
    sound = nullptr;
    play = 0;
}

RobotAvatarEngineSoundBehavior::RobotAvatarEngineSoundBehavior() : Behavior(BehaviorType::BEHAVIOR_ENGINE_SOUND) {}

void RobotAvatarEngineSoundBehavior::OnInitialize() {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    // Ownership, skin and the constant idle flag are read once here; without a skin,
    // onStateChanged starts nothing.
    mOwn = robot->pRobotVO && robot->pRobotVO->isOwn();
    mSkin = robot->pChassisCatalogItem;
    mFixedIdle = mSkin && mSkin->ConstantIdleSound;
}

bool RobotAvatarEngineSoundBehavior::isDead() const {
    auto robot = As<RobotAvatar>(gameObject());
    return robot && robot->pGameModeData && robot->pGameModeData->State == DEAD_STATE;
}

void RobotAvatarEngineSoundBehavior::onStateChanged(const RobotAvatarAnimationState* state) {
    // Ignoring states while dead keeps a late animation change from restarting what OnUpdate has
    // stopped.
    if (!mSkin || mDisposed || isDead()) {
        return;
    }
    if (IsOneOfEngineStates(state,
                            {&EngineStates::STATE_IDLE, &EngineStates::STATE_IDLE_02, &EngineStates::STATE_IDLE_03})) {
        stopMovement();
        start(mIdle, mSkin->pIdleLoopSoundConfig, true);
    } else if (IsOneOfEngineStates(state, {&EngineStates::STATE_DRIVING, &EngineStates::STATE_DRIVE_BACK})) {
        stopIdle();
        stopMovement();
        // The enter sound plays once and the loop waits for the looping state. A skin without an
        // enter sound goes straight to its loop.
        if (!start(mForwardStart, mSkin->pMoveForwardEnterSoundConfig, false)) {
            start(mForwardLoop, mSkin->pMoveForwardLoopSoundConfig, true);
        }
    } else if (IsOneOfEngineStates(state, {&EngineStates::STATE_DRIVING_LOOP, &EngineStates::STATE_DRIVE_BACK_LOOP})) {
        stopIdle();
        // Only the sideways sounds are stopped: an enter sound still running may play out beneath
        // the loop, and a loop already started in its place is kept by start().
        stopSideways();
        start(mForwardLoop, mSkin->pMoveForwardLoopSoundConfig, true);
    } else if (IsOneOfEngineStates(state, {&EngineStates::STATE_JUMP, &EngineStates::STATE_JUMP_LEFT_STRAFE,
                                           &EngineStates::STATE_JUMP_RIGHT_STRAFE})) {
        stopMovement();
        stopIdle();
        // The own robot's jump is played from OnUpdate instead, so playing it here too would
        // double it. The sound goes into no slot, so Stop() does not end it.
        if (!mOwn) {
            Sound3DHandler::GetInstance()->PlayOn(mSkin->pJumpSoundConfig, false, gameObject(), SOUND_RADIUS);
        }
    } else if (IsOneOfEngineStates(state, {&EngineStates::STATE_LEFT_STRAFE, &EngineStates::STATE_RIGHT_STRAFE})) {
        stopMovement();
        stopIdle();
        if (!start(mSideStart, mSkin->pMoveSideSoundEnterConfig, false)) {
            start(mSideLoop, mSkin->pMoveSideSoundLoopConfig, true);
        }
    } else if (IsOneOfEngineStates(state,
                                   {&EngineStates::STATE_LEFT_STRAFE_LOOP, &EngineStates::STATE_RIGHT_STRAFE_LOOP})) {
        stopForward();
        stopIdle();
        start(mSideLoop, mSkin->pMoveSideSoundLoopConfig, true);
    }
}

bool RobotAvatarEngineSoundBehavior::start(HeldSound& slot, const Ref<SoundConfig>& config, bool loop) {
    // A state can be dispatched repeatedly, so a sound still held is left running and not begun
    // again.
    if (slot.held()) {
        return true;
    }
    slot.sound = Sound3DHandler::GetInstance()->PlayOn(config, loop, gameObject(), SOUND_RADIUS);
    // The play number is taken at once, as held() later compares against it to tell this play from
    // another on the same handle.
    slot.play = slot.sound ? slot.sound->playNumber() : 0;
    return slot.held();
}

void RobotAvatarEngineSoundBehavior::stopIdle() {
    // A constant idle runs on under driving, strafing and jumping once started; Stop() is what
    // ends it.
    if (!mFixedIdle) {
        mIdle.stop();
    }
}

void RobotAvatarEngineSoundBehavior::stopForward() {
    mForwardStart.stop();
    mForwardLoop.stop();
}

void RobotAvatarEngineSoundBehavior::stopSideways() {
    mSideStart.stop();
    mSideLoop.stop();
}

void RobotAvatarEngineSoundBehavior::stopMovement() {
    stopForward();
    stopSideways();
}

void RobotAvatarEngineSoundBehavior::Stop() {
    stopMovement();
    mIdle.stop();
}

void RobotAvatarEngineSoundBehavior::OnUpdate(double, double) {
    auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    // The search is made once. If the robot has no animation behaviour by this first update, no
    // state ever arrives and the slots stay empty.
    if (!mLookedForAnimation) {
        mLookedForAnimation = true;
        mAnimation =
            As<RobotAvatarAnimationBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION));
        if (mAnimation) {
            mStateCallback = BindWeak(this, &RobotAvatarEngineSoundBehavior::onStateChanged);
            mAnimation->stateChanged()->add(mStateCallback);
        }
    }
    if (mOwn && robot->pMovementData.pJumpedThisFrame && robot->pChassisCatalogItem) {
        Soma::GetInstance()->PlaySound(robot->pChassisCatalogItem->pJumpSoundConfig);
    }
    // The own robot's engine is heard at full loudness: its sounds stand at the listener, the main camera.
    Vec3 at = robot->pPosition;
    if (mOwn) {
        if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
            camera->getPosition(at, false);
        }
    }
    const RobotAvatarMovementData& movement = robot->pMovementData;
    const bool grounded = movement.pOnFloor || movement.pClimbingStairs;
    // Reads as (mFixedIdle || grounded) ? 1 : 0. In the air the movement sounds are muted, not
    // stopped, so they are heard again on landing. With a constant idle they stay at full volume
    // throughout.
    const double volume = mFixedIdle || grounded ? 1 : 0;
    for (HeldSound* slot : {&mForwardStart, &mForwardLoop, &mSideStart, &mSideLoop}) {
        follow(*slot, at.x, at.y, at.z, volume);
    }
    // The idle follows the position but not the volume, so a jump does not mute it.
    if (mIdle.held()) {
        mIdle.sound->pX = at.x;
        mIdle.sound->pY = at.y;
        mIdle.sound->pZ = at.z;
    }
    // Catches sounds that were already running when the robot died; repeating it each frame is
    // harmless, as stopping an empty slot does nothing.
    if (isDead()) {
        Stop();
    }
}

void RobotAvatarEngineSoundBehavior::follow(HeldSound& slot, double x, double y, double z, double volume) {
    if (!slot.held()) {
        return;
    }
    slot.sound->pX = x;
    slot.sound->pY = y;
    slot.sound->pZ = z;
    slot.sound->setVolume(volume);
}

void RobotAvatarEngineSoundBehavior::OnDispose() {
    // Unsubscribes before the references are dropped, and touches the signal only if the animation
    // behaviour still has one.
    if (mAnimation && mAnimation->hasStateChangedSignal() && mStateCallback) {
        mAnimation->stateChanged()->remove(mStateCallback);
    }
    mAnimation = nullptr;
    mStateCallback = nullptr;
    Stop();
}

}  // namespace tl
