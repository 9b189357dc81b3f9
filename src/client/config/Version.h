#pragma once

#include <cstdint>

namespace tl {

/// The game version that the application settings give.
class Version final {
public:
    /// The version text as major × 1,000,000 + minor × 1,000 + patch; 0 until the settings have arrived.
    static inline int32_t GameVersionInt = 0;
};

}  // namespace tl
