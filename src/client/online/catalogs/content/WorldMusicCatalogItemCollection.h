#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

/// The music that worlds play, in the catalogue's own order; unique id 0 stands for no music. Every load makes
/// new records.
class WorldMusicCatalogItemCollection final : public TypedCatalogItemCollection<WorldMusicCatalogItemValueObject> {
public:
    /// The music item that stands for no music.
    static constexpr int32_t NO_MUSIC_UNIQUE_ID = 0;

    std::string_view catalogFileName() const override { return "worldMusic"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WORLD_MUSIC; }
    ItemList& GetOwnedItemsByGotten(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_GOTTEN);
    }
    ItemList& GetOwnedItemsByLastUsed(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return GetOwned(out, SORT_BY_LAST_USED);
    }

protected:
    bool SortsByShopOrder() const override { return false; }
    Ref<BaseCatalogItemValueObject> GetRandomFallback() const override { return GetByUniqueId(NO_MUSIC_UNIQUE_ID); }
};

}  // namespace tl
