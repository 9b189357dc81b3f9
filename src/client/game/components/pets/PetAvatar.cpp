#include "client/game/components/pets/PetAvatar.h"

#include "base/NotBuiltYet.h"

namespace tl {

void PetAvatar::AddAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& /*accessory*/, bool /*removeIfWorn*/) {
    NotBuiltYet("pets in the 3D scene and their accessories");
}

}  // namespace tl
