#pragma once

#include "plovettecustom/textures/Texture.h"

namespace tl {

/// The one kind of 2D texture that owns a GPU texture: it uploads bitmaps and ATF data, clears to a colour, makes a
/// new GPU texture after a loss and releases it when disposed.
class ConcreteTexture final : public Texture {
public:
    ConcreteTexture(const Ref<GpuTexture>& base, std::string_view format, int32_t width, int32_t height,
                    bool mipMapping, bool premultipliedAlpha, bool optimizedForRenderTexture = false, double scale = 1,
                    bool repeat = false);

    bool isUploaded() const { return mDataUploaded; }
    bool optimizedForRenderTexture() const { return mOptimizedForRenderTexture; }

    /// Uploads a bitmap, copied first into a transparent one of the texture's size when the sizes differ, and
    /// tells the listener before it returns.
    void uploadBitmapData(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& listener = nullptr);
    /// Uploads ATF data from the offset; power-of-two textures only.
    void uploadAtfData(const Bytes& data, size_t offset = 0);
    /// Fills the texture with 0xRRGGBB at an alpha of 0..1.
    void clear(uint32_t colorValue = 0, double alpha = 0);
    /// A new, empty GPU texture of the same kind and size on the current context.
    void createBase();
    void dispose() override;

    double width() const override { return mWidth / mScale; }
    double height() const override { return mHeight / mScale; }
    int32_t nativeWidth() const override { return mWidth; }
    int32_t nativeHeight() const override { return mHeight; }
    double scale() const override { return mScale; }
    ConcreteTexture* rootTexture() override { return this; }

private:
    int32_t mWidth;
    int32_t mHeight;
    double mScale;
    bool mOptimizedForRenderTexture;
    bool mDataUploaded = false;
    // The size of the smaller picture last uploaded into the corner, with the rest of the texture left clear; 0 when
    // the texture holds anything else.
    int32_t mCornerWidth = 0;
    int32_t mCornerHeight = 0;
    Ref<ITextureListener> mListener;
};

}  // namespace tl
