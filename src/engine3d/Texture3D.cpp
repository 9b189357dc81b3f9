/*
 * Turns a bitmap, some rows of one, or an empty render target into a GPU texture when upload is
 * called. Setting a bitmap records its size and marks the texture stale; upload then picks the
 * kind of storage, writes the pixels and mip levels, and may drop the bitmap. Later uploads return
 * the same texture until it turns stale, its context is lost or the context's generation changes.
 */
#include "engine3d/Texture3D.h"

#include <algorithm>
#include <bit>

#include "engine3d/particles/ParticleSpriteAreas.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

bool TexturePowerOfTwo(int32_t width, int32_t height) {
    return width > 0 && height > 0 && std::has_single_bit(static_cast<uint32_t>(width)) &&
           std::has_single_bit(static_cast<uint32_t>(height));
}

}  // namespace

Texture3D::Texture3D(const Ref<Bitmap>& bitmap, std::string_view name) : name(name) {
    setBitmap(bitmap);
}

Ref<Texture3D> Texture3D::CreateRenderTarget(int32_t width, int32_t height, std::string_view name,
                                             TextureChannels channels) {
    auto texture = New<Texture3D>();
    texture->name = name;
    texture->mWidth = width;
    texture->mHeight = height;
    texture->mRenderTarget = true;
    texture->mChannels = channels;
    return texture;
}

bool Texture3D::hasBitmap() const {
    // The reference can outlive the pixels, as another holder may have disposed the bitmap.
    return mBitmap && !mBitmap->disposed();
}

void Texture3D::setBitmap(const Ref<Bitmap>& bitmap) {
    mBitmap = bitmap;
    mWidth = bitmap ? bitmap->width() : 0;
    mHeight = bitmap ? bitmap->height() : 0;
    mFirstRow = 0;
    mShowsRows = false;
    mRowsInPicture = 0;
    mStale = true;
    // The areas were measured on the earlier bitmap; spriteAreas measures the new one when asked.
    mSpriteAreas = nullptr;
}

void Texture3D::setBitmapRows(const Ref<Bitmap>& bitmap, int32_t firstRow, int32_t rows, int32_t rowsInPicture) {
    // Goes first, because setBitmap resets the row fields that are set below. The height becomes
    // the rows shown, which may reach past the bitmap's end.
    setBitmap(bitmap);
    mHeight = bitmap ? rows : 0;
    mFirstRow = firstRow;
    mShowsRows = true;
    mRowsInPicture = rowsInPicture;
}

// Below the level where the shown rows are one texel tall, the texture's own mip levels shrink in
// width alone, while a taller picture would go on blending with its other rows. This builds those
// levels in a small helper texture and copies them back. For 256 by 64 texels out of 200 rows,
// pictureRows is 256, oneRow is 6 and the helper is 4 by 4; its levels 1 and 2 become levels 7 and
// 8.
void Texture3D::writeLevelsOfTallerPicture(const Ref<GpuContext>& context) {
    const auto pictureRows = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(std::max(mRowsInPicture, 1))));
    if (!mShowsRows || pictureRows <= mHeight || !std::has_single_bit(static_cast<uint32_t>(mHeight))) {
        return;
    }
    // At the level where the texture's rows are one texel tall, the taller picture's are its row and clear ones.
    const int32_t oneRow = std::countr_zero(static_cast<uint32_t>(mHeight));
    const int32_t width = std::max(1, mWidth >> oneRow);
    const Ref<GpuTexture> taller = context->createTexture(width, pictureRows >> oneRow);
    if (!taller) {
        return;
    }
    // The other rows must be clear before the one real row is copied in, since the mip levels
    // blend them all.
    taller->uploadFromBitmap(*New<Bitmap>(taller->width(), taller->height(), true, 0));
    context->copyTextureLevel(*mTexture, oneRow, {0, 0, width, 1}, *taller, 0, 0, 0);
    taller->generateMipmaps();
    const int32_t levels = std::bit_width(static_cast<uint32_t>(std::max(mWidth, mHeight)));
    const int32_t tallerLevels = std::bit_width(static_cast<uint32_t>(std::max(taller->width(), taller->height())));
    for (int32_t level = oneRow + 1; level < levels && level - oneRow < tallerLevels; ++level) {
        context->copyTextureLevel(*taller, level - oneRow, {0, 0, std::max(1, mWidth >> level), 1}, *mTexture, level, 0,
                                  0);
    }
    taller->dispose();
}

void Texture3D::uploadShownRows() {
    if (!mShowsRows) {
        mTexture->uploadFromBitmap(*mBitmap);
        return;
    }
    // A bitmap of 100 rows shown from row 64 at a height of 64 has 36 rows present, and the other
    // 28 are cleared. A first row past the end gives 0, and all rows are cleared. The upper bound
    // is positive because upload has turned away empty sizes.
    const int32_t present = std::clamp(mBitmap->height() - mFirstRow, 0, mHeight);
    if (present > 0) {
        mTexture->uploadFromBitmapPart(*mBitmap, {0, mFirstRow, mWidth, present}, 0, 0);
    }
    // The rows past the bitmap are written clear, whatever the driver's new storage holds.
    if (present < mHeight) {
        const auto clear = New<Bitmap>(mWidth, mHeight - present, true, 0);
        mTexture->uploadFromBitmapPart(*clear, clear->rect(), 0, present);
    }
}

// Disposes the pixels for everyone holding the bitmap, whereas upload just drops its own
// reference. A texture already uploaded stays.
void Texture3D::disposeBitmap() {
    if (mBitmap) {
        mBitmap->Dispose();
        mBitmap = nullptr;
    }
}

const std::shared_ptr<const ParticleSpriteAreas>& Texture3D::spriteAreas() {
    // Measuring needs the pixels: if the first call comes after upload has dropped the bitmap, the
    // answer is null until another bitmap is set.
    if (!mSpriteAreas && hasBitmap()) {
        mSpriteAreas = ParticleSpriteAreas::Measure(*mBitmap);
    }
    return mSpriteAreas;
}

bool Texture3D::isUploaded() const {
    return mTexture && mTexture->isValid() && !mStale;
}

Ref<GpuTexture> Texture3D::upload(const Ref<GpuContext>& context) {
    if (context && !mStale && mTexture && mUploadedTo == context.get() &&
        mUploadedGeneration == context->generation() && !context->isLost()) {
        return mTexture;
    }
    if (isUploaded()) {
        noteUploadedTo(context);
        return mTexture;
    }
    if (!context || context->isLost() || mWidth <= 0 || mHeight <= 0) {
        return nullptr;
    }
    if (!mRenderTarget && !hasBitmap()) {
        // With no pixels to write, a valid older texture is still drawn. After a loss there is
        // none, and the result is null until a bitmap is set again.
        return mTexture && mTexture->isValid() ? mTexture : nullptr;
    }
    // A picture that is neither minified by mip levels nor repeated draws the same from a rectangle texture, which
    // holds no mip levels.
    const bool needsMipsOrRepeat =
        sampling.mip != TextureSampling::Mip::None || sampling.wrap == TextureSampling::Wrap::Repeat;
    // A 256 by 256 picture with mip levels gets a mipmapped texture; a 300 by 200 one gets a
    // rectangle texture whatever its sampling asks for.
    const bool powerOfTwo = TexturePowerOfTwo(mWidth, mHeight) && needsMipsOrRepeat;
    if (!mTexture || !mTexture->isValid() || mTexture->width() != mWidth || mTexture->height() != mHeight) {
        mTexture = powerOfTwo ? context->createTexture(mWidth, mHeight)
                              : context->createRectangleTexture(mWidth, mHeight, mChannels);
        if (!mTexture) {
            return nullptr;
        }
    }
    if (!mRenderTarget) {
        uploadShownRows();
        if (powerOfTwo && sampling.mip != TextureSampling::Mip::None) {
            mTexture->generateMipmaps();
            // Must follow generateMipmaps, as it reads the one-row level made there and overwrites
            // the smaller ones.
            writeLevelsOfTallerPicture(context);
        }
        if (!keepsBitmap) {
            mBitmap = nullptr;
        }
    }
    mStale = false;
    noteUploadedTo(context);
    return mTexture;
}

void Texture3D::noteUploadedTo(const Ref<GpuContext>& context) {
    mUploadedTo = context.get();
    mUploadedGeneration = context ? context->generation() : 0;
}

void Texture3D::releaseGpu() {
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    // Sends the next upload past its early returns. A render target then gets new storage, while a
    // picture needs its bitmap still at hand.
    mStale = true;
}

}  // namespace tl
