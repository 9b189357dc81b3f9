/*
 * Answers the season lookups of its base class from the wheel seasons catalogue, through one
 * shared instance made at the first request.
 */
#include "client/managers/timebased/wheel/WheelSeasonManager.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"

namespace tl {

const Ref<WheelSeasonManager>& WheelSeasonManager::GetInstance() {
    static const Ref<WheelSeasonManager> instance = New<WheelSeasonManager>();
    return instance;
}

// The country is ignored, so the wheel's season depends on the time alone as far as this lookup's
// arguments go.
Ref<BaseSeasonCatalogItemValueObject> WheelSeasonManager::GetSeasonByTime(double time,
                                                                          const std::optional<std::string>&) {
    return CatalogsModel::pWheelSeasonsCatalog->GetActiveSeason(time);
}

Ref<BaseSeasonCatalogItemValueObject> WheelSeasonManager::GetSeasonByUniqueId(int32_t uniqueId) {
    return CatalogsModel::pWheelSeasonsCatalog->GetSeasonByUniqueId(uniqueId);
}

}  // namespace tl
