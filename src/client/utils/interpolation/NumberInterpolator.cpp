/*
 * Moves a number linearly toward its latest target, with mElapsed as the clock of the glide.
 */
#include "client/utils/interpolation/NumberInterpolator.h"

#include <algorithm>

namespace tl {

void NumberInterpolator::Initialize(double value) {
    pCurrent = value;
    mStart = value;
    mTarget = value;
    mElapsed = GLIDE_TIME;
}

void NumberInterpolator::InterpolateTo(double value) {
    mStart = pCurrent;
    mTarget = value;
    mElapsed = 0;
}

void NumberInterpolator::Update(double, double deltaTime) {
    if (mElapsed >= GLIDE_TIME) {
        return;
    }
    // Negative frame times count as 0. Halfway, at 50 ms, a glide from 10 to 20 gives 15.
    mElapsed = std::min(GLIDE_TIME, mElapsed + std::max(0.0, deltaTime));
    pCurrent = mElapsed >= GLIDE_TIME ? mTarget : mStart + (mTarget - mStart) * (mElapsed / GLIDE_TIME);
}

}  // namespace tl
