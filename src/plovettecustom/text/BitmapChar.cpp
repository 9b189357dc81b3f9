/*
 * Holds the metrics of one glyph, taking its size from the texture, and makes images of it on
 * request.
 */
#include "plovettecustom/text/BitmapChar.h"

#include "plovettecustom/display/Image.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

BitmapChar::BitmapChar(int32_t charId, const Ref<Texture>& texture, double xOffset, double yOffset, double xAdvance)
    : mCharId(charId), mTexture(texture), mXOffset(xOffset), mYOffset(yOffset), mXAdvance(xAdvance) {}

double BitmapChar::width() const {
    return mTexture->width();
}

double BitmapChar::height() const {
    return mTexture->height();
}

double BitmapChar::getKerning(int32_t previousCharId) const {
    // A lookup with find adds no entry for a missing pair, as the subscript operator would.
    const auto found = mKernings.find(previousCharId);
    return found == mKernings.end() ? 0 : found->second;
}

Ref<Image> BitmapChar::createImage() const {
    return New<Image>(mTexture);
}

}  // namespace tl
