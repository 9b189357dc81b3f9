#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class GpuTexture;
class Texture3D;

/// The sky's clouds, drawn once into a texture that the dome reads with one look-up a pixel, instead of shading
/// ten octaves of noise for every pixel of sky in every frame.
///
/// The map holds the plane of the clouds as the dome sees it from its centre, in a square whose centre is straight
/// overhead; the clouds turn by turning the dome's look-up. Its GPU copy is drawn again whenever it is made anew:
/// on first use, after a lost context or after a scene released it.
class SkyCloudMap final : public virtual Object {
public:
    /// Texels along an edge: about three screen pixels a texel overhead and one towards the horizon at 1024 x 768.
    static constexpr int32_t SIZE = 1024;
    /// How far out the noise's plane reaches at the map's edge (just above the horizon, where the clouds have faded
    /// out), and how the map spreads its texels over it: a point of the plane at distance p lies p / (p + PLANE_SCALE)
    /// of the way out (see the clouds' shader).
    static constexpr float PLANE_REACH = 11.5F;
    static constexpr float PLANE_SCALE = 4.0F;

    explicit SkyCloudMap(float cover);

    const Ref<Texture3D>& texture() const { return mTexture; }
    /// The reach of the map's edge, p / (p + PLANE_SCALE) for p = PLANE_REACH.
    static constexpr float EdgeReach() { return PLANE_REACH / (PLANE_REACH + PLANE_SCALE); }

    /// Draws the clouds into the texture's GPU copy unless that copy holds them already; true when it holds them.
    /// Drawing changes the GPU state and ends on the back buffer: call it between frames. While the context draws
    /// into a texture the map is left for a later call.
    bool Bake(const Ref<GpuContext>& context);
    /// Gives back the texture's GPU copy; idempotent.
    void Dispose();

private:
    void Draw(GpuContext& context, const Ref<GpuTexture>& target) const;

    Ref<Texture3D> mTexture;
    Weak<GpuTexture> mBaked;
    float mCover;
};

}  // namespace tl
