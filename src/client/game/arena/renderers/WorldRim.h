#pragma once

#include <array>
#include <cstdint>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Camera3D;
class ChunkManager;
class Pivot3D;

/// The wall that a world's own blocks raise round it, and what it hides from a camera inside it of the things that
/// stand outside: the landscape's model and ground, the water's shore. Most worlds stand on a solid floor and rise
/// at their edge; from inside, below the top of that edge, the land round them shows only above it.
///
/// The wall is the world's outermost ring of columns, as high as all of them are solid from the floor up, over a
/// floor solid from side to side. Solid means a cube of an opaque block whose chunk shows what its cells hold now
/// (one waiting for its rebuild does not count), so that the wall hides exactly what the world's drawn faces do.
/// Seen from a camera inside the ring and below its top, everything outside the world that is visible lies in the
/// cone from the camera through the ring's top: a box wholly beyond one of the cone's four sides cannot show. An eye
/// in a block, or so close to one that the near plane cuts its faces away, sees through the world and hides nothing.
class WorldRim final : public Object {
public:
    explicit WorldRim(const Ref<ChunkManager>& chunkManager);

    /// Whether what the world's blocks hide, outside the world or inside its blocks, is left out of the frames (it
    /// is unless told otherwise); with false all of it is drawn, which shows the same picture and serves as its
    /// reference.
    static void SetLeavesOut(bool leavesOut) { sLeavesOut = leavesOut; }
    static bool LeavesOut() { return sLeavesOut; }

    /// Whether the box of the eight corners (world space) is wholly hidden behind the wall from the camera.
    bool Hides(const Camera3D& camera, const std::array<Vec3, 8>& corners);
    /// The height of the wall's top above the floor's foot, in world units; 0 when there is no wall.
    double height();
    /// Whether cell (x, y, z) is solid as the wall's cells are, so that nothing within it can show.
    bool SolidCell(int32_t x, int32_t y, int32_t z);
    /// The node whose space the world's cells lie in, with its origin at the world's low corner; null when none.
    Ref<Pivot3D> cellSpace() const;
    double gridSize() const { return mGridSize; }

    void Dispose();

private:
    /// Reads the wall again when any chunk has been rebuilt since it was last read.
    void Refresh();
    bool Solid(int32_t x, int32_t y, int32_t z) const;
    int32_t SolidRowsFromFloor(int32_t x, int32_t z, int32_t below) const;
    /// Whether a block, or a chunk that shows what it held before, lies within the near plane's reach of the eye.
    bool NearAnyBlock(const Vec3& eye, double nearClip) const;
    /// Whether the camera's eye (given back in the chunks' space) sees out of the world only over the wall.
    bool EyeSeesOnlyOverTheWall(const Pivot3D& space, const Camera3D& camera, Vec3& eye);
    void ToCells(const Pivot3D& space, const Vec3& point, Vec3& out) const;

    static inline bool sLeavesOut = true;

    Ref<ChunkManager> mChunkManager;
    uint64_t mReadAtBuild = 0;
    bool mRead = false;
    /// Whether the world's cells can hide anything at all: see `Refresh`.
    bool mCellsHide = false;
    /// The world's footprint and the wall's top, in the chunks' own space, whose origin is the world's low corner.
    double mWidth = 0;
    double mDepth = 0;
    double mGridSize = 0;
    double mHeight = 0;
    /// The last eye asked about, in the world and in the chunks' space, and its answer.
    bool mEyeRead = false;
    uint64_t mEyeAtBuild = 0;
    double mEyeNear = 0;
    Vec3 mEyeWorld;
    Vec3 mEye;
    bool mEyeClear = false;
};

}  // namespace tl
