/*
 * Creates the shared PetAction at static initialisation; its reference is fixed, its fields stay
 * writable.
 */
#include "client/online/connections/sfs/extension/pets/PetAction.h"

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

const Ref<PetAction> PetAction::INSTANCE = New<PetAction>();

}  // namespace tl
