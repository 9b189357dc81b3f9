#include "client/commonui/ui/snapshot/PetFaceDisplayer.h"

#include <algorithm>
#include <utility>

#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

/// The image's corners, as its texture coordinates number them.
enum PetFaceCorner : int32_t { FACE_TOP_LEFT = 0, FACE_TOP_RIGHT = 1, FACE_BOTTOM_LEFT = 2, FACE_BOTTOM_RIGHT = 3 };

}  // namespace

PetFaceDisplayer::PetFaceDisplayer(double boxX, double boxY, double boxWidth, double boxHeight)
    : pFinalWidth(boxWidth), pFinalHeight(boxHeight), mBoxX(boxX), mBoxY(boxY) {}

void PetFaceDisplayer::OnConstructed() {
    DynamicImage::OnConstructed();
    mLoadingDisplay = New<ContentLoadingDisplay>(mBoxX, mBoxY, pFinalWidth, pFinalHeight);
    mLoadingDisplay->setVisible(false);
    setX(mBoxX);
    setY(mBoxY);
}

void PetFaceDisplayer::ShowContent(const Ref<UserContentValueObject>& content) {
    Clean();
    if (!content) {
        return;
    }
    showSpinner();
    mShownAddress = content->SnapshotURL();
    // A held picture reports inside the constructor.
    Ref<ProcessContentSnapshotLoading> loading =
        New<ProcessContentSnapshotLoading>(mShownAddress, Ref<Object>(this), Bind(this, &PetFaceDisplayer::onPicture));
    if (!loading->disposed() && !hasLoaded()) {
        mLoading = loading;
    }
}

void PetFaceDisplayer::onPicture(const Ref<IProcess>& process, bool success) {
    Ref<ProcessContentSnapshotLoading> loading = As<ProcessContentSnapshotLoading>(process);
    if (mDisposed || !loading || loading->url() != mShownAddress) {
        return;
    }
    Ref<PetFaceDisplayer> self(this);
    hideSpinner();
    if (!success || !loading->pData) {
        if (mLoading == loading) {
            mLoading = nullptr;
        }
        loading->dispose();
        ReportLoadError();
        return;
    }
    mLoading = loading;
    mAutomaticScaling = false;
    mHasLoaded = true;
    setTexture(loading->pData);
    frame();
    fadeIn();
}

void PetFaceDisplayer::OnLoaded() {
    // A picture loaded by resource id is framed and faded in as a pet's picture is.
    frame();
    fadeIn();
}

void PetFaceDisplayer::frame() {
    setX(mBoxX);
    setY(mBoxY);
    const Ref<Texture>& shown = texture();
    if (mAutomaticScaling || !shown || shown->width() <= 0 || shown->height() <= 0) {
        return;
    }
    ResizeVertices(shown->width(), shown->height());
    setScaleX(1);
    setScaleY(1);
    setHeight(pFinalHeight);
    setScaleX(scaleY());
    GameUserSnapshotDisplayer::FaceBand band;
    band.bottom = FACE_BOTTOM;
    band.top = FACE_TOP;
    band.offset = FACE_OFFSET;
    GameUserSnapshotDisplayer::CutBand(*this, band, pFinalWidth);
    setX(std::max(mBoxX, (pFinalWidth - width()) / 2));
}

void PetFaceDisplayer::fadeIn() {
    if (Ref<ITweenable> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
    setAlpha(0);
    Ref<TweenAlpha> fade = TweenAlpha::Create();
    fade->Tween(Ref<Object>(this), 0, 1, FADE_MS, EasingFunctionQuintic::Out);
    fade->OnComplete([self = Ref<PetFaceDisplayer>(this)](const Value&) {
        self->mFade = nullptr;
        self->setAlpha(1);
        if (!self->loaded()->isEmpty()) {
            self->loaded()->dispatch(Ref<DynamicImage>(self));
        }
    });
    mFade = fade;
    fade->Start();
}

void PetFaceDisplayer::showSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(true);
    if (DisplayObjectContainer* owner = parent()) {
        owner->addChild(mLoadingDisplay);
    }
}

void PetFaceDisplayer::hideSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(false);
    mLoadingDisplay->removeFromParent();
}

void PetFaceDisplayer::Update(double time, double deltaTime) {
    if (mLoadingDisplay && mLoadingDisplay->visible()) {
        mLoadingDisplay->Update(time, deltaTime);
    }
}

void PetFaceDisplayer::disposeLoading() {
    if (Ref<ProcessContentSnapshotLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
}

void PetFaceDisplayer::Clean() {
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
    setAlpha(1);
    setForceWidth(-1);
    setForceHeight(-1);
    setX(mBoxX);
    setY(mBoxY);
    hideSpinner();
    disposeLoading();
    if (!mShownAddress.empty() && SnapshotLoader::Content) {
        SnapshotLoader::Content->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    mShownAddress.clear();
    for (int32_t corner : {FACE_TOP_LEFT, FACE_TOP_RIGHT, FACE_BOTTOM_LEFT, FACE_BOTTOM_RIGHT}) {
        const bool right = corner == FACE_TOP_RIGHT || corner == FACE_BOTTOM_RIGHT;
        setTexCoordsTo(corner, right ? 1 : 0, corner >= FACE_BOTTOM_LEFT ? 1 : 0);
    }
    DynamicImage::Clean();
}

void PetFaceDisplayer::OnDispose() {
    disposeLoading();
    if (!mShownAddress.empty() && SnapshotLoader::Content) {
        SnapshotLoader::Content->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    hideSpinner();
    if (Ref<ContentLoadingDisplay> display = std::exchange(mLoadingDisplay, nullptr)) {
        display->Dispose();
    }
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
}

}  // namespace tl
