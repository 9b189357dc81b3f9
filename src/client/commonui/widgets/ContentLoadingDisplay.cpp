/*
 * Shows a rotating image in the middle of a box, shrunk when the box is small. OnConstructed
 * creates the image and sizes it through SetSizes, which can be called again whenever the box
 * changes. Update advances the angle while the display is visible, and Dispose releases the image.
 */
#include "client/commonui/widgets/ContentLoadingDisplay.h"

#include <cmath>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {
namespace {}  // namespace

ContentLoadingDisplay::ContentLoadingDisplay(double x, double y, double width, double height)
    : mX(x), mY(y), mWidth(width), mHeight(height) {}

void ContentLoadingDisplay::OnConstructed() {
    Sprite::OnConstructed();
    // This must precede the pivot and SetSizes, which both use it: a screen scale of 1.5 gives a
    // size of 96 and a pivot of 48.
    mNaturalSize = NATURAL_SIZE * ApplicationStateHandler::ScreenMinScale();
    mSpinner = New<DynamicImage>();
    // The spinner turns about its centre, so its pivot sits in the middle of its natural size.
    mSpinner->setPivotX(mNaturalSize / 2);
    mSpinner->setPivotY(mNaturalSize / 2);
    SetSizes(mX, mY, mWidth, mHeight);
    mSpinner->Load(SPINNER_RESOURCE);
    addChild(mSpinner);
}

void ContentLoadingDisplay::SetSizes(double x, double y, double width, double height) {
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    // Clearing both first keeps the limits of an earlier box from surviving a call without a box
    // size.
    mForcedWidth = NO_SIZE;
    mForcedHeight = NO_SIZE;
    double left = std::floor(x);
    double top = std::floor(y);
    if (width != NO_SIZE && height != NO_SIZE) {
        // With a natural size of 64, a box width of 100 forces the width to 50, while 200 would
        // give 100, more than the natural size, so no width is forced.
        mForcedWidth = width / 2 > mNaturalSize ? NO_SIZE : width / 2;
        mForcedHeight = height / 4 > mNaturalSize ? NO_SIZE : height / 2;
        left += std::floor(width / 2);
        top += std::floor(height / 2);
    }
    setX(left);
    setY(top);
    applyForcedSizes();
}

void ContentLoadingDisplay::applyForcedSizes() {
    if (!mSpinner) {
        return;
    }
    mSpinner->setForceWidth(mForcedWidth);
    mSpinner->setForceHeight(mForcedHeight);
    if (!mSpinner->hasLoaded()) {
        return;
    }
    // NO_SIZE is -1 and must not reach the image as a real width or height, so a loaded image is
    // resized only when both values are forced.
    if (mForcedWidth != NO_SIZE && mForcedHeight != NO_SIZE) {
        mSpinner->setWidth(mForcedWidth);
        mSpinner->setHeight(mForcedHeight);
    }
}

void ContentLoadingDisplay::setVisible(bool value) {
    if (mSpinner) {
        mSpinner->setRotation(0);
    }
    Sprite::setVisible(value);
}

void ContentLoadingDisplay::Update(double, double deltaTime) {
    if (visible() && mSpinner) {
        // At 0.01 radians per millisecond a frame of 16 ms adds 0.16 radians, and a full turn
        // takes about 628 ms.
        mSpinner->setRotation(mSpinner->rotation() + deltaTime * TURN_RADIANS_PER_MS);
    }
}

void ContentLoadingDisplay::Dispose() {
    removeFromParent();
    if (Ref<DynamicImage> spinner = mSpinner) {
        // The member is cleared before the image is disposed, so a nested or second call finds no
        // spinner, while the local reference keeps the image alive until its Dispose returns.
        mSpinner = nullptr;
        spinner->Dispose();
    }
    dispose();
}

}  // namespace tl
