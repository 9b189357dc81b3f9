/*
 * Holds the active season and replaces it when its time runs out. By time or by id, each choice is
 * made by the subclass and passes through SetNewSeason, which tells the subclass and then starts
 * the countdown; Update runs it down and chooses again at zero.
 */
#include "client/managers/timebased/BaseSeasonManager.h"

#include "base/Text.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"

namespace tl {

void BaseSeasonManager::RefreshSeason() {
    CalculateCurrentStatus();
}

void BaseSeasonManager::InitByTime(double time) {
    SetNewSeason(GetSeasonByTime(time, SeasonCountry()));
}

void BaseSeasonManager::SetSeasonById(int32_t uniqueId) {
    // The choice is not pinned: the next RefreshSeason or lobby connection change chooses by time
    // again.
    SetNewSeason(GetSeasonByUniqueId(uniqueId));
}

int32_t BaseSeasonManager::GetSeasonUniqueId() const {
    return mActiveSeason ? mActiveSeason->UniqueId : -1;
}

void BaseSeasonManager::Update(double /*time*/, double deltaTime) {
    if (!mNextSeasonChange) {
        return;
    }
    *mNextSeasonChange -= deltaTime;
    if (*mNextSeasonChange <= 0) {
        RefreshSeason();
    }
}

std::optional<std::string> BaseSeasonManager::SeasonCountry() {
    const std::string current = Text::ToLower(Utils::GetCurrentCountry());
    if (!current.empty()) {
        return current;
    }
    const Ref<LocaleEntry> entry =
        CatalogsModel::pGameParameters->GetLocaleEntryByCountry(LoginHelper::pCountryPossibility.value_or(""));
    if (!entry || !entry->pCountry) {
        return std::nullopt;
    }
    return Text::ToLower(*entry->pCountry);
}

void BaseSeasonManager::SetNewSeason(const Ref<BaseSeasonCatalogItemValueObject>& season) {
    if (season == mActiveSeason) {
        return;
    }
    Ref<BaseSeasonManager> self(this);
    mNextSeasonChange.reset();
    mActiveSeason = season;
    OnSeasonChanged();
    if (season) {
        // With an EndTime of 5000 and a current time of 2000 the countdown is 3000. Without a
        // season there is none, and Update does nothing.
        mNextSeasonChange = season->EndTime - GetCurrentTime();
    }
}

}  // namespace tl
