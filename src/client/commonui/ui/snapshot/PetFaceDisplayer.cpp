/*
 * Shows the face cut from a pet's snapshot. ShowContent clears the previous picture, starts a
 * loading process and leaves the rest to onPicture, which frames the texture and fades it in;
 * loaded() is dispatched only after the fade. mShownAddress identifies the wanted picture and the
 * reference in SnapshotLoader::Content that Clean and OnDispose give back.
 */
#include "client/commonui/ui/snapshot/PetFaceDisplayer.h"

#include <algorithm>
#include <utility>

#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

// The final size starts as the box size, and frame() sizes the picture from it rather than from
// the box fields, which go on placing the spinner.
PetFaceDisplayer::PetFaceDisplayer(double boxX, double boxY, double boxWidth, double boxHeight)
    : BoxedSnapshotImage(boxX, boxY, boxWidth, boxHeight), pFinalWidth(boxWidth), pFinalHeight(boxHeight) {}

void PetFaceDisplayer::ShowContent(const Ref<UserContentValueObject>& content) {
    // Runs before the null check, so null content empties the box and leaves neither spinner nor
    // placeholder.
    Clean();
    if (!content) {
        return;
    }
    showSpinner();
    // Has to be set before the process is made, since onPicture compares the reported address with
    // it.
    mShownAddress = content->SnapshotURL();
    // A held picture reports inside the constructor.
    Ref<ProcessContentSnapshotLoading> loading =
        New<ProcessContentSnapshotLoading>(mShownAddress, Ref<Object>(this), Bind(this, &PetFaceDisplayer::onPicture));
    // After a report inside the constructor there is nothing to store: success has set mLoading
    // already, and failure has disposed the process.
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
        // Unlike a player's picture, a failed pet picture gets no placeholder; the failure is only
        // reported.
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

void PetFaceDisplayer::OnFadedIn() {
    if (!loaded()->isEmpty()) {
        loaded()->dispatch(Ref<DynamicImage>(this));
    }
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
    // Starting from scale 1, setHeight works out the vertical scale, and copying it to the
    // horizontal one keeps the face in proportion before the band is cut.
    setHeight(pFinalHeight);
    setScaleX(scaleY());
    FaceBand band;
    band.bottom = FACE_BOTTOM;
    band.top = FACE_TOP;
    band.offset = FACE_OFFSET;
    CutBand(*this, band, pFinalWidth);
    setX(std::max(mBoxX, (pFinalWidth - width()) / 2));
}

void PetFaceDisplayer::disposeLoading() {
    if (Ref<ProcessContentSnapshotLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
}

void PetFaceDisplayer::Clean() {
    resetFrame();
    disposeLoading();
    // The address is needed to give back the reference, so it is cleared only afterwards. Once it
    // is empty, a second Clean does not remove the reference again.
    if (!mShownAddress.empty() && SnapshotLoader::Content) {
        SnapshotLoader::Content->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    mShownAddress.clear();
    DynamicImage::Clean();
}

void PetFaceDisplayer::OnDispose() {
    // The process is stopped before its reference and the spinner go, so it is no longer running
    // when they are released.
    disposeLoading();
    if (!mShownAddress.empty() && SnapshotLoader::Content) {
        SnapshotLoader::Content->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    disposeBox();
}

}  // namespace tl
