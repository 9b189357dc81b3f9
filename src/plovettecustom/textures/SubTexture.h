#pragma once

#include <optional>

#include "plovettecustom/textures/Texture.h"

namespace tl {

/// A region of another texture, drawn from its parent's GPU texture; it may own its parent and dispose it.
class SubTexture : public Texture {
public:
    /// `region` in the parent's points (none: all of it); `frame` places the region inside a larger picture.
    SubTexture(const Ref<Texture>& parentTexture, std::optional<Rectangle> region = std::nullopt,
               bool ownsParent = false, std::optional<Rectangle> frame = std::nullopt);

    const Ref<Texture>& parent() const { return mParent; }
    const Rectangle& region() const { return mRegion; }
    bool ownsParent() const { return mOwnsParent; }
    /// Regions are never rotated.
    bool rotated() const { return false; }
    /// A fresh rectangle: the region as fractions of the parent, normalised.
    Rectangle clipping() const;

    void adjustVertexData(VertexData& vertexData, int32_t vertexID, int32_t count) override;
    void adjustTexCoords(double* texCoords, int32_t stride, int32_t count) override;
    void dispose() override;
    std::optional<Rectangle> frame() const override { return mFrame; }
    double width() const override { return mRegion.width; }
    double height() const override { return mRegion.height; }
    int32_t nativeWidth() const override { return static_cast<int32_t>(mRegion.width * scale()); }
    int32_t nativeHeight() const override { return static_cast<int32_t>(mRegion.height * scale()); }
    double scale() const override { return mParent->scale(); }
    const Ref<GpuTexture>& baseTexture() const override { return mParent->baseTexture(); }
    ConcreteTexture* rootTexture() override { return mParent->rootTexture(); }

private:
    Ref<Texture> mParent;
    Rectangle mRegion;
    bool mOwnsParent;
    std::optional<Rectangle> mFrame;
};

}  // namespace tl
