/*
 * Supplies the blocks that a new prefab's item bar starts with, taken from the player's inventory,
 * and admits only blocks to the bar. Without a user or an inventory the bar starts empty.
 */
#include "client/game/scenes/editors/prefab/PrefabCreatorItemSelector.h"

#include <algorithm>

#include "client/commonui/itemlist/ItemList.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

std::vector<Ref<Object>> PrefabCreatorItemSelector::defaultValues() const {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Inventory) {
        return {};
    }
    // The number of blocks asked for is a full page, but never below seven: a page of 5 asks for
    // 7, a page of 12 for 12. Before the item list exists the page counts as 0.
    const int32_t most = std::max(pItemList ? pItemList->itemsPerPage() : 0, MIN_DEFAULT_BLOCKS);
    std::vector<Ref<BaseBlockCatalogItemValueObject>> owned;
    user->Inventory->GetValueObjectsByCatalog(*CatalogsModel::pGameBlocksCatalog, &owned, most);
    return std::vector<Ref<Object>>(owned.begin(), owned.end());
}

bool PrefabCreatorItemSelector::IsValidForSelector(const Ref<Object>& item) const {
    return static_cast<bool>(As<BaseBlockCatalogItemValueObject>(item));
}

}  // namespace tl
