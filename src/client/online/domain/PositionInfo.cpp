/*
 * Empties every list of a push record together, so that ids never outlive the values read
 * alongside them.
 */
#include "client/online/domain/PositionInfo.h"

namespace tl {

void PositionInfo::Clear() {
    pIds.clear();
    pOriginsXZ.clear();
    pOriginsDirectionsY.clear();
    pDirectionsXZ.clear();
    pSpeeds.clear();
    pJumping.clear();
    pStrafes.clear();
}

void WorldItemUpdateInfo::Clear() {
    pIds.clear();
    pPositions.clear();
    pRawActions.clear();
}

}  // namespace tl
