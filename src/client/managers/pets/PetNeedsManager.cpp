#include "client/managers/pets/PetNeedsManager.h"

#include "base/NotBuiltYet.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

const Ref<PetNeedsManager>& PetNeedsManager::GetInstance() {
    static const Ref<PetNeedsManager> instance = New<PetNeedsManager>();
    return instance;
}

void PetNeedsManager::PutNeed(int32_t, const Ref<BaseCatalogItemValueObject>&, int32_t, int32_t, bool) {
    NotBuiltYet("pet needs manager");
}

void PetNeedsManager::OnServersideNeedFulfilled(int32_t) {
    NotBuiltYet("pet needs manager");
}

Ref<BaseCatalogItemValueObject> PetNeedsManager::GetPetNeed(int32_t) const {
    NotBuiltYet("pet needs manager");
    return nullptr;
}

}  // namespace tl
