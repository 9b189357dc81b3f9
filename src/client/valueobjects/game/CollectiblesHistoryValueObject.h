#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class CollectibleCatalogItemValueObject;

/// One collectible of a player's wall: the collectible's catalogue item and how many the player holds.
class CollectiblesHistoryValueObject final : public virtual Object {
public:
    CollectiblesHistoryValueObject(Ref<CollectibleCatalogItemValueObject> item, int32_t amount);

    const Ref<CollectibleCatalogItemValueObject>& item() const { return mItem; }
    int32_t amount() const { return mAmount; }
    /// The item's unique id, by which the wall's lists are sorted.
    int32_t uniqueId() const;

private:
    Ref<CollectibleCatalogItemValueObject> mItem;
    int32_t mAmount = 0;
};

}  // namespace tl
