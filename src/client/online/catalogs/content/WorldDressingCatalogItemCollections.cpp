/*
 * Searches the sky domes and world themes by what they are made for: a sky dome by its theme set,
 * themes by their content group.
 */
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"

namespace tl {

Ref<WorldSkydomeCatalogItemValueObject>
WorldSkydomeCatalogItemCollection::GetValueObjectByThemeSet(std::string_view theme) const {
    for (const auto& [id, item] : mValueObjects) {
        const Ref<WorldSkydomeCatalogItemValueObject> skydome = As<WorldSkydomeCatalogItemValueObject>(item);
        if (skydome && skydome->ThemeSet == theme) {
            return skydome;
        }
    }
    return nullptr;
}

// Groups are compared by `value`, not by object, and a theme without a content group is skipped.
// The loop pushes into `out` while it walks the purchasable items, so the two must be different
// lists.
BaseCatalogItemCollection::ItemList&
WorldThemesCatalogItemCollection::GetContentGroupSpecific(const ContentGroup& contentGroup, ItemList& out) const {
    for (const Ref<BaseCatalogItemValueObject>& item : GetPurchasableItems()) {
        const Ref<WorldThemesCatalogItemValueObject> theme = As<WorldThemesCatalogItemValueObject>(item);
        if (theme && theme->contentGroup && theme->contentGroup->value == contentGroup.value) {
            out.push_back(theme);
        }
    }
    return out;
}

}  // namespace tl
