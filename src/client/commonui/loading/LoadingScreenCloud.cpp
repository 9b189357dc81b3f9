/*
 * Moves a cloud picture across the loading screen at a speed that follows the screen's scale, and
 * starts it again at the left once it has passed the right edge. Both size setters and
 * construction go through fitPicture, which stretches the child picture, while Update works on the
 * position alone.
 */
#include "client/commonui/loading/LoadingScreenCloud.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {

namespace {

constexpr double CLOUD_MS_PER_SECOND = 1000;

}  // namespace

void LoadingScreenCloud::OnConstructed() {
    Sprite::OnConstructed();
    touchable = false;
    mPicture = New<DynamicImage>();
    addChild(mPicture);
    fitPicture();
    mPicture->Load(PICTURE);
}

void LoadingScreenCloud::setForceWidth(double value) {
    Sprite::setForceWidth(value);
    fitPicture();
}

void LoadingScreenCloud::setForceHeight(double value) {
    Sprite::setForceHeight(value);
    fitPicture();
}

void LoadingScreenCloud::fitPicture() {
    // A size setter can run before the picture exists, and -1 stands for a size not yet forced, so
    // fitting waits until both sizes are known.
    if (!mPicture || forceWidth() == -1 || forceHeight() == -1) {
        return;
    }
    mPicture->setForceWidth(forceWidth());
    mPicture->setForceHeight(forceHeight());
    // A picture that came from the cache before the size was known showed at the size of its texture: it is shown
    // again, fitted.
    if (mPicture->hasLoaded()) {
        mPicture->Clean();
        mPicture->Load(PICTURE);
    }
}

void LoadingScreenCloud::Update(double /*time*/, double deltaTime) {
    // The home position is taken on the first update, when the layout has placed the cloud; before
    // that Reset has nothing to restore.
    if (!mHomeTaken) {
        mHomeTaken = true;
        mHomeX = x();
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double scale = ApplicationStateHandler::ScreenMinScale();
    const double stageWidth = screen ? screen->stageWidth : 0;
    // At scale 2 a step of 500 ms moves the cloud 18 * 2 * 500 / 1000 = 18 pixels.
    double next = x() + DRIFT_SPEED * scale * deltaTime / CLOUD_MS_PER_SECOND;
    if (next > stageWidth) {
        next = -width();
    }
    setX(next);
}

void LoadingScreenCloud::Reset() {
    if (mHomeTaken) {
        setX(mHomeX);
    }
}

}  // namespace tl
