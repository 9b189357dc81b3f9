/*
 * Downloads a single bitmap and hands itself to one of two callbacks, with the picture in pData on
 * success and null on failure. OnConstructed starts the download at once; whichever outcome comes
 * first drops both callbacks, so a later one reports nothing.
 */
#include "client/utils/process/specific/snapshot/SnapshotLoaderInstance.h"

#include <utility>

#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "platform/image/Bitmap.h"

namespace tl {

SnapshotLoaderInstance::SnapshotLoaderInstance(std::string url, Done onLoaded, Done onFailed, bool validatePicture)
    : mUrl(std::move(url)), mOnLoaded(std::move(onLoaded)), mOnFailed(std::move(onFailed)), mValidate(validatePicture) {
}

void SnapshotLoaderInstance::OnConstructed() {
    // The loader's callbacks hold this instance until one of them runs.
    mLoader = New<CustomLoader>(LOADER_LABEL, mUrl, Bind(this, &SnapshotLoaderInstance::onLoaded),
                                Bind(this, &SnapshotLoaderInstance::onFailed), false, mValidate);
    // Dispose() may run from a callback inside Start() and clear mLoader, so a local reference
    // keeps the loader alive.
    Ref<CustomLoader> loader = mLoader;
    loader->Start();
}

void SnapshotLoaderInstance::onLoaded(const std::string& /*label*/, const Value& picture) {
    Ref<SnapshotLoaderInstance> self(this);
    pData = picture.asObjectOf<Bitmap>();
    // Content that is not a Bitmap counts as a failure.
    if (!pData) {
        onFailed();
        return;
    }
    if (const Done done = std::exchange(mOnLoaded, Done())) {
        mOnFailed = Done();
        done(self);
    }
}

void SnapshotLoaderInstance::onFailed() {
    Ref<SnapshotLoaderInstance> self(this);
    pData = nullptr;
    if (const Done done = std::exchange(mOnFailed, Done())) {
        mOnLoaded = Done();
        done(self);
    }
}

void SnapshotLoaderInstance::Dispose() {
    // The callbacks are dropped before Unload(), so nothing is reported from then on.
    mOnLoaded = Done();
    mOnFailed = Done();
    pData = nullptr;
    if (const Ref<CustomLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Unload();
    }
}

}  // namespace tl
