/*
 * Keeps one map from pet id to a need and its remaining time: a put overwrites or erases the
 * entry, fulfilment erases it, and updates count it down until it expires.
 */
#include "client/managers/pets/PetNeedsManager.h"

#include <algorithm>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

const Ref<PetNeedsManager>& PetNeedsManager::GetInstance() {
    static const Ref<PetNeedsManager> instance = New<PetNeedsManager>();
    return instance;
}

void PetNeedsManager::PutNeed(int32_t petId, const Ref<BaseCatalogItemValueObject>& need, int32_t /*timeSinceStart*/,
                              int32_t timeLeft, bool /*fromServer*/) {
    if (!need) {
        mNeeds.erase(petId);
        return;
    }
    // A negative time is stored as 0, which makes the need lasting instead of expired.
    mNeeds[petId] = PetNeed{need, std::max(0, timeLeft)};
}

void PetNeedsManager::OnServersideNeedFulfilled(int32_t petId) {
    mNeeds.erase(petId);
}

Ref<BaseCatalogItemValueObject> PetNeedsManager::GetPetNeed(int32_t petId) const {
    const auto found = mNeeds.find(petId);
    return found == mNeeds.end() ? nullptr : found->second.need;
}

void PetNeedsManager::Update(int32_t /*time*/, int32_t deltaTime) {
    for (auto it = mNeeds.begin(); it != mNeeds.end();) {
        PetNeed& pet = it->second;
        // Tested before subtracting, so a stored 0 never counts down; 50 left with a delta of 60
        // gives -10 and is erased.
        if (pet.timeLeft > 0) {
            pet.timeLeft -= deltaTime;
            if (pet.timeLeft <= 0) {
                it = mNeeds.erase(it);
                continue;
            }
        }
        ++it;
    }
}

}  // namespace tl
