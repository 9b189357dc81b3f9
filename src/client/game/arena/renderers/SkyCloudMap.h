#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class GpuIndexBuffer;
class GpuProgram;
class GpuTexture;
class GpuVertexBuffer;
class Texture3D;

/// The sky's clouds, drawn once into a texture that the dome reads with one look-up a pixel, instead of shading
/// ten octaves of noise for every pixel of sky in every frame.
///
/// The map holds the plane of the clouds as the dome sees it from its centre, in a square whose centre is straight
/// overhead; the clouds turn by turning the dome's look-up. Its GPU copy is drawn again whenever it is made anew:
/// on first use and after a lost context. It can be drawn a band at a time, a band a frame, so that no one frame
/// waits for the whole map's shading.
class SkyCloudMap final : public virtual Object {
public:
    /// Texels along an edge: about three screen pixels a texel overhead and one towards the horizon at 1024 x 768.
    static constexpr int32_t SIZE = 1024;
    /// How far out the noise's plane reaches at the map's edge (just above the horizon, where the clouds have faded
    /// out), and how the map spreads its texels over it: a point of the plane at distance p lies p / (p + PLANE_SCALE)
    /// of the way out (see the clouds' shader).
    static constexpr float PLANE_REACH = 11.5F;
    static constexpr float PLANE_SCALE = 4.0F;
    /// The bands of rows that the map is drawn in, one a call of `BakeBand`.
    static constexpr int32_t BANDS = 4;
    /// The name of its texture.
    static constexpr std::string_view TEXTURE_NAME = "sky_clouds";

    explicit SkyCloudMap(float cover);

    const Ref<Texture3D>& texture() const { return mTexture; }
    /// The reach of the map's edge, p / (p + PLANE_SCALE) for p = PLANE_REACH.
    static constexpr float EdgeReach() { return PLANE_REACH / (PLANE_REACH + PLANE_SCALE); }

    /// Draws the clouds into the texture's GPU copy unless that copy holds them already; true when it holds them.
    /// Drawing changes the GPU state and ends on the back buffer: call it between frames. While the context draws
    /// into a texture the map is left for a later call.
    bool Bake(const Ref<GpuContext>& context);
    /// Draws the next band of the clouds into the texture's GPU copy, as `Bake` draws them all; true once the copy
    /// holds them all.
    bool BakeBand(const Ref<GpuContext>& context);
    /// Gives back the texture's GPU copy; idempotent.
    void Dispose();

private:
    /// Draws up to `bands` more bands into the GPU copy; true once it holds them all.
    bool bakeBands(const Ref<GpuContext>& context, int32_t bands);
    /// Draws the rows of the bands from `firstBand` up to `endBand` in one draw.
    void Draw(GpuContext& context, const Ref<GpuTexture>& target, int32_t firstBand, int32_t endBand);
    /// Gives back the program and the quad that the drawing keeps while bands are left to draw.
    void dropDrawing();

    Ref<Texture3D> mTexture;
    /// The GPU copy whose bands are being drawn, and how many of them are.
    Weak<GpuTexture> mBaked;
    int32_t mBandsBaked = 0;
    Ref<GpuProgram> mProgram;
    Ref<GpuVertexBuffer> mCorners;
    Ref<GpuIndexBuffer> mIndices;
    float mCover;
};

}  // namespace tl
