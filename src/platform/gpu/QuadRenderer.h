#pragma once

#include <array>

#include "platform/gpu/GpuContext.h"

namespace tl {

/// Draws single rectangles in pixels of the current render target (y down): a texture, faded by an alpha, or a
/// solid colour, blended over what is there as premultiplied colour. For layers that draw little (the overlay,
/// tests); the 2D display list batches its own quads.
///
/// It makes its GPU objects again when its context is restored.
class QuadRenderer final : public IGpuContextListener {
public:
    explicit QuadRenderer(const Ref<GpuContext>& context);
    void OnConstructed() override;

    /// Draws the whole texture stretched over the rectangle; a lost or disposed texture draws nothing.
    void drawTexture(const Ref<GpuTexture>& texture, double x, double y, double width, double height, double alpha = 1,
                     TextureSampling sampling = {});
    /// Draws the pixels of a part of the texture with its top-left texel at (x, y) of the target, a texel a pixel;
    /// nothing for an empty part.
    void drawTexturePart(const Ref<GpuTexture>& texture, const GpuRect& part, int32_t x, int32_t y,
                         TextureSampling sampling = {});
    /// Fills the rectangle with a colour, components 0 to 1, not premultiplied.
    void fillRect(double x, double y, double width, double height, float red, float green, float blue, float alpha = 1);

    void onGpuContextRestored(const Ref<GpuContext>& context) override;
    /// Gives back its GPU objects and stops listening to the context; idempotent.
    void dispose();

private:
    void build();
    /// The texture's coordinates that a quad shows: left, top, right, bottom.
    using TextureArea = std::array<float, 4>;
    static constexpr TextureArea WHOLE_TEXTURE = {0, 0, 1, 1};

    void drawQuad(const Ref<GpuProgram>& program, double x, double y, double width, double height, const float color[4],
                  const TextureArea& shown = WHOLE_TEXTURE);

    Weak<GpuContext> mContext;
    Ref<GpuProgram> mTextured;
    Ref<GpuProgram> mSolid;
    Ref<GpuVertexBuffer> mVertices;
    Ref<GpuIndexBuffer> mIndices;
};

}  // namespace tl
