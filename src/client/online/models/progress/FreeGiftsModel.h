#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class WireObject;

/// The free gifts of the gifts catalogue that the player has picked up, and those still on offer.
class FreeGiftsModel final : public virtual Object {
public:
    using Gifts = std::vector<Ref<BaseCatalogItemValueObject>>;

    /// Built on the first request after creation or `Clean`, then kept.
    const Gifts& GetAvailableGifts();
    /// Sends the claim of a gift not yet picked up, and marks it picked up.
    void ClaimGift(const Ref<BaseCatalogItemValueObject>& gift);
    bool IsPickedUp(int32_t uniqueId) const { return mPickedUp.contains(uniqueId); }
    /// Marks the unique ids of "cg" as picked up.
    void FillWith(const WireObject& reply);
    void Clean();

private:
    std::set<int32_t> mPickedUp;
    std::optional<Gifts> mAvailable;
};

}  // namespace tl
