/*
 * Finds the active season by scanning the list in order, so when two seasons overlap in a country
 * the earlier entry wins.
 */
#include "client/online/catalogs/liveops/SeasonsCatalogItemCollection.h"

namespace tl {

Ref<SeasonsCatalogItemValueObject>
SeasonsCatalogItemCollection::GetActiveSeasonIn(double time, const std::optional<std::string>& country) const {
    for (const Ref<SeasonsCatalogItemValueObject>& season : mValueObjectsList) {
        if (season->IsRunningAt(time) && season->IsActiveInCountry(country)) {
            return season;
        }
    }
    return nullptr;
}

}  // namespace tl
