/*
 * Loads one texture at a time by resource id and shows a spinner until the job reports. Load drops
 * the previous job, starts a new one and leaves the rest to onLoadingDone, which either hands the
 * texture to the base class or tells the error listeners. The job may report before its
 * constructor returns, and mReported carries that fact back to Load.
 */
#include "client/commonui/ui/lazy/LazyDynamicImage.h"

#include "client/commonui/jsonsprite/plovette/images/IDynamicUIComponentListener.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

void LazyDynamicImage::Load(const std::string& resourceId) {
    Load(resourceId, false);
}

void LazyDynamicImage::Load(const std::string& resourceId, bool prioritized) {
    if (mCurrentId && *mCurrentId == resourceId) {
        return;
    }
    Clean();
    if (resourceId.empty()) {
        return;
    }
    mCurrentId = resourceId;
    mReported = false;
    ShowSpinner();
    // A resource that is in hand already reports inside the constructor, before the field is set.
    Ref<ProcessResourceLoading> loading =
        New<ProcessResourceLoading>(resourceId, Ref<Object>(this), Bind(this, &LazyDynamicImage::onLoadingDone), false,
                                    std::string(TEXTURE_TYPE), true, prioritized);
    // After an early report onLoadingDone has already stored the job or, on failure, disposed of
    // it. Storing it here regardless would bring a disposed job back into the field.
    if (!mReported) {
        mLoading = loading;
    }
}

void LazyDynamicImage::onLoadingDone(const Ref<IProcess>& process, bool success) {
    Ref<ProcessResourceLoading> loading = As<ProcessResourceLoading>(process);
    // An empty mLoading is let through, because a report from inside the job's constructor comes
    // before the field is set.
    if (mDisposed || !loading || !mCurrentId || (mLoading && mLoading != loading)) {
        return;
    }
    // Keeps the image alive to the end of the method, even if a listener drops the last outside
    // reference.
    Ref<LazyDynamicImage> self(this);
    mReported = true;
    HideSpinner();
    Ref<Texture> texture =
        success && loading->pResource ? loading->pResource->content().asObjectOf<Texture>() : nullptr;
    // A load that succeeded but whose content is not a texture counts as a failure too.
    if (!texture) {
        mLoading = nullptr;
        loading->dispose();
        if (mLoadError && mLoadError->count() > 0) {
            mLoadError->dispatch();
        }
        if (listener) {
            Ref<IDynamicUIComponentListener> told = listener;
            told->onLoadError(Ref<DisplayObject>(this));
        }
        return;
    }
    // Kept while the picture shows, so that the resource stays held.
    mLoading = loading;
    ShowArrivedTexture(texture);
}

void LazyDynamicImage::disposeLoading() {
    if (Ref<ProcessResourceLoading> loading = mLoading) {
        mLoading = nullptr;
        loading->dispose();
    }
}

void LazyDynamicImage::Clean() {
    disposeLoading();
    BaseLazyDynamicImage::Clean();
}

void LazyDynamicImage::OnDispose() {
    disposeLoading();
    BaseLazyDynamicImage::OnDispose();
}

}  // namespace tl
