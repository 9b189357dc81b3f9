#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class KeyValueCollection;

/// The base record of a player's creation (a world, robot, prefab, pet or photo).
class UserContentValueObject : public virtual Object {
public:
    int32_t ContentId = 0;
    int32_t ContentVersion = 0;
    std::string ContentName;
    int32_t OwnerId = 0;
    /// The owner's profile on the service platform; empty when unknown.
    std::string OwnerProfileId;
    /// Text id of the creation's voxel layout; none when the record names none.
    std::optional<std::string> LayoutId;
    /// The country code under which the creation is stored.
    std::string ContentSocialRegion;
    /// The last save, in ms since 1970; it versions the addresses of the creation's picture and blob.
    double ModifiedOn = 0;
    /// The creation's statistics by name ("Likes", "Comments", "Uses", the per-mode play counts); zero allowed.
    Ref<KeyValueCollection> Stats;

    UserContentValueObject();

    /// Whether the signed-in player owns the creation.
    bool isOwn() const;
    /// Takes over every statistic of a fresher copy whose whole value differs; names that only this record has
    /// stay. Returns whether something changed (true for the record itself).
    bool CompareAndApplyStats(const Ref<UserContentValueObject>& newContent);
};

/// A robot: a voxel body on a chassis with its weapons.
class UserVehicleValueObject : public UserContentValueObject {
public:
    /// Text id of the robot body.
    std::string ChassisCatalogId;
    Bytes ChunkData;
    int32_t ChunkDataVersion = 0;
    int32_t WeaponDataVersion = 0;
    std::optional<std::vector<uint32_t>> ChassisColors;
    std::optional<std::vector<uint32_t>> WeaponColors;
    /// The passive skill of each slot; templates of one load share one list.
    std::shared_ptr<std::vector<int32_t>> ParsedPassiveSkills;
};

/// A world; homes are one of its kinds.
class UserArenaValueObject : public UserContentValueObject {
public:
    /// The game mode the world is made for; -1 for none.
    int32_t RelatedGameMode = -1;
};

/// A player's home: a world of its own kind.
class UserHomeValueObject : public UserArenaValueObject {};

/// A prefab or a robot part; ready-made ones are game content.
class UserPrefabValueObject : public UserContentValueObject {
public:
    bool IsGameContent = false;
    std::string GameContentId;
    std::string GameContentViewId;
    std::optional<std::vector<std::string>> Tags;
    /// The content group that the prefab was made for: 2 a world prefab, anything else a robot part.
    int32_t ActualContentGroup = 0;
};

/// A pet.
class UserPetValueObject : public UserContentValueObject {
public:
    int32_t Level = 0;
};

/// A photo.
class UserPhotoValueObject : public UserContentValueObject {};

/// A painting made of blocks.
class UserBlockPaintingValueObject : public UserContentValueObject {};

}  // namespace tl
