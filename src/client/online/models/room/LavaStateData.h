#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// Where the mine's lava stands and where it is going, as the server tells it.
class LavaStateData final : public virtual Object {
public:
    static constexpr int32_t STATE_DORMANT = 0;
    static constexpr int32_t STATE_ACTIVATING = 1;
    static constexpr int32_t STATE_RISING = 2;
    static constexpr int32_t STATE_AT_PEAK = 3;
    static constexpr int32_t STATE_RECEDING = 4;

    int32_t pLavaState = STATE_DORMANT;
    int32_t pLavaHeight = 0;
    int32_t pLavaTargetHeight = 0;
    /// Milliseconds of the current movement, and how many of them have passed.
    int32_t pLavaTime = 0;
    int32_t pLavaTimeSinceStart = 0;
};

}  // namespace tl
