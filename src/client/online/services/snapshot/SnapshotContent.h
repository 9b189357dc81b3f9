#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;

/// The content delivery address of a creation's snapshot (its picture in lists and popups), built from the
/// content delivery settings and the creation's region, id, version and modification time.
class SnapshotContent final {
public:
    static constexpr std::string_view LEVEL_REPORT = "tessaloom-level-report";
    static constexpr std::string_view VEHICLE_REPORT = "tessaloom-vehicle-report";
    static constexpr std::string_view PREFAB_REPORT = "tessaloom-prefab-report";
    static constexpr std::string_view ROBOTPART_REPORT = "tessaloom-robotpart-report";
    static constexpr std::string_view PET_REPORT = "tessaloom-pet-report";
    static constexpr std::string_view PHOTO_REPORT = "tessaloom-photo-report";
    static constexpr std::string_view USER_REPORT = "user-report";
    static constexpr std::string_view NOT_FOUND = "notfound";

    /// `snapshotType` is one of the table's types; an unknown one gets the extension "png".
    SnapshotContent(std::string_view region, int64_t contentId, int64_t contentVersion, std::string_view snapshotType,
                    double modifiedOn);

    /// The picture of a creation, by its kind; none without a record.
    static std::optional<SnapshotContent> FromContent(const Ref<UserContentValueObject>& record);
    /// The report picture of a creation; block paintings have none.
    static std::optional<SnapshotContent> ReportFromContent(const Ref<UserContentValueObject>& record);

    /// The snapshot type of a content group: 3 world, 4 robot, 1 and 2 prefab, 6 pet, 5 photo, 7 home, 8 block
    /// painting, -1 "user-report", any other "notfound".
    static std::string_view GetContentTypeByContentGroup(int32_t group);

    const std::string& toString() const { return mAddress; }

private:
    static constexpr std::string_view LEVEL = "tessaloom-level";
    static constexpr std::string_view VEHICLE = "tessaloom-vehicle";
    static constexpr std::string_view PREFAB = "tessaloom-prefab";
    static constexpr std::string_view PET = "tessaloom-pet";
    static constexpr std::string_view PHOTO = "tessaloom-photo";
    static constexpr std::string_view HOME = "tessaloom-home";
    static constexpr std::string_view BLOCKPAINTING = "tessaloom-blockpainting";

    std::string mAddress;
};

}  // namespace tl
