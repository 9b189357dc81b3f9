#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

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

    /// The file extension of a blob type: "arena" for worlds and homes, else the type itself.
    static std::string_view ExtensionOf(std::string_view blobType);

    const std::string& toString() const { return mAddress; }

private:
    std::string mAddress;
};

}  // namespace tl
