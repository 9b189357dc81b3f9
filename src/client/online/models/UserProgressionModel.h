#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// The player's level and the content limits of the level record.
class UserProgressionModel final : public virtual Object {
public:
    int32_t Level = 0;
    int32_t MaxPrefabs = 0;
    int32_t MaxRobotParts = 0;
    int32_t MaxVehicles = 0;
    int32_t MaxArenas = 0;

    int32_t GetMaxPrefabs() const { return MaxPrefabs; }
    int32_t GetMaxRobotParts() const { return MaxRobotParts; }
    int32_t GetMaxVehicles() const { return MaxVehicles; }
    int32_t GetMaxArenas() const { return MaxArenas; }
};

}  // namespace tl
