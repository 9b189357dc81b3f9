/*
 * Fills a table indexed by tile id once the blocks are loaded, so that a tile code resolves by a
 * bounds check and one array read. The VIP test goes through text ids instead and does not use the
 * table.
 */
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"

#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

Ref<BaseBlockCatalogItemValueObject> GameBlocksCatalogItemCollection::GetValueObjectByTileId(int32_t tileId) const {
    if (tileId < 0 || tileId >= static_cast<int32_t>(pTileIdDictionary.size())) {
        return nullptr;
    }
    return pTileIdDictionary[tileId];
}

bool GameBlocksCatalogItemCollection::IsAnyVipBlock(const KeyValueCollection* collection) const {
    if (!collection || !collection->pValuesList) {
        return false;
    }
    for (const Ref<KeyValue>& entry : *collection->pValuesList) {
        // A key that names no block gives null and is passed over.
        Ref<BaseBlockCatalogItemValueObject> block = GetValueObject(entry->pKey);
        if (block && block->IsVip()) {
            return true;
        }
    }
    return false;
}

void GameBlocksCatalogItemCollection::OnItemsLoaded() {
    // With 5 blocks the table has 15 slots, and tile ids 10 to 14 fill its end.
    const size_t slots = mValueObjectsList.size() + FIRST_BLOCK_TILE_ID;
    pTileIdDictionary.assign(slots, nullptr);
    for (const Ref<BaseBlockCatalogItemValueObject>& block : mValueObjectsList) {
        // Tile ids are dense from 10; a block outside the table is left out rather than written past its end.
        if (block->TileId >= 0 && static_cast<size_t>(block->TileId) < slots) {
            pTileIdDictionary[block->TileId] = block;
        }
    }
    // Written last, so a loaded block with tile id 1 cannot displace the built-in one. The slot
    // exists even for an empty catalogue, which still has 10.
    pTileIdDictionary[1] = BaseBlockCatalogItemValueObject::FAKE_MESH_VO();
}

}  // namespace tl
