#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

class Bitmap;

/// A photo taken in the game, held as an "imageC" picture.
class UserPhotoValueObject final : public UserContentValueObject {
public:
    /// The picture in the "imageC" image format; none until loaded.
    std::optional<Bytes> PhotoRawData;
    int32_t PhotoDataVersion = 1;
    /// Unique id of the photo filter applied.
    int32_t FilterId = 1;
    /// Local ms since 1970 UTC at which this client took the photo; -1 for photos from the server.
    double ClientTimestamp = -1;

    /// The picture, decoded on the first read and kept; null when the bytes do not decode.
    Ref<Bitmap> CurrentSnapshot();

    int32_t ModerationEntityId() const override { return MODERATION_ENTITY_PHOTO; }
    std::optional<std::string> ModerationEntityType() const override { return "tessaloom-photo-report"; }
    std::optional<std::string> ModerationLocation() const override { return "VMR_NamePet"; }
    bool WorksAsProfileImage() const override { return true; }
    std::string contentTypeName() const override;
    bool IsFullyLoaded() const override { return PhotoRawData.has_value(); }

protected:
    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;

private:
    static constexpr int32_t MODERATION_ENTITY_PHOTO = 115;

    Ref<Bitmap> mDecodedPicture;
    bool mDecoded = false;
};

}  // namespace tl
