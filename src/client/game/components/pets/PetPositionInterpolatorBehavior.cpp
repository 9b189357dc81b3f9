/*
 * Relayed targets go into two interpolators, one for the place and one for the look-at point, and
 * each update advances both and applies what changed to the pet. Whether the place changed also
 * sets the pet's move speed, which serves here as a walking flag of 1 or 0. A snap blocks ordinary
 * targets until the late update of the frame lifts the block.
 */
#include "client/game/components/pets/PetPositionInterpolatorBehavior.h"

#include "base/Log.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/utils/Utils.h"
#include "client/utils/interpolation/Vector3DInterpolator.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

PetPositionInterpolatorBehavior::PetPositionInterpolatorBehavior(const Vec3& start, const Vec3& lookAt)
    : Behavior(BehaviorType::PET_POSITION_INTERPOLATOR), mStart(start), mStartLookAt(lookAt) {}

// The interpolators start at the constructor's points, but that does not count as a target, so the
// first relayed one still snaps.
void PetPositionInterpolatorBehavior::OnConstructed() {
    Behavior::OnConstructed();
    mPosition = New<Vector3DInterpolator>(mStart.x, mStart.y, mStart.z);
    mLookAt = New<Vector3DInterpolator>(mStartLookAt.x, mStartLookAt.y, mStartLookAt.z);
}

void PetPositionInterpolatorBehavior::OnInitialize() {
    pPet = As<PetAvatar>(gameObject());
}

void PetPositionInterpolatorBehavior::UpdateTarget(double x, double y, double z, double lookX, double lookY,
                                                   double lookZ, bool moving) {
    // Without this check, an ordinary target arriving after a teleport in the same frame would
    // start smoothing away from the place just snapped to.
    if (mForcedThisFrame) {
        return;
    }
    if (!mHasTarget) {
        ForceUpdateTarget(x, y, z, lookX, lookY, lookZ, moving);
        return;
    }
    mPosition->InterpolateTo(x, y, z);
    mLookAt->InterpolateTo(lookX, lookY, lookZ);
}

void PetPositionInterpolatorBehavior::ForceUpdateTarget(double x, double y, double z, double lookX, double lookY,
                                                        double lookZ, bool) {
    mHasTarget = true;
    mForcedThisFrame = true;
    mPosition->Initialize(x, y, z);
    mLookAt->Initialize(lookX, lookY, lookZ);
    // The next frame applies both again, as if they had changed.
    mLastPosition.reset();
    mLastLookAt.reset();
}

void PetPositionInterpolatorBehavior::OnUpdate(double time, double deltaTime) {
    const Ref<PetAvatar> pet = pPet.lock();
    if (!pet) {
        return;
    }
    mPosition->Update(time, deltaTime);
    mLookAt->Update(time, deltaTime);
    bool moved = false;
    // An empty last position differs from every value, so the first valid position and the one
    // after a snap are applied even if the coordinates are the same.
    if (mPosition->IsValid() && mLastPosition != mPosition->pCurrent) {
        const Vec3& at = mPosition->pCurrent;
        pet->setPosition(at.x, at.y, at.z);
        mLastPosition = at;
        moved = true;
    }
    // This must come before the speed is overwritten below: a speed still at 0 means that the pet
    // stood in the frame before.
    if (moved && !mToldWalking && pet->pMovementData.pMoveSpeed == 0 && pet->pPetVO) {
        mToldWalking = true;
        LogInfo("pets: the pet {} walks", pet->pPetVO->ContentId);
    }
    pet->pMovementData.pMoveSpeed = moved ? 1 : 0;
    // The pet is turned only when the look-at point changes, not when its place alone does, and
    // the turn is taken from the interpolated place.
    if (mLookAt->IsValid() && mLastLookAt != mLookAt->pCurrent) {
        const Vec3& at = mPosition->pCurrent;
        const Vec3& look = mLookAt->pCurrent;
        Utils::KorvaneLookAtFrom(Ref<Pivot3D>(pet), at.x, at.y, at.z, look.x, look.y, look.z);
        mLastLookAt = look;
    }
}

void PetPositionInterpolatorBehavior::OnLateUpdate(double, double) {
    mForcedThisFrame = false;
}

void PetPositionInterpolatorBehavior::OnDispose() {
    if (mPosition) {
        mPosition->Dispose();
    }
    if (mLookAt) {
        mLookAt->Dispose();
    }
    pPet.reset();
}

}  // namespace tl
