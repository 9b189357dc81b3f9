/*
 * Shows a player's snapshot by address, with a spinner before it and an optional error picture
 * after a failure. LoadByValues starts a job and onSnapshot takes its report, matching the two by
 * address because the report can arrive before mJob is set. A mask on the image is taken off for a
 * failure and put back once a snapshot arrives or the image is disposed of.
 */
#include "client/commonui/ui/lazy/LazyUserContentImage.h"

#include "client/commonui/jsonsprite/plovette/images/IDynamicUIComponentListener.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

void LazyUserContentImage::LoadContent(const Ref<UserContentValueObject>& content) {
    if (!content) {
        // A missing record takes the path of an empty address: it fails at once, with no error
        // picture.
        LoadByValues({}, std::nullopt);
        return;
    }
    LoadByValues(content->SnapshotURL(), content->errorSnapshot());
}

void LazyUserContentImage::LoadByValues(const std::string& url, const std::optional<std::string>& errorPictureId) {
    // The flag tells "nothing asked yet" from "the empty address asked". Without it a first load
    // of an empty address would equal the cleared mUrl and return here, and no failure would be
    // shown.
    if (mHasUrl && url == mUrl) {
        return;
    }
    // Must come before the assignments below, since it clears mUrl and mHasUrl.
    Clean();
    mUrl = url;
    mHasUrl = true;
    mErrorPictureId = errorPictureId;
    ShowSpinner();
    if (url.empty()) {
        showFailure();
        return;
    }
    // The job may report inside its constructor, so the report names the job rather than this field.
    Ref<ProcessContentSnapshotLoading> job =
        New<ProcessContentSnapshotLoading>(url, Ref<Object>(this), Bind(this, &LazyUserContentImage::onSnapshot));
    // A listener told from inside the constructor may already have asked for another address. mJob
    // then belongs to that later load and must not be overwritten with this job.
    if (!job->disposed() && job->url() == mUrl) {
        mJob = job;
    }
}

void LazyUserContentImage::onSnapshot(const Ref<IProcess>& report, bool success) {
    Ref<ProcessSnapshotLoading> job = As<ProcessSnapshotLoading>(report);
    if (mDisposed || !job || job->url() != mUrl) {
        return;
    }
    Ref<LazyUserContentImage> self(this);
    HideSpinner();
    if (!success || !job->pData) {
        showFailure();
        return;
    }
    mHasLoaded = true;
    setVisible(true);
    setTexture(job->pData);
    if (hasForcedSize()) {
        FitInsideForcedSize();
    }
    if (mLoaded && mLoaded->count() > 0) {
        mLoaded->dispatch(self);
    }
    if (listener) {
        Ref<IDynamicUIComponentListener> told = listener;
        told->onLoadComplete(Ref<DisplayObject>(this));
    }
    // A mask that was set in the meantime wins over the remembered one.
    if (mRememberedMask && !mask()) {
        setMask(mRememberedMask);
    }
}

void LazyUserContentImage::showFailure() {
    Ref<LazyUserContentImage> self(this);
    // Remembered before it is removed, so that onSnapshot or OnDispose can restore it.
    if (mask()) {
        mRememberedMask = mask();
        setMask(nullptr);
    }
    if (mErrorPictureId) {
        // The error picture reports itself as any resource picture does once it arrives.
        DynamicImage::Load(*mErrorPictureId);
    } else {
        HideSpinner();
    }
    if (mLoadError && mLoadError->count() > 0) {
        mLoadError->dispatch();
    }
    if (listener) {
        Ref<IDynamicUIComponentListener> told = listener;
        told->onLoadError(Ref<DisplayObject>(this));
    }
}

void LazyUserContentImage::CreateLoadingDisplay() {
    BaseLazyDynamicImage::CreateLoadingDisplay();
    if (mask()) {
        mRememberedMask = mask();
    }
}

void LazyUserContentImage::disposeJob() {
    if (Ref<ProcessContentSnapshotLoading> job = mJob) {
        mJob = nullptr;
        job->dispose();
    }
}

void LazyUserContentImage::Clean() {
    disposeJob();
    mUrl.clear();
    mHasUrl = false;
    BaseLazyDynamicImage::Clean();
}

void LazyUserContentImage::OnDispose() {
    disposeJob();
    if (mRememberedMask && !mask()) {
        setMask(mRememberedMask);
    }
    BaseLazyDynamicImage::OnDispose();
}

}  // namespace tl
