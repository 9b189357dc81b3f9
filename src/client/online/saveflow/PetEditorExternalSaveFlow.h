#pragma once

#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

namespace tl {

class PetEditorScene;
class ProcessIsolatedPetSnapshot;
class Value;

/// Saves the pet editor's pet when another screen takes the player away: the pet's record as it stands by "up"
/// (a pet is only ever updated), then the pet's picture alone on a stage behind the camera's flash, whose upload's
/// reply ends the flow.
class PetEditorExternalSaveFlow final : public BaseExternalSceneSaveFlow {
public:
    void BeginSaveProcess(const Callback<void()>& callback,
                          const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void Dispose() override;

private:
    Ref<PetEditorScene> scene() const;
    void onSaved(const Value& reply);
    void onFailed(const Ref<ServerError>& error);
    void onPictureTaken();
    void complete();

    Callback<void()> mCompleteCallback;
    Callback<void(const Ref<ServerError>&)> mErrorCallback;
    Ref<ProcessIsolatedPetSnapshot> mSnapshot;
    bool mDisposed = false;
};

}  // namespace tl
