/*
 * Collects the catalogue names that the event patches mention, walking the entries of one override
 * object after another. A name is added at its first mention, so B, A, B gives B, A.
 */
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"

#include <algorithm>

namespace tl {

std::vector<std::string> EventOverridesCatalogItemCollection::PatchedCatalogNames() const {
    std::vector<std::string> names;
    for (const Ref<EventOverridesCatalogItemValueObject>& overrides : valueObjects()) {
        for (const Ref<EventOverrideCatalogItemEntry>& entry : overrides->pEntries) {
            if (entry->CatalogName && !entry->CatalogName->empty() &&
                std::find(names.begin(), names.end(), *entry->CatalogName) == names.end()) {
                names.push_back(*entry->CatalogName);
            }
        }
    }
    return names;
}

}  // namespace tl
