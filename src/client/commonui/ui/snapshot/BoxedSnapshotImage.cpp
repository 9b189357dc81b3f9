/*
 * Gives a picture in a fixed box its shared behaviour: cutting a face band out of a body texture,
 * fading in, and a loading spinner. The spinner is added to the image's parent rather than to the
 * image, so it has to be removed on its own. Subclasses set a texture, frame it and call fadeIn,
 * which ends in OnFadedIn; resetFrame prepares for the next picture and disposeBox gives up the
 * spinner and the fade.
 */
#include "client/commonui/ui/snapshot/BoxedSnapshotImage.h"

#include <algorithm>
#include <utility>

#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

/// The image's corners, as its texture coordinates number them.
enum Corner : int32_t { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

}  // namespace

BoxedSnapshotImage::BoxedSnapshotImage(double boxX, double boxY, double boxWidth, double boxHeight)
    : mBoxX(boxX), mBoxY(boxY), mBoxWidth(boxWidth), mBoxHeight(boxHeight) {}

void BoxedSnapshotImage::OnConstructed() {
    DynamicImage::OnConstructed();
    mLoadingDisplay = New<ContentLoadingDisplay>(mBoxX, mBoxY, mBoxWidth, mBoxHeight);
    mLoadingDisplay->setVisible(false);
    setX(mBoxX);
    setY(mBoxY);
}

void BoxedSnapshotImage::CutBand(DynamicImage& image, const FaceBand& band, double boxWidth) {
    const Ref<Texture>& shown = image.texture();
    if (!shown) {
        return;
    }
    const double pictureHeight = shown->height();
    const double pictureWidth = shown->width();
    // A picture that ends below the band has no face in it: it is shown whole rather than stretched.
    if (band.whole || band.bottom >= pictureHeight || pictureWidth <= 0) {
        return;
    }
    // Texture coordinates run down from the top, so heights measured from the bottom are
    // subtracted from 1. A band from 240 to 440 in a picture 800 high gives top 0.45 and bottom
    // 0.7. A band reaching above the picture stops at its top edge.
    const double top = 1 - std::min(1.0, band.top / pictureHeight);
    const double bottom = 1 - band.bottom / pictureHeight;
    if (bottom <= top) {
        return;
    }
    // The image keeps its height while showing less of the texture, so its width grows to keep the
    // proportions: showing a quarter of the height turns a width of 50 into 200, and a box 100
    // wide then has room for a share of 0.5.
    image.setWidth(image.width() / (bottom - top));
    const double share = std::min(1.0, boxWidth / image.width());
    const double shift = band.offset / pictureWidth;
    const double left = 0.5 - share / 2 - shift;
    const double right = left + share - shift;
    image.setTexCoordsTo(TOP_LEFT, left, top);
    image.setTexCoordsTo(TOP_RIGHT, right, top);
    image.setTexCoordsTo(BOTTOM_LEFT, left, bottom);
    image.setTexCoordsTo(BOTTOM_RIGHT, right, bottom);
    if (image.width() > boxWidth) {
        image.setWidth(boxWidth);
    }
}

void BoxedSnapshotImage::fadeIn() {
    if (Ref<ITweenable> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    setAlpha(0);
    Ref<TweenAlpha> fade = TweenAlpha::Create();
    fade->Tween(Ref<Object>(this), 0, 1, FADE_MS, EasingFunctionQuintic::Out);
    // The callback holds the image while the image holds the tween through mFade, a loop that
    // lasts until mFade is cleared.
    fade->OnComplete([self = Ref<BoxedSnapshotImage>(this)](const Value&) {
        self->mFade = nullptr;
        self->setAlpha(1);
        self->OnFadedIn();
    });
    // Stored before Start, so that a completion during Start would still find the field and clear
    // it.
    mFade = fade;
    fade->Start();
}

void BoxedSnapshotImage::showSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(true);
    // Without a parent the spinner is only marked visible; a later call can attach it.
    if (DisplayObjectContainer* owner = parent()) {
        owner->addChild(mLoadingDisplay);
    }
}

void BoxedSnapshotImage::hideSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(false);
    mLoadingDisplay->removeFromParent();
}

void BoxedSnapshotImage::Update(double time, double deltaTime) {
    if (mLoadingDisplay && mLoadingDisplay->visible()) {
        mLoadingDisplay->Update(time, deltaTime);
    }
}

void BoxedSnapshotImage::resetTexCoords() {
    for (int32_t corner : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        setTexCoordsTo(corner, corner == TOP_RIGHT || corner == BOTTOM_RIGHT ? 1 : 0, corner >= BOTTOM_LEFT ? 1 : 0);
    }
}

void BoxedSnapshotImage::resetFrame() {
    // The fade is stopped first, since a running one would overwrite the alpha set below.
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
    setAlpha(1);
    setForceWidth(-1);
    setForceHeight(-1);
    setX(mBoxX);
    setY(mBoxY);
    hideSpinner();
    resetTexCoords();
}

void BoxedSnapshotImage::disposeBox() {
    // Has to run while mLoadingDisplay is still set, because hideSpinner does nothing without it.
    hideSpinner();
    // The spinner's picture holds on to the spinner until it is disposed.
    if (Ref<ContentLoadingDisplay> display = std::exchange(mLoadingDisplay, nullptr)) {
        display->Dispose();
    }
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
}

}  // namespace tl
