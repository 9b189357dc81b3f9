/*
 * Filters the social items by game mode and by social tag. Both queries walk the loaded list, and
 * the tag query also remembers category and mode pairs that turned out empty, which hold until the
 * next load clears them.
 */
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"

#include <algorithm>

namespace tl {

namespace {

constexpr std::string_view SOCIAL_CATEGORY_ALL = "all";

bool SharesSocialTag(const ZozozaVadmCatalogItemValueObject& item, const std::vector<std::string>& categories) {
    if (!item.Tags) {
        return false;
    }
    return std::any_of(item.Tags->begin(), item.Tags->end(), [&categories](const std::string& tag) {
        return std::find(categories.begin(), categories.end(), tag) != categories.end();
    });
}

}  // namespace

BaseCatalogItemCollection::ItemList& ZozozaVadmCatalogItemCollection::GetItemsByGameMode(ItemList& out,
                                                                                         int32_t mode) const {
    out.clear();
    for (const Ref<ZozozaVadmCatalogItemValueObject>& item : mValueObjectsList) {
        if (item->WorksInGameMode(mode)) {
            out.push_back(item);
        }
    }
    return out;
}

// An empty category list gives false. A repeated question about empty categories is answered from
// `mNoItemsFor` without walking the items.
bool ZozozaVadmCatalogItemCollection::IsValidCombination(const std::vector<std::string>& categories, int32_t gameMode) {
    for (const std::string& category : categories) {
        if (category == SOCIAL_CATEGORY_ALL) {
            return true;
        }
        const auto key = std::make_pair(category, gameMode);
        if (mNoItemsFor.count(key) != 0) {
            continue;
        }
        for (const Ref<ZozozaVadmCatalogItemValueObject>& item : mValueObjectsList) {
            if (item->WorksInGameMode(gameMode) && SharesSocialTag(*item, categories)) {
                return true;
            }
        }
        // The scan tested the tags of all the categories at once, so a miss proves that this one
        // has nothing either. Only the presence of the key counts; the stored false is not read.
        mNoItemsFor[key] = false;
    }
    return false;
}

}  // namespace tl
