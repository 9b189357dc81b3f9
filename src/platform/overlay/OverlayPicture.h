#pragma once

#include "platform/overlay/Overlay.h"

namespace tl {

/// A bitmap on the overlay, stretched over the item's rectangle (its own size when the item has none).
class OverlayPicture final : public OverlayItem {
public:
    explicit OverlayPicture(Ref<Bitmap> bitmap = nullptr);

    void setBitmap(Ref<Bitmap> bitmap);
    const Ref<Bitmap>& bitmap() const { return mBitmap; }
    void setAlpha(double alpha);
    void setSmoothing(bool smoothing);

    void draw(BitmapCanvas& canvas) override;

private:
    Ref<Bitmap> mBitmap;
    double mAlpha = 1;
    bool mSmoothing = true;
};

}  // namespace tl
