#pragma once

#include <array>
#include <cstdint>

#include "base/math/Mat44.h"
#include "base/math/Vec3.h"

namespace tl {

class Pivot3D;

/// The eight corners in the world of a box in a node's own space, kept from pass to pass: they are carried into the
/// world again only after the node's world transform or the box changed, so that the view tests of what stands
/// still (the landscape round a world, its water) cost a comparison a pass.
class WorldBoxCorners final {
public:
    /// The corners of the box from `low` to `high` under `node`, corner k taking the high end on x, y and z where its
    /// bits 1, 2 and 4 are set.
    const std::array<Vec3, 8>& of(const Pivot3D& node, const Vec3& low, const Vec3& high);
    /// Counts the times that `of` carried the corners into the world, so that what is derived from them knows when
    /// to follow.
    uint32_t carried() const { return mCarried; }

private:
    std::array<Vec3, 8> mCorners;
    Mat44 mWorld;
    Vec3 mLow;
    Vec3 mHigh;
    uint32_t mCarried = 0;
    bool mKnown = false;
};

}  // namespace tl
