#include "platform/overlay/OverlayPicture.h"

#include "platform/image/BitmapCanvas.h"

namespace tl {

OverlayPicture::OverlayPicture(Ref<Bitmap> bitmap) : mBitmap(std::move(bitmap)) {}

void OverlayPicture::setBitmap(Ref<Bitmap> bitmap) {
    mBitmap = std::move(bitmap);
    changed();
}

void OverlayPicture::setAlpha(double alpha) {
    mAlpha = alpha;
    changed();
}

void OverlayPicture::setSmoothing(bool smoothing) {
    mSmoothing = smoothing;
    changed();
}

void OverlayPicture::draw(BitmapCanvas& canvas) {
    if (!mBitmap || mBitmap->disposed()) {
        return;
    }
    const double shownWidth = width() > 0 ? width() : mBitmap->width();
    const double shownHeight = height() > 0 ? height() : mBitmap->height();
    const BitmapTransform place = BitmapTransform::Scale(shownWidth / mBitmap->width(), shownHeight / mBitmap->height())
                                      .then(BitmapTransform::Translation(x(), y()));
    canvas.drawBitmap(*mBitmap, place, mSmoothing, mAlpha);
}

}  // namespace tl
