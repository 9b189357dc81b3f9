#include "client/managers/resources/types/SharedTexture.h"

#include <algorithm>
#include <bit>

#include "client/game/components/voxel/VoxelMaterial.h"
#include "engine3d/Texture3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/textures/ConcreteTexture.h"

namespace tl {

namespace {

/// A 3D texture of the picture's, sampled as tiles are.
Ref<Texture3D> TileTexture(const Ref<Bitmap>& bitmap, const std::string& name) {
    auto texture = New<Texture3D>(bitmap, name);
    texture->sampling.filter = TextureSampling::Filter::Nearest;
    texture->sampling.mip = TextureSampling::Mip::Nearest;
    texture->sampling.wrap = TextureSampling::Wrap::Clamp;
    // The block atlas is the largest picture of the game (9 MB of pixels): once on the GPU its pixels go, and after
    // a lost context its resource reads the file again. The others keep theirs: the voxel material takes the light
    // atlas's centre from its pixels, whether or not a flat cube has drawn it first.
    texture->keepsBitmap = name != VoxelMaterial::VOXEL_TEXTURE_NAME;
    return texture;
}

/// The 2D view of a 3D texture's GPU object; null while no GPU can make it.
Ref<Texture> ViewOf(const Ref<Texture3D>& texture) {
    Ref<GpuContext> context = Plovette::context();
    Ref<GpuTexture> gpu = context ? texture->upload(context) : nullptr;
    if (!gpu) {
        return nullptr;
    }
    return New<ConcreteTexture>(gpu, Texture::BGRA, texture->width(), texture->height(), false, false, false, 1, false);
}

}  // namespace

SharedTexture::SharedTexture(const Ref<Bitmap>& bitmap, const std::string& name)
    : mKorvaneTexture(TileTexture(bitmap, name)) {
    showRowsOf(bitmap);
}

void SharedTexture::showRowsOf(const Ref<Bitmap>& bitmap) {
    const int32_t width = bitmap ? bitmap->width() : 0;
    const int32_t height = bitmap ? bitmap->height() : 0;
    if (width <= 0 || height <= 0 || height >= width) {
        mKorvaneTexture->setBitmap(bitmap);
        mLowerRows = nullptr;
        mPlovetteLowerTexture = nullptr;
        mRowsInSquare = {};
        return;
    }
    // Up to half the square, one texture holds all the rows; past it, the upper half holds its rows.
    const auto halfSquare = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(width)) / 2);
    const auto upper =
        height <= halfSquare ? static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(height))) : halfSquare;
    const double square = width;
    mRowsInSquare.upperScale = square / upper;
    if (upper >= height) {
        // Nothing lies below the rows in the square: the mip levels are those of the whole square.
        mKorvaneTexture->setBitmapRows(bitmap, 0, upper, width);
        mLowerRows = nullptr;
        mPlovetteLowerTexture = nullptr;
        mRowsInSquare.lowerStart = RowsInSquare{}.lowerStart;
        mRowsInSquare.lowerScale = RowsInSquare{}.lowerScale;
        return;
    }
    mKorvaneTexture->setBitmapRows(bitmap, 0, upper, upper);
    const auto lower = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(height - upper)));
    if (!mLowerRows) {
        mLowerRows = TileTexture(bitmap, mKorvaneTexture->name);
    }
    // Below the picture's rows the square holds nothing: the lower texture's mip levels are those of all the rows
    // down to the square's last, as the square's own are.
    mLowerRows->setBitmapRows(bitmap, upper, lower, width - upper);
    mRowsInSquare.lowerStart = upper / square;
    mRowsInSquare.lowerScale = square / lower;
}

void SharedTexture::writeLevelsOfBoth(const Ref<GpuContext>& context) {
    if (!mLowerRows || !context || mKorvaneTexture->sampling.mip == TextureSampling::Mip::None) {
        return;
    }
    const Ref<GpuTexture> upper = mKorvaneTexture->upload(context);
    const Ref<GpuTexture> lower = mLowerRows->upload(context);
    if (!upper || !lower || upper->isRectangle() || lower->isRectangle() ||
        (upper == mLevelsWrittenUpper.lock() && lower == mLevelsWrittenLower.lock())) {
        return;
    }
    mLevelsWrittenUpper = upper;
    mLevelsWrittenLower = lower;
    // At the level where the upper half is one texel tall the square is two: the upper's row over the lower's.
    const int32_t halfLevel = std::countr_zero(static_cast<uint32_t>(upper->height()));
    const int32_t width = std::max(1, upper->width() >> halfLevel);
    const Ref<GpuTexture> square = context->createTexture(width, 2);
    if (!square) {
        return;
    }
    context->copyTextureLevel(*upper, halfLevel, {0, 0, width, 1}, *square, 0, 0, 0);
    context->copyTextureLevel(*lower, halfLevel, {0, 0, width, 1}, *square, 0, 0, 1);
    square->generateMipmaps();
    const int32_t squareLevels = std::bit_width(static_cast<uint32_t>(std::max(width, 2)));
    for (int32_t level = 1; level < squareLevels; ++level) {
        const GpuRect texels{0, 0, std::max(1, width >> level), 1};
        context->copyTextureLevel(*square, level, texels, *upper, halfLevel + level, 0, 0);
        context->copyTextureLevel(*square, level, texels, *lower, halfLevel + level, 0, 0);
    }
    square->dispose();
}

Ref<Texture> SharedTexture::plovetteTexture() {
    if (!mPlovetteTexture) {
        mPlovetteTexture = ViewOf(mKorvaneTexture);
    }
    return mPlovetteTexture;
}

Ref<Texture> SharedTexture::plovetteLowerTexture() {
    if (!mPlovetteLowerTexture && mLowerRows) {
        mPlovetteLowerTexture = ViewOf(mLowerRows);
    }
    return mPlovetteLowerTexture;
}

void SharedTexture::reloaded() {
    // The views' GPU objects went with the lost context; they are only forgotten, as the 3D textures make new ones
    // once they have their pixels again.
    mPlovetteTexture = nullptr;
    mPlovetteLowerTexture = nullptr;
}

bool SharedTexture::holdsPixels() const {
    return mKorvaneTexture->hasBitmap() && (!mLowerRows || mLowerRows->hasBitmap());
}

void SharedTexture::updateBitmapdata(const Ref<Bitmap>& bitmap) {
    Ref<Bitmap> previous = mKorvaneTexture->bitmap();
    showRowsOf(bitmap);
    if (previous && previous != bitmap) {
        previous->Dispose();
    }
}

}  // namespace tl
