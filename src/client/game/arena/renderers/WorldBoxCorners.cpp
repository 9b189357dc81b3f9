/*
 * Carries the corners of a box into the world and caches them, keyed on an exact match of
 * transform and box.
 */
#include "client/game/arena/renderers/WorldBoxCorners.h"

#include "engine3d/Pivot3D.h"

namespace tl {

const std::array<Vec3, 8>& WorldBoxCorners::of(const Pivot3D& node, const Vec3& low, const Vec3& high) {
    const Mat44& world = node.world();
    if (mKnown && world == mWorld && low == mLow && high == mHigh) {
        return mCorners;
    }
    for (int32_t k = 0; k < static_cast<int32_t>(mCorners.size()); ++k) {
        const Vec3 corner((k & 1) ? high.x : low.x, (k & 2) ? high.y : low.y, (k & 4) ? high.z : low.z);
        node.localToGlobal(corner, mCorners[static_cast<size_t>(k)]);
    }
    mWorld = world;
    mLow = low;
    mHigh = high;
    mKnown = true;
    // Goes up only on a fresh calculation, so an equal count means equal corners.
    ++mCarried;
    return mCorners;
}

}  // namespace tl
