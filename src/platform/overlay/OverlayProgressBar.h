#pragma once

#include "platform/overlay/Overlay.h"

namespace tl {

/// A rounded bar that fills from the left with the progress, from 0 to 1.
class OverlayProgressBar final : public OverlayItem {
public:
    static constexpr Argb DEFAULT_TRACK = 0xC0132A47u;
    static constexpr Argb DEFAULT_FILL = 0xFF6BD84Au;

    /// Values outside 0..1 are clamped; NaN counts as 0.
    void setProgress(double progress);
    double progress() const { return mProgress; }
    void setColors(Argb track, Argb fill);

    void draw(BitmapCanvas& canvas) override;

private:
    double mProgress = 0;
    Argb mTrack = DEFAULT_TRACK;
    Argb mFill = DEFAULT_FILL;
};

}  // namespace tl
