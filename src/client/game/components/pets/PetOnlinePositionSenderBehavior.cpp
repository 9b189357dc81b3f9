#include "client/game/components/pets/PetOnlinePositionSenderBehavior.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

namespace {
/// How far ahead of the pet the look-at point lies that the others turn it towards.
constexpr double PET_LOOK_AHEAD = 16;
/// A pet whose place changed by less than this in a frame stands still: the rounding of a body at rest.
constexpr double STILL_DISTANCE = 0.01;
}  // namespace

PetOnlinePositionSenderBehavior::PetOnlinePositionSenderBehavior() : Behavior(BehaviorType::PET_POSITION_SENDER) {}

void PetOnlinePositionSenderBehavior::OnReady(const Ref<GameObject>& gameObject) {
    mPet = As<PetAvatar>(gameObject);
}

void PetOnlinePositionSenderBehavior::OnLateUpdate(double, double deltaTime) {
    const Ref<PetAvatar> pet = mPet.lock();
    if (!pet) {
        return;
    }
    mSinceLastSend = ToInt32(mSinceLastSend + deltaTime);
    // A pet that stops walking at a ledge falls on: the others must see it where it lands, under water as well.
    const bool moving = movedSinceLastFrame(*pet) || pet->pMovementData.pMoveSpeed > 0;
    if (pet->pMovementData.pTeleportedThisFrame) {
        send(*pet, false, true);
    } else if (moving && mSinceLastSend >= SEND_INTERVAL_MS) {
        send(*pet, true, false);
    } else if (!moving && mWasMoving) {
        // The stop is told too, so that the others see the pet stand where it stands.
        send(*pet, false, false);
    }
    mWasMoving = moving;
}

bool PetOnlinePositionSenderBehavior::movedSinceLastFrame(const PetAvatar& pet) {
    Vec3 at;
    pet.getPosition(at, false);
    const bool moved = mLastFramePlace && std::hypot(at.x - mLastFramePlace->x, at.y - mLastFramePlace->y,
                                                     at.z - mLastFramePlace->z) >= STILL_DISTANCE;
    mLastFramePlace = at;
    return moved;
}

void PetOnlinePositionSenderBehavior::send(PetAvatar& pet, bool moving, bool teleporting) {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    if (!connection) {
        return;
    }
    mSinceLastSend = 0;
    Vec3 at;
    pet.getPosition(at, false);
    Vec3 forward;
    pet.getDir(forward, false);
    const Value args = Value::MakeList({Value(at.x), Value(at.y), Value(at.z), Value(at.x + forward.x * PET_LOOK_AHEAD),
                                        Value(at.y), Value(at.z + forward.z * PET_LOOK_AHEAD), Value(moving),
                                        Value(pet.pMovementData.pJumping), Value(teleporting)});
    connection->SendOnly(SFSCommand::UPDATE_PET_POSITION, args);
    mLastSent = at;
    ++mSent;
}

void PetOnlinePositionSenderBehavior::OnDispose() {
    mPet.reset();
}

}  // namespace tl
