#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// Where each tile of the block atlas shows anything in a draw that cuts out its transparent texels, so that plants
/// need no quad larger than their pictures, and which tiles have nothing to cut out, so that opaque geometry of those
/// alone can be drawn by a shader that cuts out nothing. Measured once from the atlas's pixels when they are written.
///
/// A cut-out draw keeps a texel whose alpha reaches one half, read without filtering from the nearest mip level. A
/// tile's area is the box of every texel that keeps at any of its mip levels down to one texel a tile (the levels
/// whose texels lie each within one tile), with a texel more on every side against the rasteriser's rounding.
class VoxelTileOpaqueAreas final {
public:
    /// A box in atlas coordinates.
    struct Area {
        double uMin = 0;
        double vMin = 0;
        double uMax = 0;
        double vMax = 0;
    };

    /// Measures every tile of `atlas`, cut into square tiles of `tileSize` texels; a size that does not cut the
    /// atlas into whole tiles of a power of two measures nothing.
    static void Measure(const Bitmap& atlas, int32_t tileSize);
    /// Measures `atlas` as `Measure` does once its pixels are all written (at once when they are). A question asked
    /// before then has them written first, so that every answer comes from the measured atlas.
    static void MeasureWhenFilled(const Ref<Bitmap>& atlas, int32_t tileSize);
    /// Forgets the measurement, so that nothing is trimmed.
    static void Forget();
    /// The area of the tile under the atlas rectangle, clipped to the rectangle; none when the atlas was not
    /// measured, the rectangle does not lie within one tile, or the tile shows nothing.
    static std::optional<Area> AreaWithin(const Area& rectangle);
    /// Whether a cut-out draw of the tile under the atlas rectangle may cut out any of its texels at any of its mip
    /// levels; so it may when the atlas was not measured or the rectangle does not lie within one tile.
    static bool CutsOutWithin(const Area& rectangle);
    /// Changes whenever what the measurement answers changes (another atlas, or `Forget`), so that what was asked of
    /// one atlas can tell that it is stale.
    static uint32_t revision();
};

}  // namespace tl
