/*
 * Shows the logo area and moves the logo up and down on a sine wave around its layout position,
 * timed by the time shown so far.
 */
#include "client/commonui/loading/LoadingScreenLogoDisplayer.h"

#include <cmath>
#include <numbers>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"

namespace tl {

LoadingScreenLogoDisplayer::LoadingScreenLogoDisplayer(const PlovetteJSONSprite& layout)
    : mContainer(layout.GetComponentByName<DisplayObject>("logo_container")),
      mLogo(layout.GetComponentByName<DisplayObject>("logo_image")) {
    if (mLogo) {
        // The home height must be read before Reset, which writes it back to the logo.
        mHomeY = mLogo->y();
    }
    Reset();
}

void LoadingScreenLogoDisplayer::Show() {
    if (mContainer) {
        mContainer->setVisible(true);
    }
}

void LoadingScreenLogoDisplayer::Update(double /*time*/, double deltaTime) {
    if (!mContainer || !mContainer->visible() || !mLogo) {
        return;
    }
    mShownFor += deltaTime;
    // After 600 ms, a quarter of the 2400 ms period, the sine is 1 and the offset 6; at 3000 ms
    // fmod gives 600 again.
    const double phase = 2 * std::numbers::pi * std::fmod(mShownFor, BOB_PERIOD) / BOB_PERIOD;
    mLogo->setY(mHomeY + std::sin(phase) * BOB_HEIGHT);
}

void LoadingScreenLogoDisplayer::Reset() {
    mShownFor = 0;
    if (mContainer) {
        mContainer->setVisible(false);
    }
    if (mLogo) {
        mLogo->setY(mHomeY);
    }
}

}  // namespace tl
