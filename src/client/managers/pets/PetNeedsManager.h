#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// Keeps the needs of the pets present: which need each pet has and for how long.
///
/// Times are in milliseconds. A need with time left runs out by itself once the frames have used that time up; a
/// need put with no time left lasts until it is fulfilled or replaced.
class PetNeedsManager final : public virtual Object {
public:
    static const Ref<PetNeedsManager>& GetInstance();

    /// Gives the pet a need (null for one that the catalogue does not know, which takes the pet's need away);
    /// `fromServer` says the room set it.
    void PutNeed(int32_t petId, const Ref<BaseCatalogItemValueObject>& need, int32_t timeSinceStart, int32_t timeLeft,
                 bool fromServer);
    /// The room fulfilled the pet's need.
    void OnServersideNeedFulfilled(int32_t petId);
    /// The pet's current need, or null when it needs nothing.
    Ref<BaseCatalogItemValueObject> GetPetNeed(int32_t petId) const;
    /// Counts the needs' time down by the frame's delta and drops those that ran out.
    void Update(int32_t time, int32_t deltaTime);

private:
    struct PetNeed {
        Ref<BaseCatalogItemValueObject> need;
        int32_t timeLeft = 0;  // 0 for a need that does not run out
    };

    std::unordered_map<int32_t, PetNeed> mNeeds;
};

}  // namespace tl
