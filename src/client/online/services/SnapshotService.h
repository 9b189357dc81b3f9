#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class Bitmap;
class UserContentValueObject;

/// The request facade of uploads of pictures: a creation's, the player's own face and body, and a report's.
/// Each works on a copy of the picture, so the caller keeps its own.
class SnapshotService final : public virtual Object {
public:
    static constexpr const char* FORMAT_JPG = "jpg";
    static constexpr const char* FORMAT_PNG = "png";

    /// The format of a creation's picture: JPEG for robots and worlds (homes too), PNG for the rest.
    static const char* GetExtensionByContent(const Ref<UserContentValueObject>& content);

    /// Uploads a creation's picture ("ucs"); the callback receives whether it was stored.
    void SaveContentSnapshot(const Ref<UserContentValueObject>& content, const Ref<Bitmap>& picture,
                             const Callback<void(bool)>& callback, bool reduce = false);
    /// Uploads the player's face and body pictures ("uus"); a stored upload becomes the player's pictures.
    void SaveUserSnapshot(const Ref<Bitmap>& face, const Ref<Bitmap>& body, int32_t contentId, bool reduce = false,
                          bool existingSnapshot = false);
    /// Uploads the picture of a report ("urs"); the callback receives whether it was stored.
    void SaveReportSnapshot(const Ref<Bitmap>& picture, const std::string& entityType, int32_t reporterId,
                            int32_t reportedId, const Callback<void(bool)>& callback, bool reduce = false);

private:
    static void OnUserSnapshot(const Value& response);
    /// Puts a newly uploaded creation picture into the texture and file caches that hold its address.
    static void RefreshCachedContentPicture(const std::string& url, const Ref<Bitmap>& picture);
};

}  // namespace tl
