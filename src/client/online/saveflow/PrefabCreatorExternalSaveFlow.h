#pragma once

#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

namespace tl {

class PrefabCreatorScene;
class UserContentValueObject;

/// Saves the prefab editor's prefab when another screen takes the player away: the prefab by "sisp" (created while
/// the server has not stored it), then its picture from the view as it stands, without waiting for the upload.
class PrefabCreatorExternalSaveFlow final : public BaseExternalSceneSaveFlow {
public:
    void BeginSaveProcess(const Callback<void()>& callback,
                          const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void Dispose() override;

private:
    Ref<PrefabCreatorScene> scene() const;
    void onSaved(const Ref<UserContentValueObject>& stored);
    void onFailed(const Ref<ServerError>& error);
    void takePicture();

    Callback<void()> mCompleteCallback;
    Callback<void(const Ref<ServerError>&)> mErrorCallback;
    bool mDisposed = false;
};

}  // namespace tl
