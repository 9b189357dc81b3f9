/*
 * Turns experience totals into pet levels, progress ratios and progress text. GetLevelByXp finds
 * the level by walking the rows, and the other progress methods look up that level and the next by
 * number. The walk relies on the catalogue listing rows by rising experience, as nothing here
 * sorts them.
 */
#include "client/online/catalogs/liveops/PetLevelsCatalogItemCollection.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/liveops/LevelXpShare.h"

namespace tl {

namespace {

constexpr std::string_view PET_TOP_LEVEL_XP_TEXT = "-/-";

}  // namespace

Ref<PetLevelsCatalogItemValueObject> PetLevelsCatalogItemCollection::GetValueObject(int32_t level) const {
    return GetValueObject(std::to_string(level));
}

int32_t PetLevelsCatalogItemCollection::GetLevelByXp(int32_t xp) const {
    // With thresholds 0, 100 and 250, 99 gives the first row's level and 100 the second's.
    // Starting at 1 gives totals below the first threshold the first row's level too.
    for (size_t i = 1; i < mValueObjectsList.size(); ++i) {
        if (mValueObjectsList[i]->Xp > xp) {
            return mValueObjectsList[i - 1]->Level;
        }
    }
    return GetMaxLevel();
}

double PetLevelsCatalogItemCollection::GetXpRatio(double xp) const {
    const int32_t level = GetLevelByXp(ToInt32(xp));
    return GetXpRatioBetweenLevels(xp, level, level + 1);
}

double PetLevelsCatalogItemCollection::GetXpRatioBetweenLevels(double xp, int32_t prevLevel, int32_t nextLevel) const {
    return XpShareBetween(xp, GetValueObject(prevLevel), GetValueObject(nextLevel));
}

std::string PetLevelsCatalogItemCollection::GetXpDifference(double xp) const {
    const int32_t level = GetLevelByXp(ToInt32(xp));
    const auto current = GetValueObject(level);
    const auto next = GetValueObject(level + 1);
    // The top level has no row after it, so it ends here.
    if (!current || !next) {
        return std::string(PET_TOP_LEVEL_XP_TEXT);
    }
    return localizeNumber(ToInt32(xp - current->Xp)) + "/" + localizeNumber(ToInt32(next->Xp - current->Xp));
}

int32_t PetLevelsCatalogItemCollection::GetMaxLevel() const {
    return static_cast<int32_t>(mValueObjectsList.size());
}

bool PetLevelsCatalogItemCollection::IsMaxOut(int32_t xp) const {
    return !mValueObjectsList.empty() && xp >= mValueObjectsList.back()->Xp;
}

}  // namespace tl
