#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

/// The base record of a player's creation (a world, robot, prefab, pet or photo).
class UserContentValueObject : public virtual Object {
public:
    int32_t ContentId = 0;
    int32_t ContentVersion = 0;
    std::string ContentName;
    int32_t OwnerId = 0;
    /// Text id of the creation's voxel layout; none when the record names none.
    std::optional<std::string> LayoutId;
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
class UserArenaValueObject : public UserContentValueObject {};

/// A prefab or a robot part; ready-made ones are game content.
class UserPrefabValueObject : public UserContentValueObject {
public:
    bool IsGameContent = false;
    std::string GameContentId;
    std::string GameContentViewId;
    std::optional<std::vector<std::string>> Tags;
};

/// A pet.
class UserPetValueObject : public UserContentValueObject {};

/// A photo.
class UserPhotoValueObject : public UserContentValueObject {};

}  // namespace tl
