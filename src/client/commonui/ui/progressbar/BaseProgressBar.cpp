/*
 * Keeps a ratio and moves it to a new value, either at once or by linear steps in `Update`. Each
 * change goes through `redraw`, where the subclass draws first and the colour step follows.
 */
#include "client/commonui/ui/progressbar/BaseProgressBar.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace tl {

void BaseProgressBar::setRatio(double value) {
    // `std::clamp` would let NaN through, so it becomes 0 first.
    const double clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    // Stops a running animation even when the new target equals the ratio now shown and nothing
    // else happens.
    mAnimating = false;
    if (clamped == pCurrentRatioValue) {
        return;
    }
    if (mImmediate) {
        pCurrentRatioValue = clamped;
        redraw();
        return;
    }
    mAnimating = true;
    mFrom = pCurrentRatioValue;
    mTo = clamped;
    mElapsed = 0;
}

void BaseProgressBar::Update(double /*time*/, double deltaTime) {
    if (!mAnimating || mDisposed) {
        return;
    }
    mElapsed = std::min(ANIMATION_MS, mElapsed + deltaTime);
    // From 0.2 to 0.8, 250 ms in: 0.2 + 0.6 * 0.25 = 0.35.
    pCurrentRatioValue = mFrom + (mTo - mFrom) * (mElapsed / ANIMATION_MS);
    if (mElapsed >= ANIMATION_MS) {
        pCurrentRatioValue = mTo;
        mAnimating = false;
    }
    redraw();
}

void BaseProgressBar::Clean() {
    mAnimating = false;
    pCurrentRatioValue = 0;
    redraw();
}

void BaseProgressBar::redraw() {
    UpdateView();
    applyColorStep();
}

void BaseProgressBar::applyColorStep() {
    if (mColorRatios.empty()) {
        return;
    }
    const auto count = static_cast<int32_t>(mColorRatios.size());
    // With four colours a ratio of 0.5 gives index 2; a ratio of 1 gives 4, which the clamp brings
    // back to 3.
    const int32_t index = std::clamp(ToInt32(count * pCurrentRatioValue), 0, count - 1);
    setColor(mColorRatios[static_cast<size_t>(index)]);
}

void BaseProgressBar::setColor(uint32_t value) {
    pCurrentColor = value & 0xFFFFFF;
    pCurrentColorRed = (pCurrentColor >> 16) & 0xFF;
    pCurrentColorGreen = (pCurrentColor >> 8) & 0xFF;
    pCurrentColorBlue = pCurrentColor & 0xFF;
}

void BaseProgressBar::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    mAnimating = false;
    removeFromParent();
    dispose();
}

}  // namespace tl
