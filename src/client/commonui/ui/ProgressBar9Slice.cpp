/*
 * Stretches one nine-slice image along the bar's direction to match the current ratio and keeps
 * its other side at full size. The constructor adopts the image as a hidden child and takes the
 * smallest size from its grid; UpdateView does the sizing and showing from then on. With a null
 * image nothing is drawn.
 */
#include "client/commonui/ui/ProgressBar9Slice.h"

#include <algorithm>
#include <cmath>

#include "plovettecustom/display/Scale9Image.h"

namespace tl {

ProgressBar9Slice::ProgressBar9Slice(const Ref<Scale9Image>& image, int32_t maxWidth, int32_t maxHeight)
    : mImage(image), mMaxWidth(maxWidth), mMaxHeight(maxHeight) {
    if (!mImage) {
        return;
    }
    mImage->setVisible(false);
    mImage->setX(0);
    mImage->setY(0);
    addChild(mImage);
    if (const std::shared_ptr<Rectangle>& grid = mImage->activeGrid()) {
        // The margins are taken as equal on both sides: a grid at x 10 with a width of 4 gives 24.
        // Without a grid the minimum stays 0.
        mMinWidth = 2 * grid->x + grid->width;
        mMinHeight = 2 * grid->y + grid->height;
    }
}

void ProgressBar9Slice::UpdateView() {
    if (!mImage) {
        return;
    }
    const double ratio = pCurrentRatioValue;
    if (horizontal()) {
        // With a maximum of 200 and a minimum of 24, a ratio of 0.05 gives 10 and is raised to 24.
        mImage->setWidth(std::max(mMaxWidth * ratio, mMinWidth));
        mImage->setHeight(mMaxHeight);
    } else {
        mImage->setWidth(mMaxWidth);
        mImage->setHeight(std::max(mMaxHeight * ratio, mMinHeight));
    }
    mImage->setRightQuadsVisible(!mIsRound || ratio == 1);
    mImage->setVisible(ratio > 0);
}

void ProgressBar9Slice::setIsRound(bool value) {
    mIsRound = value;
    redraw();
}

void ProgressBar9Slice::setColor(uint32_t value) {
    if (mImage) {
        mImage->setColor(value);
    }
    BaseProgressBar::setColor(value);
}

void ProgressBar9Slice::setVertexColorValues(const uint32_t (&colors)[4]) {
    if (mImage) {
        mImage->setVertexColorValues(colors);
    }
}

void ProgressBar9Slice::setVertexAlphaValues(const double (&alphas)[4]) {
    if (mImage) {
        mImage->setVertexAlphaValues(alphas);
    }
}

void ProgressBar9Slice::Dispose() {
    if (mDisposed) {
        return;
    }
    // The member is emptied before the image is removed, so UpdateView returns at once from here
    // on.
    if (Ref<Scale9Image> image = std::exchange(mImage, nullptr)) {
        image->removeFromParent(true);
    }
    BaseProgressBar::Dispose();
}

}  // namespace tl
