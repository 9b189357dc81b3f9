/*
 * Stores one factor per kind and multiplies all the factors afresh on each accepted change, so
 * rounding never builds up.
 */
#include "client/game/components/avatar/data/RobotAvatarGravityData.h"

namespace tl {

void RobotAvatarGravityData::SetGravityMultiplier(int32_t type, double value) {
    if (type < 0 || type >= GRAVITY_TYPES) {
        return;
    }
    mFactors[static_cast<std::size_t>(type)] = value;
    mCombined = 1;
    for (double factor : mFactors) {
        mCombined *= factor;
    }
}

}  // namespace tl
