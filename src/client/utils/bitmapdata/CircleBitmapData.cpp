/*
 * Draws an outlined circle into one bitmap that is kept between calls, so each draw first clears
 * the square to transparent, and a caller must copy the result before drawing the next colour.
 */
#include "client/utils/bitmapdata/CircleBitmapData.h"

#include "platform/image/BitmapCanvas.h"

namespace tl {

namespace {
constexpr uint32_t DOT_OPAQUE = 0xFF000000;
constexpr uint32_t DOT_OUTLINE = 0xFF000000;
}  // namespace

CircleBitmapData::CircleBitmapData(int32_t diameter)
    : mRadius(diameter / 2), mBitmap(New<Bitmap>(diameter, diameter, true, 0)) {}

void CircleBitmapData::DrawWithColor(uint32_t color) {
    mBitmap->fillRect(mBitmap->rect(), 0);
    BitmapCanvas canvas(*mBitmap);
    canvas.fillCircle(mRadius, mRadius, mRadius, DOT_OPAQUE | (color & 0xFFFFFF));
    canvas.strokeCircle(mRadius, mRadius, mRadius, OUTLINE_WIDTH, DOT_OUTLINE);
}

}  // namespace tl
