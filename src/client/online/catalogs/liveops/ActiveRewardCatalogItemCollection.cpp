#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"

namespace tl {

int32_t ActiveRewardCatalogItemCollection::GetXpRewardFor(std::string_view id, double base) const {
    const auto reward = GetValueObject(id);
    return reward ? reward->GetXp(base) : 0;
}

int32_t ActiveRewardCatalogItemCollection::GetSoftCurrencyRewardFor(std::string_view id, double base) const {
    const auto reward = GetValueObject(id);
    return reward ? reward->GetSoftCurrency(base) : 0;
}

int32_t ActiveRewardCatalogItemCollection::GetHardCurrencyRewardFor(std::string_view id, double base) const {
    const auto reward = GetValueObject(id);
    return reward ? reward->GetHardCurrency(base) : 0;
}

void ActiveRewardCatalogItemCollection::OnItemsLoaded() {
    // Rewards are asked for by their id, whatever key the catalogue lists them under; a later one wins.
    mValueObjects.clear();
    for (const auto& reward : mValueObjectsList) {
        mValueObjects[reward->Id] = reward;
    }
}

}  // namespace tl
