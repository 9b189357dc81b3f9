/*
 * Tracks the player's level and experience, and reads the creation limits from the catalogue row
 * of that level. `Setup` fills everything without a signal, while the two change methods compare
 * with the held value and announce only a difference. The user-level catalogue must exist before
 * `Setup` or `OnLevelChanged` runs, as both look up the row in it.
 */
#include "client/online/models/player/UserProgressionModel.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

UserProgressionModel::UserProgressionModel()
    : LevelChanged(New<CustomSignal<int32_t, int32_t>>()), XpChanged(New<CustomSignal<double, double>>()) {}

void UserProgressionModel::Setup(int32_t level, double xp, int32_t previousLevel) {
    Level = level;
    Xp = xp;
    PreviousLevel = previousLevel;
    CatalogItem = CatalogsModel::pUserLevelsCatalog->GetValueObject(level);
}

void UserProgressionModel::OnLevelChanged(int32_t newLevel) {
    if (newLevel == Level) {
        return;
    }
    const int32_t old = Level;
    // Row and level are replaced before anyone is told, so the level-up display and the listeners
    // already read the new limits. Going from 4 to 5 shows with 4 and dispatches (4, 5).
    // `PreviousLevel` is not touched here.
    CatalogItem = CatalogsModel::pUserLevelsCatalog->GetValueObject(newLevel);
    Level = newLevel;
    UserSessionHelper::pLevelUp->ShowWithLevel(old);
    LevelChanged->dispatch(old, newLevel);
}

void UserProgressionModel::OnXpChanged(double newXp) {
    if (newXp == Xp) {
        return;
    }
    const double old = Xp;
    Xp = newXp;
    XpChanged->dispatch(old, newXp);
}

int32_t UserProgressionModel::GetMaxPrefabs() const {
    return CatalogItem ? CatalogItem->MaxPrefabs : 0;
}

int32_t UserProgressionModel::GetMaxRobotParts() const {
    return CatalogItem ? CatalogItem->MaxRobotParts : 0;
}

int32_t UserProgressionModel::GetMaxVehicles() const {
    return CatalogItem ? CatalogItem->MaxVehicles : 0;
}

int32_t UserProgressionModel::GetMaxArenas() const {
    return CatalogItem ? CatalogItem->MaxArenas : 0;
}

// No signal is sent. With the row gone the limits read 0 until the next `Setup`.
void UserProgressionModel::Clean() {
    Level = NO_LEVEL;
    PreviousLevel = NO_LEVEL;
    Xp = -1;
    CatalogItem = nullptr;
}

}  // namespace tl
