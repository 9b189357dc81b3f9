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
        mMinWidth = 2 * grid->x + grid->width;
    }
}

void ProgressBar9Slice::setRatio(double value) {
    const double clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (clamped == mRatio) {
        return;
    }
    mRatio = clamped;
    UpdateView();
}

void ProgressBar9Slice::setIsRound(bool value) {
    mIsRound = value;
    UpdateView();
}

void ProgressBar9Slice::UpdateView() {
    if (!mImage) {
        return;
    }
    mImage->setWidth(std::max(mMaxWidth * mRatio, mMinWidth));
    mImage->setHeight(mMaxHeight);
    if (mIsRound) {
        mImage->setRightQuadsVisible(mRatio == 1);
    }
    mImage->setVisible(mRatio > 0);
}

void ProgressBar9Slice::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    if (Ref<Scale9Image> image = std::exchange(mImage, nullptr)) {
        image->removeFromParent(true);
    }
    removeFromParent();
    dispose();
}

}  // namespace tl
