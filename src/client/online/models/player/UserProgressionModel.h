#pragma once

#include <cstdint>

#include "base/CustomSignal.h"

namespace tl {

class UserLevelCatalogItemValueObject;

/// The player's level, experience and the level's row of the user-level catalogue, from which the creation
/// limits are read. "gud" sets them silently; the user values push announces real changes.
class UserProgressionModel final : public virtual Object {
public:
    static constexpr int32_t NO_LEVEL = -1;

    UserProgressionModel();

    int32_t Level = 0;
    /// The level before the last level-up as the server reports it; stored only.
    int32_t PreviousLevel = NO_LEVEL;
    double Xp = -1;
    /// The row of `Level`; null before "gud", after `Clean` and while the catalogue lacks the level.
    Ref<UserLevelCatalogItemValueObject> CatalogItem;
    Ref<CustomSignal<int32_t, int32_t>> LevelChanged;
    Ref<CustomSignal<double, double>> XpChanged;

    void Setup(int32_t level, double xp, int32_t previousLevel = NO_LEVEL);
    void OnLevelChanged(int32_t newLevel);
    void OnXpChanged(double newXp);
    /// The creation limits of the level's row; 0 while no row is known.
    int32_t GetMaxPrefabs() const;
    int32_t GetMaxRobotParts() const;
    int32_t GetMaxVehicles() const;
    int32_t GetMaxArenas() const;
    void Clean();
};

}  // namespace tl
