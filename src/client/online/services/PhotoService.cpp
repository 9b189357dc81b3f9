/*
 * Stores, deletes and looks up photos through the persistent connection. Creating and updating
 * share one command, in which the id placed before the photo tells a new photo from a stored one.
 * Deleting also changes the local content cache, without a reply to wait for.
 */
#include "client/online/services/PhotoService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"

namespace tl {
namespace {

constexpr int32_t NEW_PHOTO_ID = 0;

}  // namespace

void PhotoService::CreatePhoto(const Ref<UserPhotoValueObject>& vo, const SuccessCallback& callback,
                               const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::CREATE_OR_UPDATE_PHOTO, callback, errorCallback,
                                         Value::MakeList({Value(NEW_PHOTO_ID), Value(vo)}));
}

void PhotoService::UpdatePhoto(const Ref<UserPhotoValueObject>& vo, const SuccessCallback& callback,
                               const ErrorCallback& errorCallback) {
    // The id comes from the photo itself: ContentId 42 sends [42, vo]. A null photo falls back to
    // 0, the id that CreatePhoto sends.
    persistentConnection()->SendExchange(SFSCommand::CREATE_OR_UPDATE_PHOTO, callback, errorCallback,
                                         Value::MakeList({Value(vo ? vo->ContentId : NEW_PHOTO_ID), Value(vo)}));
}

void PhotoService::RemovePhoto(const Ref<UserPhotoValueObject>& photo) {
    if (!photo) {
        return;
    }
    // The command has no callback, so the cache is updated right after sending, whatever the
    // server then does with the request.
    persistentConnection()->SendOnly(SFSCommand::DELETE_PHOTO, Value::MakeList({Value(photo->ContentId)}));
    UserContentCacheUpdater::DeleteUserContentValueObject(photo);
}

void PhotoService::GetPhotoDetails(int32_t photoId, const SuccessCallback& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_PHOTO_DETAILS, callback, error,
                                         Value::MakeList({Value(photoId)}));
}

}  // namespace tl
