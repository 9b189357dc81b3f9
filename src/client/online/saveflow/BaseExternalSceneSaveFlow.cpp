#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

#include "base/NotBuiltYet.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

void BaseExternalSceneSaveFlow::BeginSaveProcess(const Callback<void()>& /*callback*/,
                                                 const Callback<void(const Ref<ServerError>&)>& /*errorCallback*/) {
    NotBuiltYet("the editors' save flows");
}

void BaseExternalSceneSaveFlow::Dispose() {
    pScene = nullptr;
}

}  // namespace tl
