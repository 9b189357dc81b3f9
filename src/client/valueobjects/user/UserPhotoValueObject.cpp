/*
 * Decodes a photo's stored bytes into a bitmap on demand and carries the photo's fields through
 * cloning and copying. The bitmap is a cache beside PhotoRawData that OnClone does not hand on, so
 * a clone decodes its own bytes when first asked.
 */
#include "client/valueobjects/user/UserPhotoValueObject.h"

#include "base/Log.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/localization/Localize.h"
#include "platform/image/Bitmap.h"

namespace tl {

Ref<Bitmap> UserPhotoValueObject::CurrentSnapshot() {
    if (mDecoded || !PhotoRawData) {
        return mDecodedPicture;
    }
    // Set before decoding, so bytes that fail are tried and logged once and later calls give null.
    // Without bytes the flag stays false, and a later load can still be decoded.
    mDecoded = true;
    Result<Ref<Bitmap>> decoded = ImageProcessor::Decode(*PhotoRawData, ImageProcessor::FORMAT_IMAGE_C);
    if (!decoded) {
        LogWarn("photo {}: picture does not decode: {}", ContentId, decoded.error());
        return nullptr;
    }
    mDecodedPicture = std::move(decoded).value();
    return mDecodedPicture;
}

std::string UserPhotoValueObject::contentTypeName() const {
    return localize("KT_PHOTO");
}

Ref<UserContentValueObject> UserPhotoValueObject::newInstance() const {
    return New<UserPhotoValueObject>();
}

void UserPhotoValueObject::OnClone(UserContentValueObject& out) const {
    if (auto* copy = dynamic_cast<UserPhotoValueObject*>(&out)) {
        copy->PhotoDataVersion = PhotoDataVersion;
        copy->FilterId = FilterId;
        copy->ClientTimestamp = ClientTimestamp;
        copy->PhotoRawData = PhotoRawData;
    }
}

void UserPhotoValueObject::OnCopyFrom(const UserContentValueObject& content) {
    if (const auto* source = dynamic_cast<const UserPhotoValueObject*>(&content)) {
        PhotoDataVersion = source->PhotoDataVersion;
        FilterId = source->FilterId;
        ClientTimestamp = source->ClientTimestamp;
        // A source whose picture is not loaded leaves the bytes already held here.
        if (source->PhotoRawData) {
            PhotoRawData = source->PhotoRawData;
        }
    }
}

}  // namespace tl
