/*
 * Turns a pet's movement data into body clips. Each update picks a clip by priority, and play
 * drops a request whose type is already playing, so asking every frame does not restart it. The
 * controller's completion signal drives the rest: onAnimationEnd moves from a starting clip to its
 * loop, or through an activity's in, loop and out clips. While mActivity is set, the movement data
 * is not consulted. OnReady must find a body with an animation controller before any of this
 * works.
 */
#include "client/game/components/pets/PetAnimationBehavior.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

PetAnimationBehavior::PetAnimationBehavior() : Behavior(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION) {}

// Without a body and its controller mReady stays false, and updates then do no more than count the
// timer down.
void PetAnimationBehavior::OnReady(const Ref<GameObject>& gameObject) {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject);
    if (!pet || !pet->pBody || !pet->pBody->pAnimationController) {
        return;
    }
    mPet = pet;
    mController = pet->pBody->pAnimationController;
    mController->pAnimationCompletedSignal->add(Bind(this, &PetAnimationBehavior::onAnimationEnd));
    mReady = true;
}

void PetAnimationBehavior::OnUpdate(double, double deltaTime) {
    mTimer = ToInt32(mTimer - deltaTime);
    const Ref<PetAvatar> pet = mPet.lock();
    if (!mReady || !pet) {
        return;
    }
    holdPoseOutOfView(*pet);
    // A running activity finishes first, even if the pet goes under water or starts to move
    // meanwhile.
    if (mActivity) {
        return;
    }
    const PetAvatarMovementData& movement = pet->pMovementData;
    // The order is the priority: water beats a requested activity, which beats a jump, then
    // driving, then idling.
    if (movement.pUnderwater) {
        startSwimming(*pet);
    } else if (movement.pActivity) {
        PlayActivity(movement.pActivity);
    } else if (movement.pJumping) {
        pet->pMovementData.pIsJumpingServerFlag = true;
        play(JUMP, MeshAnimationController::MODE_STOP, 0, ANIMATION_TYPE_ACTIVITY);
    } else if (movement.pMoveSpeed > 0) {
        play(DRIVE, MeshAnimationController::MODE_STOP, 0, ANIMATION_TYPE_DRIVE);
    } else {
        play(DEFAULT_IDLE, MeshAnimationController::MODE_LOOP, 0, ANIMATION_TYPE_IDLE);
    }
}

// In a full room most pets are behind the camera or beside the view: their bones' poses and world transforms
// would be worked out every frame for nobody. Their clips run on, so that they end and chain as ever, and a pet
// coming into view takes the pose of its clip's current frame at once.
void PetAnimationBehavior::holdPoseOutOfView(PetAvatar& pet) {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    // The largest axis scales the radius, so a pet scaled 1, 1.5 and 1 is tested with a sphere of
    // 60.
    const double scale =
        pet.pScaleData ? std::max({pet.pScaleData->pScaleX, pet.pScaleData->pScaleY, pet.pScaleData->pScaleZ}) : 1;
    const bool inView = !camera || camera->isSphereInView(pet.pPosition, POSE_VIEW_RADIUS * scale);
    // The body is told only when the view state changes. Without a body mPosing keeps its value,
    // so the change is still noticed once there is one.
    if (inView == mPosing || !pet.pBody) {
        return;
    }
    mPosing = inView;
    pet.pBody->holdPose(!inView);
}

void PetAnimationBehavior::startSwimming(const PetAvatar& pet) {
    if (mType == ANIMATION_TYPE_SWIM) {
        return;
    }
    if (pet.pPetVO) {
        LogInfo("pets: the pet {} swims", pet.pPetVO->ContentId);
    }
    play(SWIM, MeshAnimationController::MODE_STOP, 0, ANIMATION_TYPE_SWIM);
}

// Force gets past the type check in play, but not past the check for the activity already running:
// repeating that one does not restart it.
void PetAnimationBehavior::PlayActivity(const Ref<PetActivitiesCatalogItemValueObject>& activity, bool force) {
    const Ref<PetAvatar> pet = mPet.lock();
    if (!activity || !mReady || !pet) {
        return;
    }
    const std::string clip = activity->AnimationId.value_or(std::string());
    // Idling is not held as an activity, so mActivity is cleared and the next update may choose
    // from the movement again.
    if (clip == PetActivitiesCatalogItemValueObject::IDLE_ANIMATION) {
        mActivity = nullptr;
        play(DEFAULT_IDLE, MeshAnimationController::MODE_LOOP, 0, ANIMATION_TYPE_IDLE, force);
        return;
    }
    if (activity == mActivity) {
        return;
    }
    mActivity = activity;
    pet->pMovementData.pPlayingActivity = true;
    // An activity with in and out clips begins with the in clip, and onAnimationEnd plays the
    // others. Otherwise its single clip is the whole activity.
    play(activity->HasInOut ? activity->AnimationIdIn : clip, MeshAnimationController::MODE_STOP, 0,
         ANIMATION_TYPE_ACTIVITY, force);
}

void PetAnimationBehavior::play(std::string_view name, int32_t mode, int32_t duration, int32_t type, bool force) {
    // Clips of one type block each other, so a step such as DRIVE to DRIVE_LOOP needs force.
    if (!force && mType == type) {
        return;
    }
    mType = type;
    mTimer = duration;
    mCurrentAnimation = name;
    if (mController) {
        mController->Play(name, mode);
    }
}

void PetAnimationBehavior::onAnimationEnd() {
    // The timer holds a loop in place. With a LoopDuration of 5000, completions at 2000 and 4000
    // are ignored, and the first one after 5000 moves on to the out clip.
    if (mTimer > 0) {
        return;
    }
    if (mCurrentAnimation == DRIVE) {
        play(DRIVE_LOOP, MeshAnimationController::MODE_LOOP, FOREVER, ANIMATION_TYPE_DRIVE, true);
    } else if (mCurrentAnimation == SWIM) {
        play(SWIM_LOOP, MeshAnimationController::MODE_LOOP, FOREVER, ANIMATION_TYPE_SWIM, true);
    } else if (mCurrentAnimation == JUMP) {
        // No force is needed, as a jump plays under the activity type and idle is another type.
        play(DEFAULT_IDLE, MeshAnimationController::MODE_LOOP, FOREVER, ANIMATION_TYPE_IDLE);
    } else if (mActivity) {
        if (mActivity->HasInOut && mCurrentAnimation == mActivity->AnimationIdIn) {
            play(mActivity->AnimationIdLoop, MeshAnimationController::MODE_LOOP, mActivity->LoopDuration,
                 ANIMATION_TYPE_ACTIVITY, true);
        } else if (mActivity->HasInOut && mCurrentAnimation == mActivity->AnimationIdLoop) {
            play(mActivity->AnimationIdOut, MeshAnimationController::MODE_STOP, 0, ANIMATION_TYPE_ACTIVITY, true);
        } else {
            endActivity();
        }
    }
}

void PetAnimationBehavior::endActivity() {
    mActivity = nullptr;
    if (const Ref<PetAvatar> pet = mPet.lock()) {
        // If the request stayed in the movement data, the next update would start the same
        // activity again.
        pet->pMovementData.pActivity = nullptr;
        pet->pMovementData.pPlayingActivity = false;
    }
    play(DEFAULT_IDLE, MeshAnimationController::MODE_LOOP, FOREVER, ANIMATION_TYPE_IDLE);
}

void PetAnimationBehavior::OnDispose() {
    // Lets go of a pose held out of view, so that the body is not left frozen without this
    // behaviour.
    if (const Ref<PetAvatar> pet = mPet.lock(); pet && pet->pBody && !mPosing) {
        pet->pBody->holdPose(false);
    }
    if (mController && mController->pAnimationCompletedSignal) {
        mController->pAnimationCompletedSignal->remove(Bind(this, &PetAnimationBehavior::onAnimationEnd));
    }
    mController = nullptr;
    mActivity = nullptr;
    // mReady stays true, so it is the empty mPet that makes later updates and PlayActivity calls
    // return early.
    mPet.reset();
}

}  // namespace tl
