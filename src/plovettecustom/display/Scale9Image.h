#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "plovettecustom/display/ITextureable.h"
#include "plovettecustom/display/QuadBatch.h"

namespace tl {

/// The nine regions cut from one source texture along one grid, shared by every nine-slice image that shows that
/// texture with that grid.
struct Scale9TextureCache {
    /// The texture the regions were cut from; the entry is cut again once another texture takes its place.
    Weak<Texture> texture;
    Ref<Texture> tl;
    Ref<Texture> tc;
    Ref<Texture> tr;
    Ref<Texture> cl;
    Ref<Texture> cc;
    Ref<Texture> cr;
    Ref<Texture> bl;
    Ref<Texture> bc;
    Ref<Texture> br;
};

/// One texture drawn at any size: a batch of nine quads cut along a grid, whose corners keep their size while the
/// edges and the centre stretch. Panels, bars and button backgrounds are one batchable piece of vertex data each.
class Scale9Image : public QuadBatch, public ITextureable {
public:
    static constexpr int32_t INDEX_TL = 0;
    static constexpr int32_t INDEX_TC = 1;
    static constexpr int32_t INDEX_TR = 2;
    static constexpr int32_t INDEX_CL = 3;
    static constexpr int32_t INDEX_CC = 4;
    static constexpr int32_t INDEX_CR = 5;
    static constexpr int32_t INDEX_BL = 6;
    static constexpr int32_t INDEX_BC = 7;
    static constexpr int32_t INDEX_BR = 8;
    static constexpr int32_t NUM_REGIONS = 9;

    /// A null texture stands for the shared empty one. The grid is shared, not copied: later changes to it reach
    /// the image at its next placement.
    Scale9Image(const Ref<Texture>& texture, std::shared_ptr<Rectangle> grid);
    void OnConstructed() override;

    const Ref<Texture>& texture() const override { return pTexture; }
    /// Cuts the regions (once per texture and grid) and points the quads at them.
    void setTexture(const Ref<Texture>& texture) override;

    /// The requested size, -1 until known.
    double width() override { return mWidth; }
    void setWidth(double value) override;
    double height() override { return mHeight; }
    void setHeight(double value) override;
    bool scaleIfSmaller() const { return mScaleIfSmaller; }
    void setScaleIfSmaller(bool value) { mScaleIfSmaller = value; }
    void setRightQuadsVisible(bool value);

    uint32_t color() const override;
    void setColor(uint32_t value) override;
    /// Every vertex takes the alpha; the node's own alpha stays as it is.
    void setAlpha(double value) override;
    void setVertexAlphaValues(const double (&alphas)[4]) override;
    /// The corner colours are kept and spread over the grid again at every placement: a size or a picture that
    /// comes after them moves the grid lines.
    void setVertexColorValues(const uint32_t (&colors)[4]) override;

    const std::shared_ptr<Rectangle>& activeGrid() const { return mGrid; }
    const Scale9TextureCache* cachedTexture() const { return mCachedTexture.get(); }
    void dispose() override;

    /// The shared cut regions, by texture name and grid.
    static std::map<std::string, std::shared_ptr<Scale9TextureCache>, std::less<>>& textureCache();

private:
    /// The three columns or rows of a placement: where each starts and how long it is. A collapsed axis is shorter
    /// than its two borders, so that its middle has no room.
    struct Axis {
        double start[3];
        double size[3];
        bool collapsed;
    };
    /// Column and row edges of the last placement: the corners of the nine quads.
    struct Layout {
        Axis columns;
        Axis rows;
    };

    /// One axis of a placement `local` long, of a texture whose stretched middle is `gridSize` from `gridStart`.
    static Axis LayoutAxis(double local, double gridStart, double gridSize, double textureSize, bool scaleIfSmaller);
    void placeImages();
    /// Spreads the corner colours given last over the grid lines of the current placement.
    void spreadCornerColors();
    Layout computeLayout() const;
    /// Where the inner grid lines stand across the placement, as fractions of its width and height.
    void gridLineFractions(double (&px)[2], double (&py)[2]) const;
    void applyTexCoords();
    const Ref<Texture>& regionFor(int32_t index) const;

    std::shared_ptr<Rectangle> mGrid;
    double mTextureWidth = 0;
    double mTextureHeight = 0;
    double mWidth = -1;
    double mHeight = -1;
    bool mScaleIfSmaller = true;
    std::shared_ptr<Scale9TextureCache> mCachedTexture;
    Ref<Texture> mInitialTexture;
    std::optional<std::array<uint32_t, 4>> mCornerColors;  // none once one colour covers the image
};

}  // namespace tl
