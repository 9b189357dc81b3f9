#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "client/valueobjects/user/UserVoxelBasedContentValueObject.h"

namespace tl {

class BaseVoxelMeshValueObject;
class GameInstanceAggregate;
class GameUserRecordData;
class GameUserRecordDataCollection;

/// A player's world: the voxels, the placed world items, the scenery (floor, sky dome, landscape, fog, water,
/// music), the game modes it suits, its best results and the rooms running in it.
class UserArenaValueObject : public UserVoxelBasedContentValueObject {
public:
    /// The default colour of the fog under water.
    static constexpr int32_t DEFAULT_WATER_FOG_COLOR = 0x00FFFF;
    /// The water fog colour of a copy made by a player who is not VIP.
    static constexpr int32_t CLONED_WATER_FOG_COLOR = 0x42AEDC;
    /// The floor of a world uses at most this many colours.
    static constexpr size_t MAX_FLOOR_COLORS = 3;

    /// A new, unsaved world of the signed-in player with the default floor and sky dome colours.
    static Ref<UserArenaValueObject> GetEmpty();

    std::optional<std::vector<Ref<GameInstanceAggregate>>> ActiveAggregates;
    int32_t RelatedGameMode = -1;
    std::optional<std::vector<int32_t>> GameModeCompatibility;
    /// The clear rate in percent; -1 when unknown.
    double GameModeClearRate = -1;
    bool HasRespawnPoints = false;
    /// The best results by record kind; none until the first is stored.
    Ref<GameUserRecordDataCollection> GameModeRecords;
    /// The placed world items in the placed-item list format.
    std::optional<Bytes> MeshesData;
    int32_t MeshesDataVersion = 0;
    int32_t SkydomeUniqueId = 0;
    int32_t LandscapeUniqueId = 0;
    /// Fog strength step; 0 no fog.
    int32_t FogIntensity = 0;
    /// Height of the water surface in world units; 0 no water.
    int32_t WaterLevel = 0;
    int32_t WaterFogColor = DEFAULT_WATER_FOG_COLOR;
    /// One of the game's official worlds: browsers refuse it and editors do not load its voxels.
    bool OfficalWorldMarker = false;
    /// `MeshesData` decoded; none until decoded.
    std::optional<std::vector<Ref<BaseVoxelMeshValueObject>>> ParsedMeshesData;
    /// Unique id of the world music item; 0 none.
    int32_t WorldMusicId = 0;

    /// A copy of the floor colours; none when the world has none.
    std::optional<std::vector<uint32_t>> FloorColors() const { return mFloorColors; }
    void setFloorColors(std::optional<std::vector<uint32_t>> colors) { mFloorColors = std::move(colors); }
    std::optional<std::vector<uint32_t>> SkydomeColors() const { return mSkydomeColors; }
    void setSkydomeColors(std::optional<std::vector<uint32_t>> colors) { mSkydomeColors = std::move(colors); }

    bool IsGameModeCompatible(int32_t gameMode) const;
    /// The plays over the per-mode counts, or the total count when those are all 0.
    int32_t totalGamesPlayed() const;
    /// The first running room of that game mode, or null.
    Ref<GameInstanceAggregate> getAggregateForGameMode(int32_t gameMode) const;
    /// Whether more items of one world item, or of one world item type, are placed than the catalogue allows.
    bool HasBrokenWorldItemsLimits();

    void SetRecord(const Ref<GameUserRecordData>& data);
    /// Stores a time when none of that kind is stored yet or when it is lower.
    void CompareAndSetTimeRecord(double value, const std::string& type);
    Ref<GameUserRecordData> GetRecord(const std::string& type) const;
    double GetTimeRecord(const std::string& type) const;
    std::string GetFormattedTimeRecord(const std::string& type) const;

    int32_t ModerationEntityId() const override { return MODERATION_ENTITY_WORLD; }
    std::optional<std::string> ModerationEntityType() const override { return "tessaloom-level-report"; }
    std::optional<std::string> ModerationLocation() const override { return "VMR_NameArena"; }
    std::string contentTypeName() const override;
    void CleanForCloning() override;
    void DisposeDataFromMemory() override;
    ContentKind GetClass() const override { return ContentKind::World; }

protected:
    static constexpr int32_t MODERATION_ENTITY_WORLD = 112;

    /// Fills a new record with the empty world's defaults.
    static void FillEmpty(UserArenaValueObject& world);

    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;

private:
    /// Copies the world's own fields from `source`; `keepOwnMeshes` keeps this record's placed items when the
    /// source has none.
    void takeWorldFields(const UserArenaValueObject& source, bool keepOwnMeshes);
    void ensureParsedMeshes();

    std::optional<std::vector<uint32_t>> mFloorColors;
    std::optional<std::vector<uint32_t>> mSkydomeColors;
};

/// A player's home: a world with a flag for the one the player has selected.
class UserHomeValueObject final : public UserArenaValueObject {
public:
    static Ref<UserHomeValueObject> GetEmpty();

    bool Selected = false;

    std::optional<std::string> ModerationEntityType() const override { return "tessaloom-home-report"; }
    std::optional<std::string> ModerationLocation() const override { return "VMR_NameHome"; }
    std::string contentTypeName() const override;
    ContentKind GetClass() const override { return ContentKind::Home; }
    /// A player has exactly one home: it is neither deleted nor copied.
    bool canBeDeleted() const override { return false; }
    bool IsClonable() const override { return false; }

protected:
    Ref<UserContentValueObject> newInstance() const override;
};

}  // namespace tl
