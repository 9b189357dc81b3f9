#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class Bitmap;
class GpuContext;
class GpuTexture;
class ParticleSpriteAreas;

/// A texture of the 3D scene, with its CPU bitmap while it has one and its copy on the GPU.
///
/// The GPU copy is made at the first draw and again after a context loss, from the bitmap; a texture whose bitmap
/// was freed cannot be made again and draws as missing until it is given one. A render target has no bitmap: it is
/// drawn into.
class Texture3D : public virtual Object {
public:
    /// A texture of a bitmap (premultiplied, as all bitmaps are).
    explicit Texture3D(const Ref<Bitmap>& bitmap, std::string_view name = {});
    /// A texture to render into, of a size in pixels, keeping `channels` of what is drawn into it; one sampled with
    /// mip levels or repeated keeps all four.
    static Ref<Texture3D> CreateRenderTarget(int32_t width, int32_t height, std::string_view name = {},
                                             TextureChannels channels = TextureChannels::Rgba);

    std::string name;
    TextureSampling sampling;
    /// Whether the bitmap stays once the GPU holds the pixels, to make the GPU copy again after a context loss.
    /// Textures whose owners read their files again after a loss let it go, and hold their pixels once.
    bool keepsBitmap = true;

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    bool hasBitmap() const;
    const Ref<Bitmap>& bitmap() const { return mBitmap; }
    /// Replaces the pixels; the GPU copy follows at the next draw.
    void setBitmap(const Ref<Bitmap>& bitmap);
    /// Replaces the pixels with `rows` rows of `bitmap` from `firstRow` on: the texture is as wide as the bitmap and
    /// `rows` tall, its rows past the bitmap's last transparent. Several textures may show rows of one bitmap. Its mip
    /// levels are those of `rowsInPicture` rows from `firstRow` on, those past `rows` transparent: a level at which
    /// its own rows are one texel tall or less holds the first row of that taller picture's level.
    void setBitmapRows(const Ref<Bitmap>& bitmap, int32_t firstRow, int32_t rows, int32_t rowsInPicture);
    /// Frees the CPU bitmap.
    void disposeBitmap();
    /// Where the picture shows as a particle's sprite, measured from the bitmap at the first request and kept until
    /// the pixels are replaced, so that it outlives the bitmap; null when it was never measured and there are no
    /// pixels to measure.
    const std::shared_ptr<const ParticleSpriteAreas>& spriteAreas();

    /// The GPU copy, made when missing or lost; null when it cannot be made.
    Ref<GpuTexture> upload(const Ref<GpuContext>& context);
    bool isUploaded() const;
    /// Releases the GPU copy.
    void releaseGpu();

    /// An empty texture, for subclasses and render targets.
    Texture3D() = default;

protected:
    Ref<Bitmap> mBitmap;
    Ref<GpuTexture> mTexture;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mRenderTarget = false;
    TextureChannels mChannels = TextureChannels::Rgba;
    bool mStale = true;

private:
    void noteUploadedTo(const Ref<GpuContext>& context);
    /// Writes the rows of the bitmap that the texture shows into its GPU copy's first level.
    void uploadShownRows();
    /// Writes the mip levels below the one at which the texture's rows are one texel tall as those of its taller
    /// picture, whose rows past the texture's are transparent: from a small texture of that level's rows.
    void writeLevelsOfTallerPicture(const Ref<GpuContext>& context);

    // The bitmap's first row that the texture shows, whether it shows rows of it rather than all of it, and the
    // rows of the picture whose mip levels it holds.
    int32_t mFirstRow = 0;
    bool mShowsRows = false;
    int32_t mRowsInPicture = 0;
    std::shared_ptr<const ParticleSpriteAreas> mSpriteAreas;
    // The context and its life in which the GPU copy was last found uploaded, so that each draw in that life asks
    // the copy nothing; compared, never followed (context lives are unique to a run).
    const GpuContext* mUploadedTo = nullptr;
    uint32_t mUploadedGeneration = 0;
    friend class Scene3D;
    /// Set once the scene keeps it in its list of GPU objects.
    bool mSceneListed = false;
};

}  // namespace tl
