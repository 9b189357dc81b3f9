#pragma once

#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

/// The building blocks of the voxel worlds, by text id, by unique id and in the table by tile id that the voxel
/// engine indexes with every voxel's tile code.
class GameBlocksCatalogItemCollection final : public TypedCatalogItemCollection<BaseBlockCatalogItemValueObject> {
public:
    /// Slots below the first tile id of a catalogue block: 0 empty, 1 the built-in block, 2 to 9 empty.
    static constexpr int32_t FIRST_BLOCK_TILE_ID = 10;

    std::string_view catalogFileName() const override { return "gameBlocks"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BLOCK; }

    /// The block of a tile code; null for an empty slot and for a code outside the table.
    Ref<BaseBlockCatalogItemValueObject> GetValueObjectByTileId(int32_t tileId) const;
    /// Whether a key of the collection names a block that only VIP players may buy.
    bool IsAnyVipBlock(const KeyValueCollection* collection) const;
    ItemList& GetOwnedItems(ItemList& out = COLLECTION_HELPER_BASE()) const { return GetOwned(out, SORT_BY_NONE); }
    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_GOTTEN);
    }
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_LAST_USED);
    }

    /// The blocks by tile code: count + 10 slots, each block at its tile id and the built-in block at 1.
    std::vector<Ref<BaseBlockCatalogItemValueObject>> pTileIdDictionary;

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    void OnItemsLoaded() override;
};

}  // namespace tl
