/*
 * Fills, clears, recreates and releases one GPU texture. The uploads and clear mark it as filled,
 * and createBase takes the mark away, since a new texture has to be filled again. The corner size
 * carries over between calls of uploadBitmapData and lets a repeated smaller picture skip the
 * full-size copy. Clearing and recreating need a current context and throw without one.
 */
#include "plovettecustom/textures/ConcreteTexture.h"

#include <algorithm>

#include "base/DecodeError.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/AtfPixels.h"
#include "plovettecustom/textures/ITextureListener.h"

namespace tl {

// A scale of zero or less becomes 1, because width() and height() divide by it.
ConcreteTexture::ConcreteTexture(const Ref<GpuTexture>& base, std::string_view format, int32_t width, int32_t height,
                                 bool mipMapping, bool premultipliedAlpha, bool optimizedForRenderTexture, double scale,
                                 bool repeat)
    : mWidth(width), mHeight(height), mScale(scale <= 0 ? 1.0 : scale),
      mOptimizedForRenderTexture(optimizedForRenderTexture) {
    mBaseTexture = base;
    textureFormat = format;
    hasMipMapping = mipMapping;
    preMultipliedAlpha = premultipliedAlpha;
    isRepeat = repeat;
}

void ConcreteTexture::uploadBitmapData(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& listener) {
    mListener = listener;
    if (bitmap && mBaseTexture) {
        const bool sameCorner = bitmap->width() == mCornerWidth && bitmap->height() == mCornerHeight;
        if (bitmap->width() == mWidth && bitmap->height() == mHeight) {
            mBaseTexture->uploadFromBitmap(*bitmap);
            mCornerWidth = 0;
            mCornerHeight = 0;
        } else if (sameCorner) {
            // A picture of the size last put into a power-of-two texture's corner goes there again: the clear border
            // around it stays, and nothing is allocated each time, as a video's frames need.
            mBaseTexture->uploadFromBitmapAtCorner(*bitmap);
        } else {
            Bitmap sized(mWidth, mHeight, true, 0);
            sized.copyPixels(*bitmap, bitmap->rect(), 0, 0);
            mBaseTexture->uploadFromBitmap(sized);
            // Remembered only when the whole picture fits: a 300 x 100 picture on a 256 x 256
            // texture leaves 0, so the next one of that size takes this path again.
            const bool fitsInside = bitmap->width() <= mWidth && bitmap->height() <= mHeight;
            mCornerWidth = fitsInside ? bitmap->width() : 0;
            mCornerHeight = fitsInside ? bitmap->height() : 0;
        }
        if (hasMipMapping && !mBaseTexture->isRectangle()) {
            mBaseTexture->generateMipmaps();
        }
    }
    mDataUploaded = true;
    if (mListener) {
        // The upload mark is already set, so the listener sees isUploaded() as true. The local
        // reference keeps the listener alive if it causes mListener to be replaced or dropped
        // while it is being told, as dispose() or another upload does.
        Ref<ITextureListener> told = mListener;
        told->onTextureReady(Ref<ConcreteTexture>(this));
    }
}

void ConcreteTexture::uploadAtfData(const Bytes& data, size_t offset) {
    if (mBaseTexture && mBaseTexture->isRectangle()) {
        throw ProgramError("This texture type does not support ATF data");
    }
    if (offset > data.size()) {
        throw DecodeError("Invalid ATF data");
    }
    // AtfData reads from byte 0 and keeps a reference, so the tail is copied into a local that
    // lives as long as the header.
    const Bytes atf(data.begin() + static_cast<ptrdiff_t>(offset), data.end());
    const AtfData header(atf);
    if (header.width() != mWidth || header.height() != mHeight) {
        throw DecodeError("Invalid ATF data: its size differs from the texture's");
    }
    // The GPU layer takes plain pixels only: the levels are decoded here, and a texture with mip maps whose data
    // carries fewer than all its levels makes the rest from the largest.
    const std::vector<AtfLevel> levels = DecodeAtfLevels(header);
    if (mBaseTexture && !levels.empty()) {
        const bool everyLevel = levels.size() == static_cast<size_t>(AtfData::MipLevelCount(mWidth, mHeight));
        // An 8 x 8 texture with mip maps needs 4 levels: data with all 4 sends them all, data with
        // 2 sends only the first.
        const size_t uploaded = hasMipMapping && everyLevel ? levels.size() : 1;
        for (size_t index = 0; index < uploaded; ++index) {
            mBaseTexture->uploadPixels(levels[index].rgba, PixelLayout::Rgba, static_cast<int32_t>(index));
        }
        if (hasMipMapping && !everyLevel) {
            mBaseTexture->generateMipmaps();
        }
    }
    mDataUploaded = mDataUploaded || !levels.empty();
}

void ConcreteTexture::clear(uint32_t colorValue, double alpha) {
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    uint32_t red = (colorValue >> 16) & 0xFF;
    uint32_t green = (colorValue >> 8) & 0xFF;
    uint32_t blue = colorValue & 0xFF;
    // Premultiplied textures hold colours already scaled by alpha: 0xFF at 0.5 is stored as 127.
    // At alpha 1 there is nothing to scale.
    if (preMultipliedAlpha && alpha < 1) {
        red = static_cast<uint32_t>(red * alpha);
        green = static_cast<uint32_t>(green * alpha);
        blue = static_cast<uint32_t>(blue * alpha);
    }
    if (mBaseTexture && mBaseTexture->isValid()) {
        context->setRenderToTexture(mBaseTexture, false);
        RenderSupport::clear((red << 16) | (green << 8) | blue, alpha);
        context->setRenderToBackBuffer();
    }
    mDataUploaded = true;
    // The fill covers the former clear border, so the next smaller picture must bring its own
    // again.
    mCornerWidth = 0;
    mCornerHeight = 0;
}

void ConcreteTexture::createBase() {
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    // The kind is read from the old texture before that is replaced; with no old one,
    // createTexture is used.
    const bool rectangle = mBaseTexture && mBaseTexture->isRectangle();
    mBaseTexture =
        rectangle ? context->createRectangleTexture(mWidth, mHeight) : context->createTexture(mWidth, mHeight);
    mDataUploaded = false;
    mCornerWidth = 0;
    mCornerHeight = 0;
}

void ConcreteTexture::dispose() {
    if (mDisposed) {
        return;
    }
    // The GPU texture goes before the base class cleans up, and the null left behind is what the
    // uploads and clear test for.
    if (mBaseTexture) {
        mBaseTexture->dispose();
        mBaseTexture = nullptr;
    }
    mListener = nullptr;
    setRestoreType(RESTORE_TYPE_NONE);
    Texture::dispose();
}

}  // namespace tl
