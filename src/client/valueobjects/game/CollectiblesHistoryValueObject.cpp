/*
 * Pairs a collectible's catalogue item with the amount held, and takes its sort id from that item.
 */
#include "client/valueobjects/game/CollectiblesHistoryValueObject.h"

#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

CollectiblesHistoryValueObject::CollectiblesHistoryValueObject(Ref<CollectibleCatalogItemValueObject> item,
                                                               int32_t amount)
    : mItem(std::move(item)), mAmount(amount) {}

int32_t CollectiblesHistoryValueObject::uniqueId() const {
    // An entry without an item reports 0 instead of dereferencing null.
    return mItem ? mItem->UniqueId : 0;
}

}  // namespace tl
