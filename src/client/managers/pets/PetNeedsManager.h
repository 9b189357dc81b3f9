#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// Keeps the needs of the pets present: which need each pet has, since when and for how long.
class PetNeedsManager final : public virtual Object {
public:
    static const Ref<PetNeedsManager>& GetInstance();

    /// Gives the pet a need (null for one that the catalogue does not know); `fromServer` says the room set it.
    void PutNeed(int32_t petId, const Ref<BaseCatalogItemValueObject>& need, int32_t timeSinceStart, int32_t timeLeft,
                 bool fromServer);
    /// The room fulfilled the pet's need.
    void OnServersideNeedFulfilled(int32_t petId);
    /// The pet's current need, or null when it needs nothing.
    Ref<BaseCatalogItemValueObject> GetPetNeed(int32_t petId) const;
};

}  // namespace tl
