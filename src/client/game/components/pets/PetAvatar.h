#pragma once

#include "client/game/components/objects/GameObject.h"
#include "client/game/components/pets/PetAvatarMovementData.h"

namespace tl {

class PetAccessoriesCatalogItemValueObject;
class UserPetValueObject;

/// A player's pet in the 3D scene: it walks beside its owner's robot and wears its accessories.
class PetAvatar final : public GameObject {
public:
    /// Puts an accessory on, in place of the one on the same attach point; one already worn comes off only with
    /// `removeIfWorn`.
    void AddAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory, bool removeIfWorn);

    /// The pet's record, which its accessories change.
    Ref<UserPetValueObject> pPetVO;
    PetAvatarMovementData pMovementData;
};

}  // namespace tl
