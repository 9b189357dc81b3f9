/*
 * Slides a panel's content between hidden and open: Toggle and Hide set the goal, Update moves the
 * shown share towards it by elapsed time, and place turns that share into position, alpha and
 * visibility.
 */
#include "client/commonui/ui/browser/ugc/HideablePanelDisplayer.h"

#include <algorithm>

#include "client/utils/easing/Easing.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

HideablePanelDisplayer::HideablePanelDisplayer(const Ref<DisplayObject>& content) : mContent(content) {
    if (mContent) {
        // The later positions are all counted from this x, so the content must stand at its open
        // place when it is handed in.
        mRestX = mContent->x();
    }
}

void HideablePanelDisplayer::Toggle() {
    mOpen = !mOpen;
    if (mOpen && mContent) {
        mContent->setVisible(true);
    }
}

void HideablePanelDisplayer::Hide(bool immediately) {
    mOpen = false;
    if (immediately) {
        mShown = 0;
        place();
    }
}

double HideablePanelDisplayer::PanelSize() const {
    return mContent ? mContent->width() : 0;
}

void HideablePanelDisplayer::Update(double /*time*/, double deltaTime) {
    const double target = mOpen ? 1 : 0;
    if (mShown == target) {
        return;
    }
    const double step = deltaTime / SLIDE_MS;
    mShown = mOpen ? std::min(1.0, mShown + step) : std::max(0.0, mShown - step);
    place();
}

void HideablePanelDisplayer::place() {
    if (!mContent) {
        return;
    }
    const double eased = EasingFunctionQuintic::Out(0, mShown, 0, 1, 1);
    // Fully hidden (eased 0), a panel 400 wide stands 400 * 0.25 = 100 left of mRestX.
    mContent->setX(mRestX - (1 - eased) * PanelSize() * 0.25);
    mContent->setAlpha(eased);
    mContent->setVisible(mShown > 0);
}

void HideablePanelDisplayer::Dispose() {
    mContent = nullptr;
}

}  // namespace tl
