/*
 * Finds a highlighted player's leaderboard category by the server's id and orders such entries for
 * display.
 */
#include "client/valueobjects/game/LeaderboardUserData.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

Ref<BaseCatalogItemValueObject> LeaderboardUserData::GetCategoryByServerId() const {
    const Ref<CategoryCatalogItemCollection>& categories = CatalogsModel::pItemCategoryCatalog;
    Ref<BaseCatalogItemValueObject> category = categories ? categories->GetByUniqueId(pServerCategoryId) : nullptr;
    // A unique id match alone is not enough: an item category without the leaderboard prefix is
    // rejected.
    if (!category || !category->Id.starts_with(LEADERBOARD_CATEGORY_PREFIX)) {
        return nullptr;
    }
    return category;
}

bool LeaderboardUserData::ComesBefore(const Ref<LeaderboardUserData>& a, const Ref<LeaderboardUserData>& b) {
    if (!a->pCategory || !b->pCategory) {
        // Two entries without a category give false both ways, so they count as equal, as a sort's
        // strict ordering requires.
        return a->pCategory && !b->pCategory;
    }
    return a->pCategory->ShopOrder < b->pCategory->ShopOrder;
}

}  // namespace tl
