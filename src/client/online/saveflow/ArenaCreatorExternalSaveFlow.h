#pragma once

#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

namespace tl {

class ArenaCreatorScene;
class Behavior;
class UserArenaValueObject;
class UserContentValueObject;

/// Saves the world editor's world when another screen takes the player away: the world by "sis", then, under the
/// camera's flash and once every chunk is built, its picture from the world's snapshot camera, without waiting for
/// the upload.
class ArenaCreatorExternalSaveFlow final : public BaseExternalSceneSaveFlow {
public:
    /// The reason bit under which the player camera rests while the picture is taken.
    static constexpr int32_t CAMERA_PAUSE_REASON = 2;

    void BeginSaveProcess(const Callback<void()>& callback,
                          const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void Dispose() override;

private:
    Ref<ArenaCreatorScene> scene() const;
    /// Writes the world's voxels, placed items, name, time and version into its record.
    Ref<UserArenaValueObject> updatedRecord() const;
    void onSaved(const Ref<UserContentValueObject>& stored);
    void onFailed(const Ref<ServerError>& error);
    void onScreenWhite();
    void onContextReady();
    void waitForTheWorld();
    void takePicture();

    Callback<void()> mCompleteCallback;
    Callback<void(const Ref<ServerError>&)> mErrorCallback;
    Ref<Behavior> mCameraBehavior;
    bool mDisposed = false;
};

}  // namespace tl
