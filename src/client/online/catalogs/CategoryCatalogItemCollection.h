#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {

/// The tree of menu entries: every category under each of its owners (a parent category's id or a named place),
/// in shop order.
class CategoryCatalogItemCollection final : public TypedCatalogItemCollection<CategoryCatalogItemValueObject> {
public:
    using CategoryList = std::vector<Ref<CategoryCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "itemCategories"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY; }

    /// The owner's list in shop order (the catalogue's own list), or null when no category names the owner.
    const CategoryList* GetCategoriesByOwner(std::string_view owner) const;
    void SetCategoriesPerOwner(std::string owner, CategoryList list);
    /// Appends, in the order of `ids`, the category of each id the catalogue holds.
    CategoryList& GetItemsByIds(const std::vector<std::string>& ids, CategoryList& out) const;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    std::map<std::string, CategoryList, std::less<>> mCategoriesByOwner;
};

}  // namespace tl
