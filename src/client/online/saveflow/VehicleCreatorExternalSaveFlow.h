#pragma once

#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

namespace tl {

class UserContentValueObject;
class UserVehicleValueObject;
class VehicleCreatorScene;

/// Saves the robot editor's robot when another screen takes the player away: the robot by "si", then its content
/// picture from the robot's snapshot camera and the player's face and body pictures, without waiting for the
/// uploads.
class VehicleCreatorExternalSaveFlow final : public BaseExternalSceneSaveFlow {
public:
    /// The side of the content picture before it is reduced.
    static constexpr int32_t PICTURE_SIDE = 400;

    void BeginSaveProcess(const Callback<void()>& callback,
                          const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void Dispose() override;

private:
    Ref<VehicleCreatorScene> scene() const;
    /// Writes the robot's current body, weapons, name and chassis into its record.
    Ref<UserVehicleValueObject> updatedRecord() const;
    void onSaved(const Ref<UserContentValueObject>& stored);
    void onFailed(const Ref<ServerError>& error);
    void takeContentPicture();
    void takeProfilePictures();
    void placeSnapshotCamera() const;

    Callback<void()> mCompleteCallback;
    Callback<void(const Ref<ServerError>&)> mErrorCallback;
    bool mDisposed = false;
};

}  // namespace tl
