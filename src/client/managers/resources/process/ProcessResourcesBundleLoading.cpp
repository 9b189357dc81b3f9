#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"

#include <utility>

#include "client/managers/nativedialog/INativeDialog.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

ProcessResourcesBundleLoading::ProcessResourcesBundleLoading(std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mLoader(New<MultipleResourcesLoader>()) {}

void ProcessResourcesBundleLoading::RegisterResourceId(const std::string& id) {
    if (mLoader) {
        mLoader->AddId(id);
    }
}

void ProcessResourcesBundleLoading::RegisterResourceIds(const std::vector<std::string>& ids) {
    if (mLoader) {
        mLoader->AddIds(ids);
    }
}

void ProcessResourcesBundleLoading::RegisterResources(const std::vector<Ref<Resource>>& resources) {
    if (mLoader) {
        mLoader->AddResources(resources);
    }
}

const std::vector<std::string>& ProcessResourcesBundleLoading::resourceIds() const {
    static const std::vector<std::string> none;
    return mLoader ? mLoader->ids() : none;
}

std::string ProcessResourcesBundleLoading::toString() const {
    return "Resources Node - " + mLoadingId;
}

void ProcessResourcesBundleLoading::ResourcesDispose() {
    if (Ref<MultipleResourcesLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->DisposeLoadedResources();
    }
}

void ProcessResourcesBundleLoading::onExecute() {
    if (!mLoader) {
        Finish();
        return;
    }
    mLoader->Load(Bind(this, &ProcessResourcesBundleLoading::OnAllLoaded),
                  Bind(this, &ProcessResourcesBundleLoading::OnResourceFailed));
}

void ProcessResourcesBundleLoading::OnAllLoaded() {
    Finish();
}

void ProcessResourcesBundleLoading::OnResourceFailed(const Ref<Resource>& resource) {
    const std::string message = resource ? ALERT_PREFIX + resource->pFileName : ALERT_NO_RESOURCE;
    Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!lobby || !lobby->IsConnectedToServer()) {
        // The login scene's preparation has no time-out: without another try, a file that failed while the server
        // was away would hold the player on its loading screen for good. Only an alert that a player answers asks
        // again, so that a file that keeps failing is asked once an answer.
        const Ref<INativeDialog>& presenter = NativeDialogController::presenter();
        Callback<void(int32_t)> onClosed;
        if (presenter && presenter->IsAvailable()) {
            Weak<ProcessResourcesBundleLoading> weak(Ref<ProcessResourcesBundleLoading>(this));
            onClosed = Callback<void(int32_t)>([weak, resource](int32_t) {
                if (Ref<ProcessResourcesBundleLoading> step = weak.lock()) {
                    step->LoadAgain(resource);
                }
            });
        }
        NativeDialogController::ShowAlert(ALERT_TITLE, message, "Close", {}, onClosed);
    }
    // The step does not finish: its queue waits here, as the scene's preparation time-out expects.
}

void ProcessResourcesBundleLoading::LoadAgain(const Ref<Resource>& resource) {
    if (mLoader && resource && resource->pExistInStorage) {
        mLoader->LoadAgain(resource);
    }
}

}  // namespace tl
