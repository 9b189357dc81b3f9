#pragma once

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class Bitmap;
class ServerError;
class UserPhotoValueObject;

/// Stores a photo of the camera mode as one of the player's creations: the record with its full-size picture goes up
/// by "siph", then the reduced, filtered picture becomes the stored photo's content picture. It starts as it is
/// made and reports the stored record, or the error of the record's save; either callback may be absent.
class ProcessSavePhoto final : public virtual Object {
public:
    using SavedCallback = Callback<void(Ref<UserPhotoValueObject>)>;
    using ErrorCallback = Callback<void(Ref<ServerError>)>;

    ProcessSavePhoto(const Ref<UserPhotoValueObject>& photo, const Ref<Bitmap>& picture, SavedCallback saved,
                     ErrorCallback error);
    void OnConstructed() override;

private:
    void onRecordSaved(const Value& saved);
    void onPictureUploaded(bool stored);
    void onError(const Ref<ServerError>& error);

    Ref<UserPhotoValueObject> mPhoto;
    Ref<Bitmap> mPicture;
    Ref<UserPhotoValueObject> mSaved;
    SavedCallback mSavedCallback;
    ErrorCallback mErrorCallback;
};

}  // namespace tl
