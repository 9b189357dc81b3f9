/*
 * Each frame the current state picks one way to move the pet, and following and going to a point
 * share the same walking step. The results are left in the pet's movement data, where the position
 * sender reads the speed and the teleport flag in its late update. Nothing moves while the pet has
 * no owner or sits on the disc. Following also needs the owner-node behaviour to have produced a
 * point.
 */
#include "client/game/components/pets/PetStateMachineBehavior.h"

#include <algorithm>
#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetOwnerNodePositionBehavior.h"
#include "client/online/connections/sfs/extension/pets/PetAction.h"
#include "client/utils/Utils.h"

namespace tl {

namespace {
constexpr double PET_WALK_MS_PER_SECOND = 1000;
}  // namespace

PetStateMachineBehavior::PetStateMachineBehavior() : Behavior(BehaviorType::PET_STATE_MACHINE) {}

void PetStateMachineBehavior::OnReady(const Ref<GameObject>& gameObject) {
    mPet = As<PetAvatar>(gameObject);
}

void PetStateMachineBehavior::RequestState(int32_t state, const Ref<PetAction>& action) {
    mState = state;
    // Going to a position without an action keeps the goal of the last request that had one.
    if (state == STATE_GO_TO_POSITION && action) {
        mGoal.init(action->pX, action->pY, action->pZ);
        mGoalLookAt.init(action->pLookX, action->pLookY, action->pLookZ);
    }
}

void PetStateMachineBehavior::OnUpdate(double, double deltaTime) {
    const Ref<PetAvatar> pet = mPet.lock();
    const Ref<RobotAvatar> owner = pet ? pet->pOwner.lock() : nullptr;
    if (!pet || !owner) {
        return;
    }
    // Cleared ahead of the disc check and the states, so that a teleport is reported for one frame
    // only and does not stay set while the pet rides.
    pet->pMovementData.pTeleportedThisFrame = false;
    // On its owner's disc the pet rides; it walks again once it is set down.
    if (pet->GetBehaviorByType(BehaviorType::PET_DISC)) {
        return;
    }
    switch (mState) {
    case STATE_ACTIVITY:
        pet->pMovementData.pMoveSpeed = 0;
        // The activity ends by itself; the pet then follows again.
        if (!pet->pMovementData.pActivity) {
            // The activity must already be set in the movement data at the first update after the
            // request, or the state falls straight back to following. The walk itself begins in
            // the next frame.
            mState = STATE_FOLLOW_OWNER;
        }
        return;
    case STATE_GO_TO_POSITION:
        walkTo(*pet, mGoal, mGoalLookAt, deltaTime);
        return;
    default:
        follow(*pet, *owner, deltaTime);
        return;
    }
}

void PetStateMachineBehavior::follow(PetAvatar& pet, RobotAvatar& owner, double deltaTime) {
    const auto nodes = As<PetOwnerNodePositionBehavior>(pet.GetBehaviorByType(BehaviorType::PET_OWNER_NODES));
    if (!nodes || !nodes->hasFollowPoint()) {
        return;
    }
    Vec3 ownerAt;
    owner.GetOnlinePosition(ownerAt);
    const Vec3& goal = nodes->followPoint();
    Vec3 at;
    pet.getPosition(at);
    const double distance = std::hypot(goal.x - at.x, goal.z - at.z);
    // Only the level distance counts, so a difference in height alone does not cause a jump.
    if (distance > TELEPORT_DISTANCE) {
        pet.setPosition(goal.x, goal.y, goal.z);
        Utils::KorvaneLookAtFrom(Ref<Pivot3D>(&pet), goal.x, goal.y, goal.z, ownerAt.x, goal.y, ownerAt.z);
        pet.pMovementData.pTeleportedThisFrame = true;
        pet.pMovementData.pMoveSpeed = 0;
        return;
    }
    walkTo(pet, goal, ownerAt, deltaTime);
}

void PetStateMachineBehavior::walkTo(PetAvatar& pet, const Vec3& goal, const Vec3& lookAt, double deltaTime) {
    Vec3 at;
    pet.getPosition(at);
    const double dx = goal.x - at.x;
    const double dz = goal.z - at.z;
    const double distance = std::hypot(dx, dz);
    // An arrived pet keeps its x and z but still takes the goal's height. It turns to the look-at
    // point only if that is more than 2 units away, since a nearer one gives no steady direction.
    if (distance < ARRIVED_DISTANCE) {
        pet.setPosition(at.x, goal.y, at.z);
        pet.pMovementData.pMoveSpeed = 0;
        if (std::hypot(lookAt.x - at.x, lookAt.z - at.z) > ARRIVED_DISTANCE) {
            Utils::KorvaneLookAtFrom(Ref<Pivot3D>(&pet), at.x, goal.y, at.z, lookAt.x, goal.y, lookAt.z);
        }
        return;
    }
    // Speed is in units a second: 100 units away gives 300, so a 16 ms frame covers 4.8 units,
    // while below 20 units the minimum of 60 applies. Capping the step at the distance keeps a
    // long frame from overshooting. The distance is at least 2 here, so the divisions below cannot
    // be by zero.
    const double speed = std::max(WALK_SPEED, distance * CATCH_UP_RATE);
    const double step = std::min(distance, speed * deltaTime / PET_WALK_MS_PER_SECOND);
    const double x = at.x + dx / distance * step;
    const double z = at.z + dz / distance * step;
    pet.setPosition(x, goal.y, z);
    Utils::KorvaneLookAtFrom(Ref<Pivot3D>(&pet), at.x, goal.y, at.z, goal.x, goal.y, goal.z);
    pet.pMovementData.pMoveSpeed = speed;
}

void PetStateMachineBehavior::OnDispose() {
    mPet.reset();
}

}  // namespace tl
