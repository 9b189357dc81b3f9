/*
 * Each frame this recomputes a point 24 units behind the direction in which the owner last moved,
 * which the pet's state machine then reads as its walking goal.
 */
#include "client/game/components/pets/PetOwnerNodePositionBehavior.h"

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"

namespace tl {

PetOwnerNodePositionBehavior::PetOwnerNodePositionBehavior() : Behavior(BehaviorType::PET_OWNER_NODES) {}

void PetOwnerNodePositionBehavior::OnInitialize() {
    mPet = As<PetAvatar>(gameObject());
}

void PetOwnerNodePositionBehavior::OnUpdate(double, double) {
    const Ref<PetAvatar> pet = mPet.lock();
    const Ref<RobotAvatar> owner = pet ? pet->pOwner.lock() : nullptr;
    if (!owner) {
        return;
    }
    Vec3 ownerAt;
    owner->GetOnlinePosition(ownerAt);
    if (!mHasPoint) {
        // Until the owner drives, the pet keeps behind the way the robot faces.
        owner->getDir(mTrail, false);
        mTrail.y = 0;
        mLastOwnerAt = ownerAt;
    }
    const double dx = ownerAt.x - mLastOwnerAt.x;
    const double dz = ownerAt.z - mLastOwnerAt.z;
    const double moved = std::hypot(dx, dz);
    // The last place is replaced only when the threshold is reached, so slow movement adds up: at
    // 0.2 units a frame, the third frame measures 0.6 and turns the trail.
    if (moved >= MOVE_THRESHOLD) {
        mTrail.init(dx, 0, dz);
        mLastOwnerAt = ownerAt;
    }
    const double length = std::hypot(mTrail.x, mTrail.z);
    const double backX = length > 0 ? mTrail.x / length : 0;
    const double backZ = length > 0 ? mTrail.z / length : 0;
    // With the owner at x 100, z 50 and a trail along +z, the point is x 100, z 26. A trail of
    // length zero puts it on the owner.
    mFollowPoint.init(ownerAt.x - backX * FOLLOW_DISTANCE, ownerAt.y, ownerAt.z - backZ * FOLLOW_DISTANCE);
    mHasPoint = true;
}

}  // namespace tl
