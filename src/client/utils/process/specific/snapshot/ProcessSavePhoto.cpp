/*
 * Saves a photo in two requests, one after the other: the record first, then the picture under the
 * record that the server returned. The run ends in onPictureUploaded or in onError, and each takes
 * its own callback out and drops the other, so at most one is heard, and once. Only a failed
 * record counts as an error.
 */
#include "client/utils/process/specific/snapshot/ProcessSavePhoto.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {

ProcessSavePhoto::ProcessSavePhoto(const Ref<UserPhotoValueObject>& photo, const Ref<Bitmap>& picture,
                                   SavedCallback saved, ErrorCallback error)
    : mPhoto(photo), mPicture(picture), mSavedCallback(std::move(saved)), mErrorCallback(std::move(error)) {}

void ProcessSavePhoto::OnConstructed() {
    Object::OnConstructed();
    // Nothing is sent in this case, and the error is reported before this method returns.
    if (!mPhoto || !ServiceManager::pPhotoService) {
        onError(ServerError::Unknown);
        return;
    }
    if (mPhoto->ContentName.empty()) {
        // The default name is written into the caller's own photo object, not into a copy.
        mPhoto->ContentName = localize(ContentGroup::CONTENT_GROUP_PHOTO->defaultName);
    }
    // The request holds this process until it is answered.
    Ref<ProcessSavePhoto> self(this);
    ServiceManager::pPhotoService->CreatePhoto(
        mPhoto, Callback<void(const Value&)>([self](const Value& saved) { self->onRecordSaved(saved); }),
        Callback<void(const Ref<ServerError>&)>([self](const Ref<ServerError>& error) { self->onError(error); }));
}

void ProcessSavePhoto::onRecordSaved(const Value& saved) {
    // An answer that holds no photo record gives null and is treated as a failed save.
    mSaved = saved.asObjectOf<UserPhotoValueObject>();
    if (!mSaved) {
        onError(ServerError::Unknown);
        return;
    }
    // With no picture to send, or no service to send it, the run still ends as a success, since
    // the record is already stored.
    if (!mPicture || !ServiceManager::pSnapshotService) {
        onPictureUploaded(false);
        return;
    }
    Ref<ProcessSavePhoto> self(this);
    ServiceManager::pSnapshotService->SaveContentSnapshot(
        mSaved, mPicture, Callback<void(bool)>([self](bool stored) { self->onPictureUploaded(stored); }));
}

void ProcessSavePhoto::onPictureUploaded(bool stored) {
    // The photo itself is kept; without its content picture it shows as a creation still without one.
    if (!stored) {
        // mSaved is not null here: onRecordSaved checks it before either way into this method.
        LogWarn("photo {}: its picture was not stored", mSaved->ContentId);
    }
    mPicture = nullptr;
    if (SavedCallback saved = std::exchange(mSavedCallback, nullptr)) {
        saved(mSaved);
    }
    mErrorCallback = nullptr;
}

void ProcessSavePhoto::onError(const Ref<ServerError>& error) {
    // The picture and the unused callback are released at once, along with whatever that callback
    // holds.
    mPicture = nullptr;
    mSavedCallback = nullptr;
    if (ErrorCallback callback = std::exchange(mErrorCallback, nullptr)) {
        callback(error);
    }
}

}  // namespace tl
