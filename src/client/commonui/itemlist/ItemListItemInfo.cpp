/*
 * Backs the pool of list records and resets a record to unused, dropping its index and data
 * reference alike.
 */
#include "client/commonui/itemlist/ItemListItemInfo.h"

namespace tl {

GenericPool<ItemListItemInfo>& ItemListItemInfo::Pool() {
    // Held by a pointer that is never deleted, so it stays usable during static destruction.
    static auto* pool = new GenericPool<ItemListItemInfo>();
    return *pool;
}

void ItemListItemInfo::initialize() {
    pIndex = NOT_IN_USE;
    pData = Value();
}

void ItemListItemInfo::release() {
    pIndex = NOT_IN_USE;
    pData = Value();
}

}  // namespace tl
