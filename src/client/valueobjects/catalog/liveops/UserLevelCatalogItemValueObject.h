#pragma once

#include <cstdint>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One player level: the experience it takes, the creation limits and the passive-skill slots of robots.
class UserLevelCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    int32_t Level = 0;
    double Xp = 0;
    int32_t MaxPrefabs = 0;
    int32_t MaxRobotParts = 0;
    int32_t MaxVehicles = 0;
    int32_t MaxArenas = 0;
    int32_t AvailablePassiveSkillSlots = 0;
};

}  // namespace tl
