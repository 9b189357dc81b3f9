/*
 * Keeps an index from owner to categories beside the base class's item list, so that opening a
 * menu level takes one map lookup. Each load rebuilds the index, which also drops any list put in
 * through SetCategoriesPerOwner.
 */
#include "client/online/catalogs/CategoryCatalogItemCollection.h"

#include <algorithm>

namespace tl {

const CategoryCatalogItemCollection::CategoryList*
CategoryCatalogItemCollection::GetCategoriesByOwner(std::string_view owner) const {
    // The pointer handed out leads into the map, so it must not be kept across a load, which
    // clears the map.
    const auto found = mCategoriesByOwner.find(owner);
    return found == mCategoriesByOwner.end() ? nullptr : &found->second;
}

void CategoryCatalogItemCollection::SetCategoriesPerOwner(std::string owner, CategoryList list) {
    mCategoriesByOwner[std::move(owner)] = std::move(list);
}

CategoryCatalogItemCollection::CategoryList&
CategoryCatalogItemCollection::GetItemsByIds(const std::vector<std::string>& ids, CategoryList& out) const {
    // Unknown ids are skipped, repeated ids give repeated entries, and what `out` already holds
    // stays.
    for (const std::string& id : ids) {
        if (Ref<CategoryCatalogItemValueObject> category = GetValueObject(id)) {
            out.push_back(std::move(category));
        }
    }
    return out;
}

void CategoryCatalogItemCollection::OnLoadFromObject(const Value& object) {
    TypedCatalogItemCollection::OnLoadFromObject(object);
    // Without the clear, a second load would append every category to its owners again.
    mCategoriesByOwner.clear();
    // The full list is already in shop order, so appending in its order sorts every owner list too.
    for (const Ref<CategoryCatalogItemValueObject>& category : mValueObjectsList) {
        for (const std::string& owner : category->Owners) {
            mCategoriesByOwner[owner].push_back(category);
        }
    }
}

}  // namespace tl
