#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class UserContentValueObject;

/// Hands a picture of a creation to the device's share function. The installed desktop edition has none: it keeps
/// the picture as a PNG file in the player's pictures folder, named by the creation's numbers alone, and tells the
/// player where to find it.
class NativeShareController final {
public:
    /// Shares the picture with an optional text; the creation names the file on the desktop.
    static void ShareImage(const Ref<Bitmap>& picture, const std::optional<std::string>& text,
                           const Ref<UserContentValueObject>& content);
    /// "tessaloom-GROUP-ID-MS.png": the creation's group and id and the time, never a text a player wrote.
    static std::string FileNameFor(int32_t group, int32_t contentId, int64_t timeMs);

private:
    static void SaveToPictures(const Ref<Bitmap>& picture, const Ref<UserContentValueObject>& content);
};

}  // namespace tl
