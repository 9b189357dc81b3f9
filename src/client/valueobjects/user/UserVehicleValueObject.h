#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "client/valueobjects/user/UserVoxelBasedContentValueObject.h"

namespace tl {

class BaseVoxelMeshValueObject;
class BodySkinCatalogItemValueObject;
class ChunkColorData;
class KeyValueCollection;

/// A player's robot: a voxel body on a chassis with one of its skins, the mounted weapons, a passive skill per
/// slot, the colours of body and weapons and the robot's current stats.
class UserVehicleValueObject final : public UserVoxelBasedContentValueObject {
public:
    static constexpr int32_t DEFAULT_WEAPON_DATA_VERSION = 2;
    static constexpr int32_t NO_SKIN = -1;

    UserVehicleValueObject();

    /// Makes this record a new, unsaved robot of the player on the given body skin.
    void CreateFrom(int32_t actorId, const Ref<BodySkinCatalogItemValueObject>& body);

    std::string ChassisCatalogId;
    /// The mounted weapons in the placed-item list format, as editors export them and blobs carry them.
    std::optional<Bytes> TempWeaponData;
    /// The passive skill unique id of each slot, 0 for an empty slot; none when unknown. Lists may be shared.
    std::shared_ptr<std::vector<int32_t>> ParsedPassiveSkills;
    std::optional<std::vector<Ref<BaseVoxelMeshValueObject>>> ParsedWeaponData;
    int32_t WeaponDataVersion = DEFAULT_WEAPON_DATA_VERSION;
    /// The version of the weapon bytes inside the robot's content blob.
    int32_t MeshesDataVersion = 0;
    double BoostSpeed = 0;
    /// The colours used in the chunk data, decoded once.
    Ref<ChunkColorData> ParsedColorData;
    int32_t ChassisSkinUniqueId = NO_SKIN;
    /// "Damage", "Armor", "Speed" and "Health", zero allowed.
    Ref<KeyValueCollection> CurrentStats;

    /// A copy of the body colours; none when the robot has none.
    std::optional<std::vector<uint32_t>> ChassisColors() const;
    void setChassisColors(std::optional<std::vector<uint32_t>> colors);
    /// The held body colours themselves, for callers that change them in place; null when none.
    const std::shared_ptr<std::vector<uint32_t>>& ChassisColorsRef() const { return mChassisColors; }
    std::optional<std::vector<uint32_t>> WeaponColors() const;
    void setWeaponColors(std::optional<std::vector<uint32_t>> colors);

    int32_t GetUsedPassiveSkillSlots() const;
    /// Whether the used slots are as many as the signed-in player's level has; false before the level is known.
    bool IsUsingAllSkillsSlots() const;
    /// The base stats of the game parameters.
    void CalculateStats();
    bool CanAddItem(const std::string& /*itemId*/) const { return true; }
    /// Empties the weapons (the list stays) and recomputes the stats.
    void Clean();
    /// Decodes the chunk colours once.
    void ParseColorData();
    void CleanParsedColorData() { ParsedColorData = nullptr; }

    int32_t ModerationEntityId() const override { return MODERATION_ENTITY_ROBOT; }
    std::optional<std::string> ModerationEntityType() const override { return "tessaloom-vehicle-report"; }
    std::optional<std::string> ModerationLocation() const override { return "VMR_NameKestrimo"; }
    bool WorksAsProfileImage() const override { return true; }
    std::string contentTypeName() const override;
    bool IsFullyUpgraded() const override { return IsUsingAllSkillsSlots(); }
    void DisposeDataFromMemory() override;
    ContentKind GetClass() const override { return ContentKind::Robot; }

protected:
    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;

private:
    static constexpr int32_t MODERATION_ENTITY_ROBOT = 111;

    /// The default colours of a robot body item; none when the catalogue does not know it.
    static std::shared_ptr<std::vector<uint32_t>> BodyDefaultColors(const std::string& chassisCatalogId);

    std::shared_ptr<std::vector<uint32_t>> mChassisColors;
    std::shared_ptr<std::vector<uint32_t>> mWeaponColors;
};

}  // namespace tl
