/*
 * Adapts the shared editor item bar to world building by choosing its layout, its starting content
 * and the kinds of item it accepts. A bar restored by the base class wins; without one, a single
 * catalog block fills the first place. The two container getters serve code that has to line up
 * with the item list, and they can be asked before that list exists.
 */
#include "client/game/scenes/editors/world/ArenaCreatorItemSelector.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

std::optional<std::string> ArenaCreatorItemSelector::resourceId() const {
    return std::string(OSConfig::IsMobile() ? MOBILE_LAYOUT : LAYOUT);
}

double ArenaCreatorItemSelector::GetContainerWidth() const {
    return pItemList && pItemList->container() ? pItemList->container()->width() : 0;
}

// Like the width, this is 0 while the list or its container is missing, so callers need no null
// check.
double ArenaCreatorItemSelector::GetContainerX() const {
    return pItemList && pItemList->container() ? pItemList->container()->x() : 0;
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> ArenaCreatorItemSelector::savedValues() const {
    if (auto saved = EditorBaseItemSelector::savedValues()) {
        return saved;
    }
    const Ref<BaseCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetBaseValueObject(DEFAULT_BLOCK_ID);
    // An id that the catalog does not know ends as no saved values, not as an entry wrapped round
    // a null block.
    if (!block) {
        return std::nullopt;
    }
    return std::vector<Ref<BaseItemSelectorItemData>>{New<BaseItemSelectorItemData>(block)};
}

// The type alone decides: one successful cast of the six is enough, and an item of another kind is
// refused.
bool ArenaCreatorItemSelector::IsValidForSelector(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) || As<WorldSkydomeCatalogItemValueObject>(item) ||
           As<WorldLandscapeCatalogItemValueObject>(item) || As<WorldItemCatalogItemValueObject>(item) ||
           As<UserPrefabValueObject>(item) || As<WorldMusicCatalogItemValueObject>(item);
}

}  // namespace tl
