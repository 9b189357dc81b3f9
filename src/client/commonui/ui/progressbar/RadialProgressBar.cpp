/*
 * Builds a ring from equal segments and fills it in one of two ways. `setRatio` sets all segments
 * directly, while `Start` and repeated `Update` calls fill them in order, with `mCurrent` marking
 * the one in progress. Both ways work on the same segments.
 */
#include "client/commonui/ui/progressbar/RadialProgressBar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "client/commonui/ui/progressbar/RadialBarSegment.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

RadialProgressBar::RadialProgressBar(const Ref<Texture>& texture, int32_t divisions, double innerRadius,
                                     double outerRadius) {
    const int32_t count = std::max(1, divisions);
    // The angles start at pi, where the sine is 0 and the cosine -1, which is the top as y grows
    // downwards. The negative step then runs clockwise: with four divisions the first segment ends
    // at pi / 2, on the right.
    const double step = -2 * std::numbers::pi / count;
    const auto at = [](double radius, double angle) {
        return Point{radius * std::sin(angle), radius * std::cos(angle)};
    };
    for (int32_t k = 1; k <= count; ++k) {
        const double a0 = std::numbers::pi + (k - 1) * step;
        const double a1 = std::numbers::pi + k * step;
        auto segment = New<RadialBarSegment>(at(innerRadius, a0), at(innerRadius, a1), at(outerRadius, a0),
                                             at(outerRadius, a1), texture);
        addChild(segment->pSegment());
        mSegments.push_back(segment);
    }
}

void RadialProgressBar::setRatio(double value) {
    // `mRatio` starts at -1, so a first call with 0 still goes through.
    if (value == mRatio) {
        return;
    }
    mRatio = value;
    const auto count = static_cast<double>(mSegments.size());
    // With 16 segments a ratio of 0.4 gives 6.4: six whole segments and the seventh filled to 0.4.
    const double filled = std::isnan(value) ? 0 : std::clamp(count * value, 0.0, count);
    const auto whole = static_cast<size_t>(ToInt32(filled));
    const double part = filled - static_cast<double>(whole);
    for (size_t index = 0; index < mSegments.size(); ++index) {
        // Clears the old fill, state and start time before the new picture is set.
        mSegments[index]->Reset();
        if (index < whole) {
            mSegments[index]->Complete();
        }
    }
    // At a ratio of 1 `whole` equals the segment count, and no segment is left for the remainder.
    if (whole < mSegments.size()) {
        mSegments[whole]->SetProgress(part);
    }
}

void RadialProgressBar::setColor(uint32_t color) {
    for (const Ref<RadialBarSegment>& segment : mSegments) {
        segment->setColor(color);
    }
}

void RadialProgressBar::Start() {
    mState = STATE_UPDATING;
}

void RadialProgressBar::Update(double time) {
    if (mState != STATE_UPDATING || mDisposed || mCurrent >= mSegments.size()) {
        return;
    }
    const Ref<RadialBarSegment>& segment = mSegments[mCurrent];
    segment->Update(time);
    if (segment->state() != RadialBarSegment::STATE_COMPLETE) {
        return;
    }
    // At most one segment completes in a call. The next one takes its start time from the
    // following `Update`, so time left over is not carried on.
    ++mCurrent;
    if (mCurrent < mSegments.size()) {
        mSegments[mCurrent]->Start();
    } else {
        mState = STATE_COMPLETE;
    }
}

void RadialProgressBar::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    removeFromParent();
    for (const Ref<RadialBarSegment>& segment : mSegments) {
        segment->Dispose();
    }
    mSegments.clear();
    dispose();
}

}  // namespace tl
