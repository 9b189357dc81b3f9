#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"

namespace tl {

/// The bundles: sets of items sold together and families of variants under a parent item. A bundle object lives
/// as long as the catalogue for its unique id, so that items, products and lists that hold it stay current.
class BundleCatalogItemCollection final : public TypedCatalogItemCollection<BundleCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "bundles"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BUNDLE; }

    /// Appends, for a bundle, the item of each entry in order (null for an entry whose item is not found); any other
    /// item is appended itself.
    ItemList& GetItemsFromBundle(const Ref<BaseCatalogItemValueObject>& item, ItemList& out) const;

protected:
    /// The previous load's bundles first leave their items, so that a bundle that the new load drops is no longer
    /// listed beside them.
    void OnLoadFromObject(const Value& object) override;
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
    /// A bundle's unique id stands in its first row.
    int32_t UniqueIdOf(const Value& rows) const override;
};

}  // namespace tl
