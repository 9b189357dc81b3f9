#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;

/// The content delivery address of a creation's data blob. The modification time alone tells versions apart:
/// the content version is not part of the address.
class BlobContent final {
public:
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view VEHICLE = "vehicle";
    static constexpr std::string_view PREFAB = "prefab";
    static constexpr std::string_view PET = "pet";
    static constexpr std::string_view PHOTO = "photo";
    static constexpr std::string_view HOME = "home";
    static constexpr std::string_view BLOCKPAINTING = "blockpainting";

    BlobContent(std::string_view region, int64_t contentId, int64_t contentVersion, std::string_view blobType,
                double modifiedOn);

    /// The blob of a creation, by its kind; none (with a log line) for a record without region or of a kind
    /// that has no blob type, such as a block painting.
    static std::optional<BlobContent> FromContent(const Ref<UserContentValueObject>& record);

    /// The file extension of a blob type: "arena" for worlds and homes, else the type itself.
    static std::string_view ExtensionOf(std::string_view blobType);

    const std::string& toString() const { return mAddress; }

private:
    std::string mAddress;
};

}  // namespace tl
