/*
 * Stores prefab chunks in an SQLite table, each row with an owner and a creation time, and hands
 * them back by id while they are younger than a day. The constructor creates the table, so a fresh
 * database works without further setup. Insert clears out expired and surplus rows before it adds
 * one, while Find deletes nothing and filters by age itself. Insert doesn't call IsReadable, so a
 * caller that wants only decodable chunks must check them first. The caller passes in the current
 * time; the clock is not read here.
 */
#include "backend/store/TemporaryPrefabs.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr const char* TEMPORARY_PREFABS_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS temporary_prefabs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner_actor_id INTEGER NOT NULL,
    level_id INTEGER NOT NULL,
    created_ms INTEGER NOT NULL,
    name TEXT NOT NULL,
    layout_id TEXT NOT NULL,
    content_group INTEGER NOT NULL,
    chunk_version INTEGER NOT NULL,
    chunk BLOB NOT NULL
);
CREATE INDEX IF NOT EXISTS temporary_prefabs_owner ON temporary_prefabs (owner_actor_id, created_ms);
)";

constexpr int32_t EDGE_BITS = 8;
constexpr int32_t EDGE_MASK = 0xFF;
constexpr int32_t EDGES = 3;
constexpr size_t TILE_BYTES = 2;

}  // namespace

TemporaryPrefabsTable::TemporaryPrefabsTable(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(TEMPORARY_PREFABS_SCHEMA);
}

bool TemporaryPrefabsTable::IsReadable(std::span<const uint8_t> chunk, int32_t chunkVersion) {
    if (chunkVersion != CHUNK_VERSION || chunk.empty()) {
        return false;
    }
    try {
        ByteArray data(chunk);
        data.uncompress(INFLATE_LIMIT);
        const int32_t size = data.readInt();
        size_t cells = 1;
        for (int32_t axis = 0; axis < EDGES; ++axis) {
            // The three edges sit in the low three bytes, lowest first: a size of 0x00100804 gives
            // edges of 4, 8 and 16 cells. The top byte is ignored.
            const int32_t edge = (size >> (axis * EDGE_BITS)) & EDGE_MASK;
            if (edge < 1 || edge > MAX_EDGE) {
                throw DecodeError("a prefab edge of " + std::to_string(edge) + " cells");
            }
            // With each edge held to 64 the product stays at or below 262144, so neither it nor
            // the byte count below can overflow.
            cells *= static_cast<size_t>(edge);
        }
        // The base and the corrected base, then the tile codes.
        data.readInt();
        data.readInt();
        data.require(cells * TILE_BYTES, "tile codes");
        return true;
    } catch (const DecodeError& error) {
        LogInfo("store: a temporary prefab does not read: {}", error.what());
        return false;
    }
}

int32_t TemporaryPrefabsTable::Insert(const TemporaryPrefabRow& row, int64_t nowMs) {
    SqliteStatement expire = mDatabase.Prepare("DELETE FROM temporary_prefabs WHERE created_ms <= ?");
    // A row exactly LIFETIME_MS old is deleted here, and Find's strict comparison hides it at the
    // same instant.
    expire.bind(1, nowMs - LIFETIME_MS);
    expire.run();
    // Room for the new one among the owner's newest.
    SqliteStatement trim = mDatabase.Prepare(
        "DELETE FROM temporary_prefabs WHERE owner_actor_id = ? AND id NOT IN (SELECT id FROM temporary_prefabs "
        "WHERE owner_actor_id = ? ORDER BY created_ms DESC, id DESC LIMIT ?)");
    // Keeping the newest 31 leaves the owner at most 32 once the new row is in. Rows of the same
    // millisecond are ranked by id, so the later insert survives.
    trim.bind(1, int64_t{row.ownerActorId}).bind(2, int64_t{row.ownerActorId}).bind(3, int64_t{MAX_PER_PLAYER - 1});
    trim.run();
    SqliteStatement insert = mDatabase.Prepare(
        "INSERT INTO temporary_prefabs (owner_actor_id, level_id, created_ms, name, layout_id, content_group, "
        "chunk_version, chunk) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // The id and createdOn of the given row are not used: SQLite assigns the id and nowMs becomes
    // the creation time.
    insert.bind(1, int64_t{row.ownerActorId})
        .bind(2, int64_t{row.levelId})
        .bind(3, nowMs)
        .bind(4, row.name)
        .bind(5, row.layoutId)
        .bind(6, int64_t{row.contentGroup})
        .bind(7, int64_t{row.chunkVersion})
        .bind(8, std::span<const uint8_t>(row.chunk));
    insert.run();
    return static_cast<int32_t>(mDatabase.lastInsertId());
}

std::optional<TemporaryPrefabRow> TemporaryPrefabsTable::Find(int32_t id, int64_t nowMs) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT owner_actor_id, level_id, created_ms, name, layout_id, content_group, chunk_version, chunk FROM "
        "temporary_prefabs WHERE id = ? AND created_ms > ?");
    // Rows are removed only during an Insert, so an expired one may still be in the table and has
    // to be excluded here.
    query.bind(1, int64_t{id}).bind(2, nowMs - LIFETIME_MS);
    if (!query.step()) {
        return std::nullopt;
    }
    TemporaryPrefabRow row;
    row.id = id;
    row.ownerActorId = static_cast<int32_t>(query.columnInt(0));
    row.levelId = static_cast<int32_t>(query.columnInt(1));
    row.createdOn = query.columnInt(2);
    row.name = query.columnText(3);
    row.layoutId = query.columnText(4);
    row.contentGroup = static_cast<int32_t>(query.columnInt(5));
    row.chunkVersion = static_cast<int32_t>(query.columnInt(6));
    row.chunk = query.columnBytes(7);
    return row;
}

}  // namespace tl::backend
