#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/game/arena/renderers/WorldBoxCorners.h"
#include "engine3d/Mesh3D.h"

namespace tl {

class Camera3D;
class Material3D;
class Pivot3D;
class WorldRim;

/// One square tile of a world's water plane, which a pass leaves out where it cannot show: outside the view; over
/// the world, when every cell that the plane passes through is solid, so that the water lies inside blocks; beyond
/// the world, when the world's rim hides it.
class WaterTile final {
public:
    /// A tile between `low` and `high` on the water's plane, in the water's own space, over the columns from
    /// (firstX, firstZ) up to (endX, endZ), cells of the world; a tile of the shore has an empty range.
    WaterTile(const Vec3& low, const Vec3& high, int32_t firstX, int32_t endX, int32_t firstZ, int32_t endZ);

    void setRim(const Ref<WorldRim>& rim) { mRim = rim; }
    /// True when the tile can show through `camera`, the water lying in its place under `water`.
    bool Shows(const Camera3D& camera, const Pivot3D& water);

private:
    bool InView(const Camera3D& camera, const std::array<Vec3, 8>& corners);
    /// The sphere round the corners in the world, for the view test.
    void MeasureSphere(const std::array<Vec3, 8>& corners);
    bool Hidden(const Camera3D& camera, const Pivot3D& water, const std::array<Vec3, 8>& corners);
    bool InsideBlocks(const Pivot3D& water);

    Vec3 mLow;
    Vec3 mHigh;
    WorldBoxCorners mCorners;
    /// The sphere round the corners, and the corners' count of carrying into the world that it was measured at.
    Vec3 mSphereCentre;
    double mSphereRadius = 0;
    uint32_t mSphereCarried = 0;
    bool mSphereKnown = false;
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

/// The tiles of a world's water plane in one mesh of one draw: each pass draws those of its tiles that can show.
class WaterTilesMesh final : public Mesh3D {
public:
    explicit WaterTilesMesh(const Ref<Material3D>& material);

    /// Adds the tile between `low` and `high`, corners on the mesh's plane, over the given cells of the world.
    void AddTile(const Vec3& low, const Vec3& high, int32_t firstX, int32_t endX, int32_t firstZ, int32_t endZ);
    void setRim(const Ref<WorldRim>& rim);

    /// The parents' answer and the mesh's view test, then, for the camera drawing now, which tiles can show: the
    /// mesh draws those alone, and is out of view when none can.
    bool inView() override;

private:
    /// Draws the tiles flagged in `shows`, the indices of their quads first.
    void DrawTiles(const std::vector<bool>& shows);

    std::vector<WaterTile> mTiles;
    std::shared_ptr<std::vector<float>> mVertices = std::make_shared<std::vector<float>>();
    std::shared_ptr<std::vector<uint16_t>> mIndices = std::make_shared<std::vector<uint16_t>>();
    /// The tiles that the indices draw now.
    std::vector<bool> mDrawn;
    int32_t mShown = 0;
};

}  // namespace tl
