#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class ItemTransactionData;
class UserContentValueObject;

/// The kinds of players' creations: any, robot part, world prefab, world, robot, photo, pet, home and block
/// painting. Exactly the nine constants exist; code compares them by identity or by `value`.
class ContentGroup final : public virtual Object {
public:
    static const Ref<ContentGroup> CONTENT_GROUP_ANY;
    static const Ref<ContentGroup> CONTENT_GROUP_VEHICLE_PREFAB;
    static const Ref<ContentGroup> CONTENT_GROUP_LEVEL_PREFAB;
    static const Ref<ContentGroup> CONTENT_GROUP_LEVEL;
    static const Ref<ContentGroup> CONTENT_GROUP_VEHICLE;
    static const Ref<ContentGroup> CONTENT_GROUP_PHOTO;
    static const Ref<ContentGroup> CONTENT_GROUP_PETS;
    static const Ref<ContentGroup> CONTENT_GROUP_HOME;
    static const Ref<ContentGroup> CONTENT_GROUP_BLOCK_PAINTING;

    ContentGroup(int32_t value, std::string_view defaultName, std::string_view singularName,
                 std::string_view pluralName)
        : value(value), defaultName(defaultName), singularName(singularName), pluralName(pluralName) {}

    /// The group of a number, or null.
    static Ref<ContentGroup> GetByValue(int32_t value);
    /// The group of a name of the catalogues ("TYPE_ARENA", "TYPE_KESTRIMO" ...), or null.
    static Ref<ContentGroup> GetByStringName(std::string_view name);
    /// The group of a creation record by its kind, or null for a record of no group.
    static Ref<ContentGroup> GetByContent(const Ref<UserContentValueObject>& content);
    /// The content type string of a record ("home", "level", "vehicle", "prefab", "pet", "photo",
    /// "blockpainting"), or none for a record of no group.
    static std::optional<std::string_view> GetContentTypeByValueObject(const Ref<UserContentValueObject>& content);
    /// The group behind a creation slot of the choice overlay, or null for any other item category.
    static Ref<ContentGroup> GetByCategoryId(std::string_view categoryId);

    /// The buy verdict of the item category that stands for building or obtaining this kind; null for the any
    /// group or a category that the catalogue lacks.
    Ref<ItemTransactionData> GetTransactionData() const;
    /// Whether the player's level already allows the largest number of such creations that any level allows.
    bool HasReachedMaxAllowedContentType() const;

    /// The group's number on the wire.
    const int32_t value;
    /// Localisation keys: the default name of a new creation, and the kind's name in the singular and plural.
    const std::string defaultName;
    const std::string singularName;
    const std::string pluralName;

private:
    static constexpr int32_t ANY = 0;
    static constexpr int32_t VEHICLE_PREFABS = 1;
    static constexpr int32_t LEVEL_PREFABS = 2;
    static constexpr int32_t LEVEL = 3;
    static constexpr int32_t VEHICLE = 4;
    static constexpr int32_t PHOTO = 5;
    static constexpr int32_t PETS = 6;
    static constexpr int32_t HOME = 7;
    static constexpr int32_t BLOCK_PAINTING = 8;

    /// The content types of the comment threads' ids.
    static constexpr std::string_view CONTENT_TYPE_LEVEL = "level";
    static constexpr std::string_view CONTENT_TYPE_VEHICLE = "vehicle";
    static constexpr std::string_view CONTENT_TYPE_PREFAB = "prefab";
    static constexpr std::string_view CONTENT_TYPE_PET = "pet";
    static constexpr std::string_view CONTENT_TYPE_PHOTO = "photo";
    static constexpr std::string_view CONTENT_TYPE_HOME = "home";
    static constexpr std::string_view CONTENT_TYPE_BLOCK_PAINTING = "blockpainting";

    /// Every group, in the search order of the lookups.
    static const Ref<ContentGroup>* const OPTIONS[];
};

}  // namespace tl
