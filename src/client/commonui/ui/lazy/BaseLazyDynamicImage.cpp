/*
 * Puts a spinner box in the place of a picture that is still loading. ShowSpinner makes or
 * re-measures the box through the virtual CreateLoadingDisplay and hangs it on the image's own
 * parent, so the box is a sibling of the image and not its child. HideSpinner takes it off again
 * but keeps it for the next load.
 */
#include "client/commonui/ui/lazy/BaseLazyDynamicImage.h"

#include <cmath>

#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

void BaseLazyDynamicImage::CreateLoadingDisplay() {
    const double left = std::isnan(x()) ? 0 : x();
    const double top = std::isnan(y()) ? 0 : y();
    double width = forceWidth();
    double height = forceHeight();
    if (fitOn()) {
        width = fitOn()->width;
        height = fitOn()->height;
    }
    if (mLoadingDisplay) {
        mLoadingDisplay->SetSizes(left, top, width, height);
        return;
    }
    mLoadingDisplay = New<ContentLoadingDisplay>(left, top, width, height);
    mLoadingDisplay->setVisible(false);
}

void BaseLazyDynamicImage::ShowSpinner() {
    // Without the resize flag an existing box keeps its earlier measure, even if the image has
    // moved or changed size since.
    if (pResizeSpinnerOnLoad || !mLoadingDisplay) {
        CreateLoadingDisplay();
    }
    mLoadingDisplay->setVisible(true);
    if (DisplayObjectContainer* owner = parent()) {
        owner->addChild(mLoadingDisplay);
    }
}

void BaseLazyDynamicImage::HideSpinner() {
    if (mLoadingDisplay) {
        mLoadingDisplay->setVisible(false);
        mLoadingDisplay->removeFromParent();
    }
}

void BaseLazyDynamicImage::Update(double time, double deltaTime) {
    if (mLoadingDisplay && mLoadingDisplay->visible()) {
        mLoadingDisplay->Update(time, deltaTime);
    }
}

void BaseLazyDynamicImage::Clean() {
    HideSpinner();
    DynamicImage::Clean();
}

void BaseLazyDynamicImage::OnDispose() {
    if (Ref<ContentLoadingDisplay> display = mLoadingDisplay) {
        // The field is emptied first, so nothing that runs during the box's disposal can reach it
        // through this image.
        mLoadingDisplay = nullptr;
        display->Dispose();
    }
}

}  // namespace tl
