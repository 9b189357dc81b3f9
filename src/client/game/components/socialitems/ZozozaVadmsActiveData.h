#pragma once

#include "base/Ref.h"
#include <cstdint>

namespace tl {

/// How often a social item is in use: in the room and by the player.
class ZozozaVadmsActiveData final : public virtual Object {
public:
    int32_t roomTotal = 0;
    int32_t userTotal = 0;
    /// The earliest expiry among the counted uses, ms since 1970; the largest number when there is none.
    double nextExpiration = 0;
};

}  // namespace tl
