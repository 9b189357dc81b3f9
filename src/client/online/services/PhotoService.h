#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;
class UserPhotoValueObject;

/// The request facade of photos: store, remove and their details.
class PhotoService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// Stores a new photo ("siph" with id 0); the callback receives the photo kept in the player's photos.
    void CreatePhoto(const Ref<UserPhotoValueObject>& vo, const SuccessCallback& callback,
                     const ErrorCallback& errorCallback);
    /// Stores changes of a photo ("siph" with its id).
    void UpdatePhoto(const Ref<UserPhotoValueObject>& vo, const SuccessCallback& callback,
                     const ErrorCallback& errorCallback);
    /// Deletes a photo without awaiting the server and drops it from the player's content at once.
    void RemovePhoto(const Ref<UserPhotoValueObject>& photo);
    /// A photo's details with its picture ("nfph"), for its popup.
    void GetPhotoDetails(int32_t photoId, const SuccessCallback& callback, const ErrorCallback& error);
};

}  // namespace tl
