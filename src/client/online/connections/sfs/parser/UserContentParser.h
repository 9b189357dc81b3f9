#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "protocol/WireValue.h"

namespace tl {

class BaseVoxelMeshValueObject;
class LevelListParser;
class PhotoListParser;
class PrefabListParser;
class UserArenaValueObject;
class UserContentValueObject;
class UserPhotoValueObject;
class UserPrefabValueObject;
class UserVehicleValueObject;
class VehicleListParser;

/// Fills a creation record's statistics ("st": counts by name) and whether the player liked it ("hl") from a
/// lobby message; it reads nothing else of the record.
class ContentStatsParser final : public virtual Object {
public:
    static constexpr const char* KEY_STATS = "st";
    static constexpr const char* KEY_HAS_LIKED = "hl";

    void ParseEntry(const WireObject& data, const Ref<UserContentValueObject>& content) const;
};

/// Turns the creations that lobby replies carry into content records. One shared parser of each kind lives in
/// the static fields, made by `Initialize()` once the catalogues are loaded. This base reads the generic keys
/// shared by the voting pairs: "id", "g", "n", "j", "l".
class UserContentParser : public virtual Object {
public:
    static inline Ref<VehicleListParser> VehicleParser;
    static inline Ref<LevelListParser> ArenaParser;
    static inline Ref<PrefabListParser> PrefabParser;
    static inline Ref<PhotoListParser> PhotoParser;
    static inline Ref<ContentStatsParser> StatsParser;

    static void Initialize();

    // The readers of the keys that list entries and detail replies write alike.
    /// A region key, lower-cased; empty when missing.
    static std::string RegionOf(const WireObject& data, const char* key);
    /// A colour list; none when missing, empty or unreadable.
    static std::optional<std::vector<uint32_t>> ColoursOf(const WireObject& data, const char* key);
    /// A placed-item list (a world's items, a robot's weapons) of a version; missing or unreadable, an empty list.
    static std::vector<Ref<BaseVoxelMeshValueObject>> PlacedItemsOf(const std::optional<Bytes>& bytes, int32_t version);

    /// A record from a message with the generic keys: the kind's own keys first, then the generic ones, then
    /// the statistics.
    Ref<UserContentValueObject> ParseGenericObject(const WireObject& data) const;

protected:
    /// Makes the record of the kind and reads its own keys; the base makes a plain record.
    virtual Ref<UserContentValueObject> ParseSpecificObjectData(const WireObject& data) const;
};

/// World summaries of lists and highlights.
class LevelListParser final : public virtual Object {
public:
    Ref<UserArenaValueObject> ParseEntry(const WireObject& data) const;
    std::vector<Ref<UserArenaValueObject>> PaserLevelList(const WireValue::Array& data) const;
};

/// Robot records of the robot lists, of "gy" and of the generic path; and the robot summary bytes.
class VehicleListParser final : public UserContentParser {
public:
    /// The most that robot summary bytes inflate to: a robot's voxels take far less.
    static constexpr size_t SUMMARY_INFLATE_LIMIT = 4 * 1024 * 1024;

    Ref<UserVehicleValueObject> ParseEntry(const WireObject& data) const;
    std::vector<Ref<UserVehicleValueObject>> ParseVehicleList(const WireValue::Array& data) const;
    /// A robot from the summary bytes, or null for missing, empty or unreadable bytes; the bytes are emptied.
    Ref<UserVehicleValueObject> FromBytearray(Bytes& data) const;

    /// The passive skills of a comma-separated text, padded with zeros to the slot count of the highest level.
    static std::shared_ptr<std::vector<int32_t>> ParsePassiveSkills(const WireObject& data, const char* key);

protected:
    Ref<UserContentValueObject> ParseSpecificObjectData(const WireObject& data) const override;
};

/// Photo records.
class PhotoListParser final : public UserContentParser {
public:
    Ref<UserPhotoValueObject> ParserEntry(const WireObject& data) const;

protected:
    Ref<UserContentValueObject> ParseSpecificObjectData(const WireObject& data) const override;
};

/// Prefab records of either prefab group ("g" 1 robot part, 2 world prefab).
class PrefabListParser final : public UserContentParser {
public:
    Ref<UserPrefabValueObject> ParserEntry(const WireObject& data) const;

protected:
    Ref<UserContentValueObject> ParseSpecificObjectData(const WireObject& data) const override;
};

}  // namespace tl
