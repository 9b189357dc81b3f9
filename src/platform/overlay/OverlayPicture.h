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
    /// Whether the picture is drawn at whole pixels of its group (sharper, no sub-pixel blur).
    void setPixelSnapping(bool snapping);
    bool smoothing() const { return mSmoothing; }
    bool pixelSnapping() const { return mPixelSnapping; }
    double alpha() const { return mAlpha; }

    void draw(BitmapCanvas& canvas) override;
    Ref<OverlayItem> duplicate() const override;

private:
    Ref<Bitmap> mBitmap;
    double mAlpha = 1;
    bool mSmoothing = true;
    bool mPixelSnapping = false;
};

}  // namespace tl
