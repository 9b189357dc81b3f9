#include "engine3d/Texture3D.h"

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
    return mBitmap && !mBitmap->disposed();
}

void Texture3D::setBitmap(const Ref<Bitmap>& bitmap) {
    mBitmap = bitmap;
    mWidth = bitmap ? bitmap->width() : 0;
    mHeight = bitmap ? bitmap->height() : 0;
    mStale = true;
    mSpriteAreas = nullptr;
}

void Texture3D::disposeBitmap() {
    if (mBitmap) {
        mBitmap->Dispose();
        mBitmap = nullptr;
    }
}

const std::shared_ptr<const ParticleSpriteAreas>& Texture3D::spriteAreas() {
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
        return mTexture && mTexture->isValid() ? mTexture : nullptr;
    }
    // A picture that is neither minified by mip levels nor repeated draws the same from a rectangle texture, which
    // holds no mip levels.
    const bool needsMipsOrRepeat =
        sampling.mip != TextureSampling::Mip::None || sampling.wrap == TextureSampling::Wrap::Repeat;
    const bool powerOfTwo = TexturePowerOfTwo(mWidth, mHeight) && needsMipsOrRepeat;
    if (!mTexture || !mTexture->isValid() || mTexture->width() != mWidth || mTexture->height() != mHeight) {
        mTexture = powerOfTwo ? context->createTexture(mWidth, mHeight)
                              : context->createRectangleTexture(mWidth, mHeight, mChannels);
        if (!mTexture) {
            return nullptr;
        }
    }
    if (!mRenderTarget) {
        mTexture->uploadFromBitmap(*mBitmap);
        if (powerOfTwo && sampling.mip != TextureSampling::Mip::None) {
            mTexture->generateMipmaps();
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
    mStale = true;
}

}  // namespace tl
