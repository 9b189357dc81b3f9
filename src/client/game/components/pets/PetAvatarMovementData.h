#pragma once

namespace tl {

/// The movement flags that a pet's behaviours share.
struct PetAvatarMovementData {
    /// Set by a tesla tower that strikes the pet's owner; the pet's behaviour reacts and clears it.
    bool pOwnerStruckByTesla = false;
};

}  // namespace tl
