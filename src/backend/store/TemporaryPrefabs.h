#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "backend/store/SqliteDatabase.h"
#include "base/Bytes.h"

namespace tl::backend {

/// A prefab that a builder cut out of a co-building room's world, for the other builders to fetch.
struct TemporaryPrefabRow {
    int32_t id = 0;
    int32_t ownerActorId = 0;
    /// The world of the room it was made in: only that world's builders fetch it.
    int32_t levelId = 0;
    int64_t createdOn = 0;
    std::string name;
    std::string layoutId;
    int32_t contentGroup = 0;
    int32_t chunkVersion = 0;
    Bytes chunk;
};

/// The temporary prefabs of the co-building rooms: each lives a day, and a builder keeps at most 32, the oldest
/// making way for a new one.
class TemporaryPrefabsTable final {
public:
    static constexpr int64_t LIFETIME_MS = 24LL * 60 * 60 * 1000;
    static constexpr int32_t MAX_PER_PLAYER = 32;
    /// The only prefab data that clients write.
    static constexpr int32_t CHUNK_VERSION = 3;
    /// Cells along one edge of a prefab that the client's decoder takes.
    static constexpr int32_t MAX_EDGE = 64;
    /// Tile code, shape, rotation and colour of every cell of the largest box, and the header.
    static constexpr size_t INFLATE_LIMIT = static_cast<size_t>(MAX_EDGE) * MAX_EDGE * MAX_EDGE * 8 + 12;

    explicit TemporaryPrefabsTable(SqliteDatabase& database);

    /// Whether prefab data reads as the client's decoder reads it: a zlib stream within the limit, a header of
    /// three packed edges of 1 to 64 cells, and a tile code for every cell.
    static bool IsReadable(std::span<const uint8_t> chunk, int32_t chunkVersion);

    /// Stores a prefab and gives its id, after dropping the expired ones and the owner's oldest beyond the limit.
    int32_t Insert(const TemporaryPrefabRow& row, int64_t nowMs);
    /// A prefab that has not expired.
    std::optional<TemporaryPrefabRow> Find(int32_t id, int64_t nowMs);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
