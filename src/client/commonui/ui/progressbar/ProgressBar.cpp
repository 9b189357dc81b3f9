/*
 * Draws the bar by scaling one image and cutting its texture coordinates by the same ratio, which
 * keeps the visible part undistorted.
 */
#include "client/commonui/ui/progressbar/ProgressBar.h"

#include "plovettecustom/display/Image.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

ProgressBar::ProgressBar(const Ref<Texture>& texture) : mImage(New<Image>(texture)) {
    addChild(mImage);
}

void ProgressBar::UpdateView() {
    const double ratio = pCurrentRatioValue;
    if (horizontal()) {
        mImage->setScaleX(ratio);
        // At 0.25 the image is a quarter as wide and shows the left quarter of the texture.
        mImage->setTextCoordsToAll(0, 0, ratio, 1);
    } else {
        // The top part of the texture shows and grows downwards.
        mImage->setScaleY(ratio);
        mImage->setTextCoordsToAll(0, 0, 1, ratio);
    }
}

void ProgressBar::setColor(uint32_t value) {
    mImage->setColor(value);
    // Keeps the base's colour fields in step with the image's tint.
    BaseProgressBar::setColor(value);
}

void ProgressBar::setVertexColorValues(const uint32_t (&colors)[4]) {
    mImage->setVertexColorValues(colors);
}

void ProgressBar::Dispose() {
    if (mDisposed) {
        return;
    }
    // Done before the base call, which sets `mDisposed`.
    mImage->removeFromParent(true);
    BaseProgressBar::Dispose();
}

}  // namespace tl
