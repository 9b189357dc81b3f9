#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class PetActivitiesCatalogItemValueObject;

/// How a pet moves and what it is doing, shared by its behaviours: the state machine or the interpolator writes
/// it, the animation, the sounds and the sender read it.
struct PetAvatarMovementData {
    /// The activity asked of the pet, until its animation ends.
    Ref<PetActivitiesCatalogItemValueObject> pActivity;
    bool pPlayingActivity = false;
    /// Above 0 while the pet moves.
    double pMoveSpeed = 0;
    bool pJumping = false;
    /// The server said that the pet jumps.
    bool pIsJumpingServerFlag = false;
    bool pUnderwater = false;
    bool pTeleportedThisFrame = false;
    /// A forced placement this frame: other position updates wait for the next.
    bool pForcedThisFrame = false;
    int32_t pPotentialDangerBlocks = 0;
    std::string pSoundId;
    /// Set by a tesla tower that strikes the pet's owner; the pet's behaviour reacts and clears it.
    bool pOwnerStruckByTesla = false;
};

}  // namespace tl
