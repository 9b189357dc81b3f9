/*
 * Downloads the snapshot picture of a creation through a CustomLoader and leaves the bitmap in the
 * editor session as pStarterSnapshot. onExecute starts the download; success, failure and a
 * missing address all end in Finish(), so the process doesn't block on a missing picture.
 * dispose() stops a running download, and both callbacks do nothing once mDisposed is set.
 */
#include "client/utils/process/specific/snapshot/ProcessSnapshotBitmapdataLoading.h"

#include <utility>

#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {
constexpr const char* STARTER_SNAPSHOT_LABEL = "editor starting picture";
}  // namespace

ProcessSnapshotBitmapdataLoading::ProcessSnapshotBitmapdataLoading(const Ref<UserContentValueObject>& content,
                                                                   std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mContent(content) {}

void ProcessSnapshotBitmapdataLoading::onExecute() {
    // A null content yields an empty address and takes the failure path, without creating a
    // loader.
    const std::string url = mContent ? mContent->SnapshotURL() : std::string();
    if (url.empty()) {
        onFailed();
        return;
    }
    const Ref<ProcessSnapshotBitmapdataLoading> self(this);
    mLoader = New<CustomLoader>(STARTER_SNAPSHOT_LABEL, url,
                                ILoader::LoadedCallback([self](const std::string& address, const Value& picture) {
                                    self->onLoaded(address, picture);
                                }),
                                ILoader::ErrorCallback([self] { self->onFailed(); }));
    // The local reference keeps the loader alive through Start(): a callback that runs inside it
    // clears mLoader.
    Ref<ILoader> loader = mLoader;
    loader->Start();
}

void ProcessSnapshotBitmapdataLoading::onLoaded(const std::string& /*url*/, const Value& content) {
    if (mDisposed) {
        return;
    }
    // A result that is not a Bitmap leaves pStarterSnapshot as it was; the process still finishes.
    if (Ref<Bitmap> picture = content.asObjectOf<Bitmap>()) {
        UserSessionHelper::pEditor->pSessionData->pStarterSnapshot = picture;
    }
    mLoader = nullptr;
    Finish();
}

void ProcessSnapshotBitmapdataLoading::onFailed() {
    if (mDisposed) {
        return;
    }
    // The editor opens without a starting picture: its preparation is not held up.
    mLoader = nullptr;
    Finish();
}

void ProcessSnapshotBitmapdataLoading::dispose() {
    // mLoader is emptied before Stop(), so a nested dispose() finds nothing left to stop.
    if (Ref<ILoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Stop();
    }
    mContent = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
