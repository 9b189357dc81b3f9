#pragma once

#include "platform/overlay/OverlayAnimation.h"

namespace tl {

/// A rounded bar that fills from the left: an animation of 101 frames whose frame N shows it N % full.
class OverlayProgressBar final : public OverlayAnimation {
public:
    static constexpr int32_t FULL_FRAME = 100;

    static constexpr Argb DEFAULT_TRACK = 0xC0132A47u;
    static constexpr Argb DEFAULT_FILL = 0xFF6BD84Au;

    OverlayProgressBar();

    /// Shows the frame nearest to the progress from 0 to 1; values outside are clamped, NaN counts as 0.
    void setProgress(double progress);
    double progress() const { return currentFrame() / static_cast<double>(FULL_FRAME); }
    void setColors(Argb track, Argb fill);

    Ref<OverlayItem> duplicate() const override;

protected:
    void drawFrame(BitmapCanvas& canvas) override;

private:
    Argb mTrack = DEFAULT_TRACK;
    Argb mFill = DEFAULT_FILL;
};

}  // namespace tl
