/*
 * Shows progress as an animation stopped at a frame: setProgress turns a fraction into a frame
 * number, and drawFrame reads it back through progress(). The frame is the only record of the
 * progress, so it is kept in whole percents.
 */
#include "platform/overlay/OverlayProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/image/BitmapCanvas.h"

namespace tl {

namespace {

constexpr double BAR_INSET = 3;     // the track shows around the fill
constexpr double EDGE_SHADE = 0.7;  // the fill's lower edge is this much darker

// Scales the three colour channels and keeps the alpha. The cap stops a brightened channel from
// spilling into its neighbour: 240 * 1.15 is 276, stored as 255.
Argb BarShade(Argb color, double factor) {
    Argb result = color & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const auto channel = static_cast<uint32_t>(((color >> shift) & 0xFF) * factor);
        result |= std::min<uint32_t>(channel, 255) << shift;
    }
    return result;
}

}  // namespace

OverlayProgressBar::OverlayProgressBar() : OverlayAnimation(FULL_FRAME + 1) {}

void OverlayProgressBar::setProgress(double progress) {
    // NaN is tested first because clamp would let it through and lround has no defined result for
    // it. A progress of 0.256 goes to frame 26 and reads back as 0.26.
    const double clamped = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    gotoAndStop(static_cast<int32_t>(std::lround(clamped * FULL_FRAME)));
}

Ref<OverlayItem> OverlayProgressBar::duplicate() const {
    auto copy = New<OverlayProgressBar>();
    copyItemInto(*copy);
    copy->setColors(mTrack, mFill);
    copy->gotoAndStop(currentFrame());
    return copy;
}

void OverlayProgressBar::setColors(Argb track, Argb fill) {
    mTrack = track;
    mFill = fill;
    changed();
}

void OverlayProgressBar::drawFrame(BitmapCanvas& canvas) {
    const double radius = height() / 2;
    canvas.fillRoundedRect(x(), y(), width(), height(), radius, mTrack);
    const double innerWidth = width() - 2 * BAR_INSET;
    const double innerHeight = height() - 2 * BAR_INSET;
    const double filled = innerWidth * progress();
    if (filled <= 0 || innerHeight <= 0) {
        return;
    }
    // A fill narrower than its height would bend its rounded ends inside out; it is clipped from a full pill.
    const double pill = std::max(filled, innerHeight);
    // With an inner height of 20 and 10 filled, the pill is 20 wide and the clip shows its left
    // half. The clip must be popped again, or it would cut off whatever is drawn next.
    canvas.pushClip(x() + BAR_INSET, y() + BAR_INSET, filled, innerHeight);
    canvas.fillVerticalGradient(x() + BAR_INSET, y() + BAR_INSET, pill, innerHeight,
                                {{0, BarShade(mFill, 1.15)}, {0.6, mFill}, {1, BarShade(mFill, EDGE_SHADE)}},
                                innerHeight / 2);
    canvas.popClip();
}

}  // namespace tl
