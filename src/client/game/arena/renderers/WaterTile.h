#pragma once

#include <cstdint>

#include "engine3d/Pivot3D.h"

namespace tl {

class Plane3D;
class WorldRim;

/// One tile of a world's water plane, which drops out of a pass where it cannot show. Over the world that is when
/// every cell that the plane passes through is solid, so that the water lies inside blocks; beyond the world, when
/// the world's rim hides it.
class WaterTile final : public Pivot3D {
public:
    /// A tile of the columns from (firstX, firstZ) up to (endX, endZ), cells of the world; a tile of the shore has
    /// an empty range.
    WaterTile(const Ref<Plane3D>& plane, int32_t firstX, int32_t endX, int32_t firstZ, int32_t endZ);

    void setRim(const Ref<WorldRim>& rim) { mRim = rim; }
    bool inView() override;

private:
    bool Hidden();
    bool InsideBlocks();
    bool BehindRim();

    Ref<Plane3D> mPlane;
    Ref<WorldRim> mRim;
    int32_t mFirstX;
    int32_t mEndX;
    int32_t mFirstZ;
    int32_t mEndZ;
    /// The last answer of `InsideBlocks`, for the build count and the plane's height at which it was found.
    bool mInsideBlocks = false;
    uint64_t mAnsweredAtBuild = 0;
    double mAnsweredAtHeight = 0;
    bool mAnswered = false;
};

}  // namespace tl
