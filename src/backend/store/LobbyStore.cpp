/*
 * Keeps the lobby's lasting state in one SQLite database: accounts with what belongs to them,
 * creations with likes and comments, pictures, quests and counters. Open must succeed first, since
 * it opens the file and makes the tables that the other methods work on. Each method then prepares
 * a statement on the shared mDatabase, binds its values from index 1, and runs it or steps through
 * rows whose columns count from 0. Nothing is cached here, so a read sees what the last write
 * stored. Some methods ask the connection for the changed row count or the last inserted id, and
 * must do so before another statement runs on it. Only Open turns an SqliteError into a return
 * value; elsewhere it passes to the caller.
 */
#include "backend/store/LobbyStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "protocol/WireFrame.h"

namespace tl::backend {
namespace {

// Runs at each Open, so every statement has to tolerate a database that already holds the tables.
// IF NOT EXISTS compares names only: a column added to a CREATE TABLE here does not reach a file
// in which that table exists. The column grp holds the group, a word that SQL reserves.
// AUTOINCREMENT keeps SQLite from handing the id of a removed row to a new creation or comment.
constexpr const char* LOBBY_SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    actor_id INTEGER PRIMARY KEY,
    profile_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    country TEXT NOT NULL,
    join_time INTEGER NOT NULL,
    modified_on INTEGER NOT NULL,
    soft INTEGER NOT NULL,
    hard INTEGER NOT NULL,
    level INTEGER NOT NULL,
    previous_level INTEGER NOT NULL,
    xp INTEGER NOT NULL,
    selected_robot INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS inventory (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    catalog_id TEXT NOT NULL,
    amount INTEGER NOT NULL,
    gotten_on INTEGER NOT NULL,
    used_on INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (actor_id, catalog_id)
);
CREATE TABLE IF NOT EXISTS settings (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (actor_id, name)
);
CREATE TABLE IF NOT EXISTS tutorial_steps (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    step INTEGER NOT NULL,
    PRIMARY KEY (actor_id, step)
);
CREATE TABLE IF NOT EXISTS scene_times (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    scene INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    PRIMARY KEY (actor_id, scene)
);
CREATE TABLE IF NOT EXISTS creations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    grp INTEGER NOT NULL,
    owner INTEGER NOT NULL,
    owner_name TEXT NOT NULL,
    owner_profile TEXT NOT NULL,
    region TEXT NOT NULL,
    name TEXT NOT NULL,
    version INTEGER NOT NULL,
    created_on INTEGER NOT NULL,
    modified_on INTEGER NOT NULL,
    public INTEGER NOT NULL,
    deleted INTEGER NOT NULL DEFAULT 0,
    featured INTEGER NOT NULL DEFAULT 0,
    chunk_version INTEGER NOT NULL,
    chunk BLOB NOT NULL,
    fields BLOB NOT NULL,
    likes INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS creations_by_owner ON creations (owner, grp);
CREATE INDEX IF NOT EXISTS creations_by_time ON creations (modified_on DESC, id DESC);
CREATE INDEX IF NOT EXISTS creations_by_likes ON creations (likes DESC, modified_on DESC, id DESC);
CREATE TABLE IF NOT EXISTS likes (
    actor_id INTEGER NOT NULL,
    creation_id INTEGER NOT NULL REFERENCES creations(id),
    PRIMARY KEY (actor_id, creation_id)
);
CREATE TABLE IF NOT EXISTS like_rewards (
    actor_id INTEGER NOT NULL,
    creation_id INTEGER NOT NULL,
    PRIMARY KEY (actor_id, creation_id)
);
CREATE TABLE IF NOT EXISTS comments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    creation_id INTEGER NOT NULL,
    grp INTEGER NOT NULL,
    actor_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    country TEXT NOT NULL,
    profile_id TEXT NOT NULL,
    text TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS comments_by_creation ON comments (creation_id, grp);
CREATE TABLE IF NOT EXISTS permissions (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    feature TEXT NOT NULL,
    state INTEGER NOT NULL,
    PRIMARY KEY (actor_id, feature)
);
CREATE TABLE IF NOT EXISTS pictures (
    kind TEXT NOT NULL,
    owner_id INTEGER NOT NULL,
    format TEXT NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (kind, owner_id)
);
CREATE TABLE IF NOT EXISTS quests (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    unique_id INTEGER NOT NULL,
    progress INTEGER NOT NULL,
    state INTEGER NOT NULL,
    is_new INTEGER NOT NULL,
    given INTEGER NOT NULL,
    PRIMARY KEY (actor_id, unique_id)
);
CREATE TABLE IF NOT EXISTS quest_days (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    path INTEGER NOT NULL,
    day INTEGER NOT NULL,
    PRIMARY KEY (actor_id, path)
);
CREATE TABLE IF NOT EXISTS wheel_days (
    actor_id INTEGER PRIMARY KEY REFERENCES accounts(actor_id),
    day INTEGER NOT NULL,
    normal_spins INTEGER NOT NULL,
    vip_spins INTEGER NOT NULL,
    tickets INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS player_effects (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    unique_id INTEGER NOT NULL,
    expires_on INTEGER NOT NULL,
    PRIMARY KEY (actor_id, unique_id)
);
CREATE TABLE IF NOT EXISTS counters (
    actor_id INTEGER NOT NULL REFERENCES accounts(actor_id),
    name TEXT NOT NULL,
    period INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (actor_id, name)
);
)sql";

// ReadAccount reads these columns by position and InsertAccount binds its twelve values in the
// same order, so a column added or moved here has to change in both, and in the number of question
// marks.
constexpr const char* ACCOUNT_COLUMNS =
    "actor_id, profile_id, name, country, join_time, modified_on, soft, hard, level, previous_level, xp, "
    "selected_robot";
// The order is what ReadCreation counts on, from id at 0 to likes at 16. InsertCreation spells out
// its own list, because it leaves the id to SQLite.
constexpr const char* CREATION_COLUMNS =
    "id, grp, owner, owner_name, owner_profile, region, name, version, created_on, modified_on, public, deleted, "
    "featured, chunk_version, chunk, fields, likes";

// Narrows a stored integer to 32 bits, for ids, amounts and states. Times and an account's xp are
// read with columnInt directly, because the cast would cut off larger values.
int32_t Int32Column(const SqliteStatement& row, int index) {
    return static_cast<int32_t>(row.columnInt(index));
}

}  // namespace

// The fields are stored as one complete wire frame, so whatever the wire format can carry fits in
// a single BLOB column and a new field needs no change of the schema.
Bytes EncodeCreationFields(const WireObject& fields) {
    return EncodeWireFrame(WireMessageKind::Extension, fields);
}

// The counterpart of EncodeCreationFields: it feeds the stored bytes to a frame reader and takes
// the first message. The message kind is not compared, only the body is used.
WireObject DecodeCreationFields(const Bytes& bytes) {
    WireFrameReader reader;
    reader.append(bytes);
    WireMessage message;
    // Any status but Message, so also a frame that is cut short, ends in an empty object. One
    // damaged row then costs that creation its fields, but does not stop a whole list from
    // loading.
    if (reader.next(message) != WireFrameReader::Status::Message) {
        LogWarn("a stored creation's fields do not decode: {}", reader.error());
        return WireObject();
    }
    return message.body;
}

// Returns false with the reason in error, both when the file does not open and when the schema
// script fails. In the second case the database has been opened but may lack tables, so the store
// must not be used after a false.
bool LobbyStore::Open(const std::filesystem::path& dataDir, std::string& error) {
    if (!mDatabase.Open(dataDir / DATABASE_FILE, error)) {
        return false;
    }
    try {
        // ExecuteScript reports a failure by throwing, unlike mDatabase.Open, so it is caught here
        // to give the caller one way of learning about either.
        mDatabase.ExecuteScript(LOBBY_SCHEMA);
    } catch (const SqliteError& fault) {
        error = fault.what();
        return false;
    }
    return true;
}

// Expects a statement that stands on a row and selected exactly ACCOUNT_COLUMNS; the numbers are
// positions in that list.
AccountRow LobbyStore::ReadAccount(const SqliteStatement& row) {
    AccountRow account;
    account.actorId = Int32Column(row, 0);
    account.profileId = row.columnText(1);
    account.name = row.columnText(2);
    account.country = row.columnText(3);
    account.joinTime = row.columnInt(4);
    account.modifiedOn = row.columnInt(5);
    account.soft = Int32Column(row, 6);
    account.hard = Int32Column(row, 7);
    account.level = Int32Column(row, 8);
    account.previousLevel = Int32Column(row, 9);
    account.xp = row.columnInt(10);
    account.selectedRobot = Int32Column(row, 11);
    return account;
}

std::optional<AccountRow> LobbyStore::FindAccount(int32_t actorId) {
    SqliteStatement query =
        mDatabase.Prepare(fmt::format("SELECT {} FROM accounts WHERE actor_id = ?", ACCOUNT_COLUMNS));
    query.bind(1, int64_t{actorId});
    // The key matches one row at most, so a single step decides: a row to read, or no such
    // account.
    if (!query.step()) {
        return std::nullopt;
    }
    return ReadAccount(query);
}

// The UNIQUE constraint on profile_id ensures that no second account can match, and gives this
// lookup an index.
std::optional<AccountRow> LobbyStore::FindAccountByProfile(const std::string& profileId) {
    SqliteStatement query =
        mDatabase.Prepare(fmt::format("SELECT {} FROM accounts WHERE profile_id = ?", ACCOUNT_COLUMNS));
    query.bind(1, profileId);
    if (!query.step()) {
        return std::nullopt;
    }
    return ReadAccount(query);
}

// A plain INSERT: an actor id or profile id that is already taken breaks a constraint and fails
// instead of overwriting the account. Callers look the account up first.
void LobbyStore::InsertAccount(const AccountRow& account) {
    SqliteStatement insert = mDatabase.Prepare(
        fmt::format("INSERT INTO accounts ({}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", ACCOUNT_COLUMNS));
    insert.bind(1, int64_t{account.actorId})
        .bind(2, account.profileId)
        .bind(3, account.name)
        .bind(4, account.country)
        .bind(5, account.joinTime)
        .bind(6, account.modifiedOn)
        .bind(7, int64_t{account.soft})
        .bind(8, int64_t{account.hard})
        .bind(9, int64_t{account.level})
        .bind(10, int64_t{account.previousLevel})
        .bind(11, account.xp)
        .bind(12, int64_t{account.selectedRobot});
    insert.run();
}

// Writes the new totals, not differences. To spend 30 of 100 soft the caller passes 70, together
// with the unchanged hard amount. An unknown actor matches no row and nothing changes.
void LobbyStore::UpdateBalances(int32_t actorId, int32_t soft, int32_t hard) {
    SqliteStatement update = mDatabase.Prepare("UPDATE accounts SET soft = ?, hard = ? WHERE actor_id = ?");
    update.bind(1, int64_t{soft}).bind(2, int64_t{hard}).bind(3, int64_t{actorId});
    update.run();
}

// The level is not worked out from the xp here; the caller passes all three values so that they
// change in one statement and stay consistent with each other.
void LobbyStore::UpdateProgress(int32_t actorId, int64_t xp, int32_t level, int32_t previousLevel) {
    SqliteStatement update =
        mDatabase.Prepare("UPDATE accounts SET xp = ?, level = ?, previous_level = ? WHERE actor_id = ?");
    update.bind(1, xp).bind(2, int64_t{level}).bind(3, int64_t{previousLevel}).bind(4, int64_t{actorId});
    update.run();
}

void LobbyStore::UpdateSelectedRobot(int32_t actorId, int32_t robotId) {
    SqliteStatement update = mDatabase.Prepare("UPDATE accounts SET selected_robot = ? WHERE actor_id = ?");
    update.bind(1, int64_t{robotId}).bind(2, int64_t{actorId});
    update.run();
}

// Gives the effects still running at nowMs, the soonest to end first. The comparison is strict: an
// effect with expires_on 5000 is listed at 4999 and gone at 5000. Expired rows are merely passed
// over and stay in the table.
std::vector<PlayerEffectRow> LobbyStore::PlayerEffects(int32_t actorId, int64_t nowMs) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT unique_id, expires_on FROM player_effects WHERE actor_id = ? AND expires_on > ? ORDER BY expires_on, "
        "unique_id");
    query.bind(1, int64_t{actorId}).bind(2, nowMs);
    std::vector<PlayerEffectRow> rows;
    while (query.step()) {
        rows.push_back({Int32Column(query, 0), query.columnInt(1)});
    }
    return rows;
}

// An effect that the player already has gets the new end time in place of the old one, even if the
// new one is earlier. A caller that wants to prolong an effect adds the remaining time itself.
void LobbyStore::PutPlayerEffect(int32_t actorId, const PlayerEffectRow& effect) {
    SqliteStatement put =
        mDatabase.Prepare("INSERT INTO player_effects (actor_id, unique_id, expires_on) VALUES (?, ?, ?) "
                          "ON CONFLICT (actor_id, unique_id) DO UPDATE SET expires_on = excluded.expires_on");
    put.bind(1, int64_t{actorId}).bind(2, int64_t{effect.uniqueId}).bind(3, effect.expiresOn);
    put.run();
}

// True only if an effect that was still running has been removed. An expired one is treated as
// absent: its row stays and the result is false, in line with what PlayerEffects lists.
bool LobbyStore::RemovePlayerEffect(int32_t actorId, int32_t uniqueId, int64_t nowMs) {
    SqliteStatement remove =
        mDatabase.Prepare("DELETE FROM player_effects WHERE actor_id = ? AND unique_id = ? AND expires_on > ?");
    remove.bind(1, int64_t{actorId}).bind(2, int64_t{uniqueId}).bind(3, nowMs);
    remove.run();
    // The count belongs to the latest change on the connection, so it is read before any other
    // statement runs.
    return mDatabase.changes() > 0;
}

std::vector<InventoryRow> LobbyStore::Inventory(int32_t actorId) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT catalog_id, amount, gotten_on, used_on FROM inventory WHERE actor_id = ? ORDER BY gotten_on, "
        "catalog_id");
    query.bind(1, int64_t{actorId});
    std::vector<InventoryRow> rows;
    while (query.step()) {
        // The braces fill InventoryRow by position, so the SELECT list has to follow the order of
        // its members.
        rows.push_back({query.columnText(0), Int32Column(query, 1), query.columnInt(2), query.columnInt(3)});
    }
    return rows;
}

// Zero stands for an item the player does not have; AddInventory leaves no rows with an amount of
// zero or less, so the two cases need no telling apart.
int32_t LobbyStore::InventoryAmount(int32_t actorId, const std::string& catalogId) {
    SqliteStatement query = mDatabase.Prepare("SELECT amount FROM inventory WHERE actor_id = ? AND catalog_id = ?");
    query.bind(1, int64_t{actorId}).bind(2, catalogId);
    return query.step() ? Int32Column(query, 0) : 0;
}

// Adds to an item or, with a negative amount, takes from it. With 3 held, adding 2 gives 5; taking
// 3 gives 0 and the row goes. Taking more than is held also ends with no row, not with a debt, so
// a caller that must refuse such a purchase checks InventoryAmount beforehand.
void LobbyStore::AddInventory(int32_t actorId, const std::string& catalogId, int32_t amount, int64_t nowMs) {
    // On a conflict only the amount changes. The item keeps its first gotten_on and with it its
    // place in Inventory's order.
    SqliteStatement upsert =
        mDatabase.Prepare("INSERT INTO inventory (actor_id, catalog_id, amount, gotten_on) VALUES (?, ?, ?, ?) "
                          "ON CONFLICT (actor_id, catalog_id) DO UPDATE SET amount = amount + excluded.amount");
    upsert.bind(1, int64_t{actorId}).bind(2, catalogId).bind(3, int64_t{amount}).bind(4, nowMs);
    upsert.run();
    // Runs after the upsert because only then is the new amount known. An item that comes back
    // later starts as a new row, with a new gotten_on and used_on at 0.
    SqliteStatement emptied =
        mDatabase.Prepare("DELETE FROM inventory WHERE actor_id = ? AND catalog_id = ? AND amount <= 0");
    emptied.bind(1, int64_t{actorId}).bind(2, catalogId);
    emptied.run();
}

std::vector<std::pair<std::string, std::string>> LobbyStore::Settings(int32_t actorId) {
    SqliteStatement query = mDatabase.Prepare("SELECT name, value FROM settings WHERE actor_id = ? ORDER BY name");
    query.bind(1, int64_t{actorId});
    std::vector<std::pair<std::string, std::string>> rows;
    while (query.step()) {
        rows.emplace_back(query.columnText(0), query.columnText(1));
    }
    return rows;
}

// One value per name: a second write under the same name replaces the first. The value is stored
// as plain text and not interpreted.
void LobbyStore::PutSetting(int32_t actorId, const std::string& name, const std::string& value) {
    SqliteStatement upsert = mDatabase.Prepare("INSERT INTO settings (actor_id, name, value) VALUES (?, ?, ?) "
                                               "ON CONFLICT (actor_id, name) DO UPDATE SET value = excluded.value");
    upsert.bind(1, int64_t{actorId}).bind(2, name).bind(3, value);
    upsert.run();
}

std::vector<int32_t> LobbyStore::TutorialSteps(int32_t actorId) {
    SqliteStatement query = mDatabase.Prepare("SELECT step FROM tutorial_steps WHERE actor_id = ? ORDER BY step");
    query.bind(1, int64_t{actorId});
    std::vector<int32_t> steps;
    while (query.step()) {
        steps.push_back(Int32Column(query, 0));
    }
    return steps;
}

// A step reported twice hits the primary key and is ignored, so callers can repeat a report
// without checking.
void LobbyStore::AddTutorialStep(int32_t actorId, int32_t step) {
    SqliteStatement insert = mDatabase.Prepare("INSERT OR IGNORE INTO tutorial_steps (actor_id, step) VALUES (?, ?)");
    insert.bind(1, int64_t{actorId}).bind(2, int64_t{step});
    insert.run();
}

std::vector<std::pair<int32_t, int32_t>> LobbyStore::SceneTimes(int32_t actorId) {
    SqliteStatement query =
        mDatabase.Prepare("SELECT scene, seconds FROM scene_times WHERE actor_id = ? ORDER BY scene");
    query.bind(1, int64_t{actorId});
    std::vector<std::pair<int32_t, int32_t>> rows;
    while (query.step()) {
        rows.emplace_back(Int32Column(query, 0), Int32Column(query, 1));
    }
    return rows;
}

// Keeps the longest time reported for a scene, not the sum or the latest. With 40 stored, a report
// of 25 leaves 40 and one of 60 makes it 60. A late or repeated report therefore cannot lower the
// value.
void LobbyStore::KeepSceneTime(int32_t actorId, int32_t scene, int32_t seconds) {
    SqliteStatement upsert =
        mDatabase.Prepare("INSERT INTO scene_times (actor_id, scene, seconds) VALUES (?, ?, ?) "
                          "ON CONFLICT (actor_id, scene) DO UPDATE SET seconds = MAX(seconds, excluded.seconds)");
    upsert.bind(1, int64_t{actorId}).bind(2, int64_t{scene}).bind(3, int64_t{seconds});
    upsert.run();
}

// Ordered by given, a running number per player that PutQuest assigns. QuestRow does not carry it,
// so callers see its effect only in the order of the list.
std::vector<QuestRow> LobbyStore::Quests(int32_t actorId) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT unique_id, progress, state, is_new FROM quests WHERE actor_id = ? ORDER BY given, unique_id");
    query.bind(1, int64_t{actorId});
    std::vector<QuestRow> quests;
    while (query.step()) {
        QuestRow quest;
        quest.uniqueId = Int32Column(query, 0);
        quest.progress = Int32Column(query, 1);
        quest.state = Int32Column(query, 2);
        quest.isNew = query.columnInt(3) != 0;
        quests.push_back(quest);
    }
    return quests;
}

void LobbyStore::PutQuest(int32_t actorId, const QuestRow& quest) {
    // A quest given again (the daily quests come round) moves to the end of the order.
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO quests (actor_id, unique_id, progress, state, is_new, given) VALUES (?, ?, ?, ?, ?, "
        "(SELECT COALESCE(MAX(given), 0) + 1 FROM quests WHERE actor_id = ?1)) "
        "ON CONFLICT (actor_id, unique_id) DO UPDATE SET progress = excluded.progress, state = excluded.state, "
        "is_new = excluded.is_new, given = CASE WHEN quests.state != 0 AND excluded.state = 0 THEN excluded.given "
        "ELSE quests.given END");
    // Five values serve six places: the ?1 in the inner SELECT reuses the actor id. The SELECT
    // offers the player's highest given plus one, which a new quest takes. For a known quest it
    // counts only when the state goes from nonzero to 0. With quests at 1, 2 and 3, restarting the
    // finished first one moves it to 4, while a mere progress update leaves it at 1.
    upsert.bind(1, int64_t{actorId})
        .bind(2, int64_t{quest.uniqueId})
        .bind(3, int64_t{quest.progress})
        .bind(4, int64_t{quest.state})
        .bind(5, int64_t{quest.isNew ? 1 : 0});
    upsert.run();
}

// No value means that no day was ever stored for this path, which a caller can tell from a stored
// day 0.
std::optional<int64_t> LobbyStore::QuestDay(int32_t actorId, int32_t path) {
    SqliteStatement query = mDatabase.Prepare("SELECT day FROM quest_days WHERE actor_id = ? AND path = ?");
    query.bind(1, int64_t{actorId}).bind(2, int64_t{path});
    if (!query.step()) {
        return std::nullopt;
    }
    return query.columnInt(0);
}

void LobbyStore::PutQuestDay(int32_t actorId, int32_t path, int64_t day) {
    SqliteStatement upsert = mDatabase.Prepare("INSERT INTO quest_days (actor_id, path, day) VALUES (?, ?, ?) "
                                               "ON CONFLICT (actor_id, path) DO UPDATE SET day = excluded.day");
    upsert.bind(1, int64_t{actorId}).bind(2, int64_t{path}).bind(3, day);
    upsert.run();
}

// Expects a statement that selected exactly CREATION_COLUMNS and stands on a row. It loads the
// whole chunk and decodes the fields, so listing many creations costs as much as reading each in
// full.
CreationRow LobbyStore::ReadCreation(const SqliteStatement& row) {
    CreationRow creation;
    creation.id = Int32Column(row, 0);
    creation.group = Int32Column(row, 1);
    creation.owner = Int32Column(row, 2);
    creation.ownerName = row.columnText(3);
    creation.ownerProfileId = row.columnText(4);
    creation.region = row.columnText(5);
    creation.name = row.columnText(6);
    creation.version = Int32Column(row, 7);
    creation.createdOn = row.columnInt(8);
    creation.modifiedOn = row.columnInt(9);
    creation.isPublic = row.columnInt(10) != 0;
    creation.deleted = row.columnInt(11) != 0;
    creation.featured = row.columnInt(12) != 0;
    creation.chunkVersion = Int32Column(row, 13);
    creation.chunk = row.columnBytes(14);
    creation.fields = DecodeCreationFields(row.columnBytes(15));
    creation.likes = Int32Column(row, 16);
    return creation;
}

// Also returns a creation that is marked as deleted; the caller has to look at the deleted flag.
std::optional<CreationRow> LobbyStore::FindCreation(int32_t id) {
    SqliteStatement query = mDatabase.Prepare(fmt::format("SELECT {} FROM creations WHERE id = ?", CREATION_COLUMNS));
    query.bind(1, int64_t{id});
    if (!query.step()) {
        return std::nullopt;
    }
    return ReadCreation(query);
}

// The id in the given row is ignored; SQLite assigns one, and the return value is the only place
// where the caller learns it. All other members are stored as given, including both times and the
// like count.
int32_t LobbyStore::InsertCreation(const CreationRow& creation) {
    SqliteStatement insert = mDatabase.Prepare(
        "INSERT INTO creations (grp, owner, owner_name, owner_profile, region, name, version, created_on, "
        "modified_on, public, deleted, featured, chunk_version, chunk, fields, likes) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, int64_t{creation.group})
        .bind(2, int64_t{creation.owner})
        .bind(3, creation.ownerName)
        .bind(4, creation.ownerProfileId)
        .bind(5, creation.region)
        .bind(6, creation.name)
        .bind(7, int64_t{creation.version})
        .bind(8, creation.createdOn)
        .bind(9, creation.modifiedOn)
        .bind(10, int64_t{creation.isPublic})
        .bind(11, int64_t{creation.deleted})
        .bind(12, int64_t{creation.featured})
        .bind(13, int64_t{creation.chunkVersion})
        .bind(14, creation.chunk)
        .bind(15, EncodeCreationFields(creation.fields))
        .bind(16, int64_t{creation.likes});
    insert.run();
    return static_cast<int32_t>(mDatabase.lastInsertId());
}

// Writes only what a save may change. Owner, group, region, creation time, and the deleted and
// featured flags in the given row are ignored. So is the like count, which means that a row read
// before someone's like does not undo that like when it is saved.
void LobbyStore::UpdateCreation(const CreationRow& creation) {
    SqliteStatement update = mDatabase.Prepare(
        "UPDATE creations SET name = ?, version = ?, modified_on = ?, public = ?, chunk_version = ?, chunk = ?, "
        "fields = ? WHERE id = ?");
    update.bind(1, creation.name)
        .bind(2, int64_t{creation.version})
        .bind(3, creation.modifiedOn)
        .bind(4, int64_t{creation.isPublic})
        .bind(5, int64_t{creation.chunkVersion})
        .bind(6, creation.chunk)
        .bind(7, EncodeCreationFields(creation.fields))
        .bind(8, int64_t{creation.id});
    update.run();
}

// The row and its voxels stay in the table; FindCreations and CountCreations leave it out from now
// on. The time of deletion takes the place of the last modification time.
void LobbyStore::MarkCreationDeleted(int32_t id, int64_t nowMs) {
    SqliteStatement update = mDatabase.Prepare("UPDATE creations SET deleted = 1, modified_on = ? WHERE id = ?");
    update.bind(1, nowMs).bind(2, int64_t{id});
    update.run();
}

// Every filter that is on must hold. The id at the end of each order breaks ties between equal
// times, so that pages taken with skip and take do not shuffle rows among themselves.
std::vector<CreationRow> LobbyStore::FindCreations(const CreationQuery& query) {
    // One fixed statement; a filter that is off binds a value that lets every row through.
    const char* order = query.byLikes ? "likes DESC, modified_on DESC, id DESC" : "modified_on DESC, id DESC";
    // Each filter is a pair of the form "off OR matches": with group -1 the test ? < 0 is true and
    // grp no longer matters, with group 2 only grp = 2 passes. The name is searched with instr, so
    // % and _ are ordinary characters, and lower makes the case of ASCII letters irrelevant. The
    // order is formatted into the text because a bound value cannot name columns.
    SqliteStatement select = mDatabase.Prepare(fmt::format(
        "SELECT {} FROM creations WHERE deleted = 0 AND (? < 0 OR grp = ?) AND (? < 0 OR owner = ?) "
        "AND (? = 0 OR public = 1) AND (? = 0 OR featured = 1) AND (? = '' OR instr(lower(name), lower(?)) > 0) "
        "AND (? = 0 OR owner_profile IN (SELECT value FROM json_each(?))) "
        "ORDER BY {} LIMIT ? OFFSET ?",
        CREATION_COLUMNS, order));
    // Group, owner and name are bound twice, once for the switch and once for the comparison. The
    // owner profiles travel as one JSON array that json_each unfolds, so the statement needs no
    // varying number of question marks; an empty list with the filter on matches nothing. The
    // replace handler keeps dump from throwing on invalid UTF-8. SQLite reads a negative LIMIT as
    // no limit, so a negative take is raised to 0 and returns no rows.
    select.bind(1, int64_t{query.group})
        .bind(2, int64_t{query.group})
        .bind(3, int64_t{query.owner})
        .bind(4, int64_t{query.owner})
        .bind(5, int64_t{query.publicOnly})
        .bind(6, int64_t{query.featuredOnly})
        .bind(7, query.nameContains)
        .bind(8, query.nameContains)
        .bind(9, int64_t{query.byOwnerProfiles})
        .bind(10, nlohmann::json(query.ownerProfiles).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .bind(11, int64_t{std::max(query.take, 0)})
        .bind(12, int64_t{std::max(query.skip, 0)});
    std::vector<CreationRow> rows;
    while (select.step()) {
        rows.push_back(ReadCreation(select));
    }
    return rows;
}

// Asks for the player and the day together. If the stored row is of another day, nothing is found
// and the result carries the asked day with WheelDayRow's default counts. Spins stored for day 10
// thus do not count on day 11, without any reset having to run.
WheelDayRow LobbyStore::WheelDay(int32_t actorId, int64_t day) {
    SqliteStatement query =
        mDatabase.Prepare("SELECT normal_spins, vip_spins, tickets FROM wheel_days WHERE actor_id = ? AND day = ?");
    query.bind(1, int64_t{actorId}).bind(2, day);
    WheelDayRow use;
    use.day = day;
    if (query.step()) {
        use.normalSpins = Int32Column(query, 0);
        use.vipSpins = Int32Column(query, 1);
        use.tickets = Int32Column(query, 2);
    }
    return use;
}

// The table's key is the player alone, so the row of the previous day is replaced and each player
// has one row at most.
void LobbyStore::PutWheelDay(int32_t actorId, const WheelDayRow& use) {
    SqliteStatement put = mDatabase.Prepare(
        "INSERT OR REPLACE INTO wheel_days (actor_id, day, normal_spins, vip_spins, tickets) VALUES (?, ?, ?, ?, ?)");
    put.bind(1, int64_t{actorId}).bind(2, use.day).bind(3, int64_t{use.normalSpins}).bind(4, int64_t{use.vipSpins});
    put.bind(5, int64_t{use.tickets});
    put.run();
}

// A counter that was never stored comes back as a default CounterRow, not as an error.
CounterRow LobbyStore::Counter(int32_t actorId, const std::string& name) {
    SqliteStatement query = mDatabase.Prepare("SELECT period, count FROM counters WHERE actor_id = ? AND name = ?");
    query.bind(1, int64_t{actorId}).bind(2, name);
    CounterRow counter;
    if (query.step()) {
        counter.period = query.columnInt(0);
        counter.count = Int32Column(query, 1);
    }
    return counter;
}

// A count is valid only within its own period. With period 7 and count 3 stored, asking for 7
// gives 3 and asking for 8 gives 0, so a new period starts from zero without a write.
int32_t LobbyStore::CountIn(int32_t actorId, const std::string& name, int64_t period) {
    const CounterRow counter = Counter(actorId, name);
    return counter.period == period ? counter.count : 0;
}

// Replaces period and count together, which is how a counter moves into a new period: the old
// period's count is not kept.
void LobbyStore::PutCounter(int32_t actorId, const std::string& name, const CounterRow& counter) {
    SqliteStatement put =
        mDatabase.Prepare("INSERT OR REPLACE INTO counters (actor_id, name, period, count) VALUES (?, ?, ?, ?)");
    put.bind(1, int64_t{actorId}).bind(2, name).bind(3, counter.period).bind(4, int64_t{counter.count});
    put.run();
}

std::vector<std::pair<std::string, CounterRow>> LobbyStore::CountersNamed(int32_t actorId, const std::string& prefix) {
    // A comparison of the name's start rather than LIKE, so that no character of the prefix is a pattern.
    SqliteStatement query = mDatabase.Prepare(
        "SELECT name, period, count FROM counters WHERE actor_id = ? AND substr(name, 1, ?) = ? ORDER BY name");
    query.bind(1, int64_t{actorId}).bind(2, static_cast<int64_t>(prefix.size())).bind(3, prefix);
    std::vector<std::pair<std::string, CounterRow>> counters;
    while (query.step()) {
        counters.push_back({query.columnText(0), CounterRow{query.columnInt(1), Int32Column(query, 2)}});
    }
    return counters;
}

// The highest xp comes first and, among equals, the lower actor id. ExperienceRank relies on this
// same order, so the two must change together. The account leftOut is skipped before paging and
// takes up no place.
std::vector<AccountRow> LobbyStore::AccountsByExperience(int32_t skip, int32_t take, int32_t leftOut) {
    SqliteStatement query = mDatabase.Prepare(
        fmt::format("SELECT {} FROM accounts WHERE actor_id != ? ORDER BY xp DESC, actor_id ASC LIMIT ? OFFSET ?",
                    ACCOUNT_COLUMNS));
    query.bind(1, int64_t{leftOut}).bind(2, int64_t{take}).bind(3, int64_t{skip});
    std::vector<AccountRow> accounts;
    while (query.step()) {
        accounts.push_back(ReadAccount(query));
    }
    return accounts;
}

// Counts the accounts that AccountsByExperience would list ahead of this one and adds 1, so ranks
// start at 1. With 500 xp and actor id 12, two accounts at 900 and one at 500 with id 5 are ahead,
// which gives rank 4. The xp is taken from the given row, not read again.
int32_t LobbyStore::ExperienceRank(const AccountRow& account, int32_t leftOut) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT count(*) FROM accounts WHERE actor_id != ? AND (xp > ? OR (xp = ? AND actor_id < ?))");
    query.bind(1, int64_t{leftOut}).bind(2, account.xp).bind(3, account.xp).bind(4, int64_t{account.actorId});
    return (query.step() ? Int32Column(query, 0) : 0) + 1;
}

int32_t LobbyStore::CountCreations(int32_t owner, int32_t group) {
    SqliteStatement query =
        mDatabase.Prepare("SELECT count(*) FROM creations WHERE owner = ? AND grp = ? AND deleted = 0");
    query.bind(1, int64_t{owner}).bind(2, int64_t{group});
    return query.step() ? Int32Column(query, 0) : 0;
}

// Returns whether anything changed: liking twice, or taking back a like that was never given,
// returns false and leaves the count alone. The likes table says who liked; the likes column in
// creations repeats the total so that lists can sort by it.
bool LobbyStore::SetLike(int32_t actorId, int32_t creationId, bool liked) {
    SqliteStatement change =
        mDatabase.Prepare(liked ? "INSERT OR IGNORE INTO likes (actor_id, creation_id) VALUES (?, ?)"
                                : "DELETE FROM likes WHERE actor_id = ? AND creation_id = ?");
    change.bind(1, int64_t{actorId}).bind(2, int64_t{creationId});
    change.run();
    // This check keeps the total in step with the likes table. Without it, a repeated like would
    // raise the count again while adding no row.
    if (mDatabase.changes() == 0) {
        return false;
    }
    // With two arguments max is SQLite's scalar function, not the aggregate; it holds the count at
    // 0 or above.
    SqliteStatement count = mDatabase.Prepare("UPDATE creations SET likes = max(likes + ?, 0) WHERE id = ?");
    count.bind(1, int64_t{liked ? 1 : -1}).bind(2, int64_t{creationId});
    count.run();
    return true;
}

// True only the first time for this player and creation. The mark is separate from the like
// itself, and taking back a like does not remove it, so liking the same creation again does not
// earn a second reward.
bool LobbyStore::MarkLikeRewarded(int32_t actorId, int32_t creationId) {
    SqliteStatement mark =
        mDatabase.Prepare("INSERT OR IGNORE INTO like_rewards (actor_id, creation_id) VALUES (?, ?)");
    mark.bind(1, int64_t{actorId}).bind(2, int64_t{creationId});
    mark.run();
    return mDatabase.changes() > 0;
}

// Comments are found by creation id and group together, so both have to match what InsertComment
// stored.
int32_t LobbyStore::CountComments(int32_t creationId, int32_t group) {
    SqliteStatement query = mDatabase.Prepare("SELECT count(*) FROM comments WHERE creation_id = ? AND grp = ?");
    query.bind(1, int64_t{creationId}).bind(2, int64_t{group});
    return query.step() ? static_cast<int32_t>(query.columnInt(0)) : 0;
}

// The selected 1 is never read; whether a row exists is the whole answer.
bool LobbyStore::HasLiked(int32_t actorId, int32_t creationId) {
    SqliteStatement query = mDatabase.Prepare("SELECT 1 FROM likes WHERE actor_id = ? AND creation_id = ?");
    query.bind(1, int64_t{actorId}).bind(2, int64_t{creationId});
    return query.step();
}

// Name, country and profile id are copied into the comment, so a list needs no lookup of accounts,
// and a later change to an account does not alter its old comments.
int32_t LobbyStore::InsertComment(const CommentRow& comment) {
    SqliteStatement insert =
        mDatabase.Prepare("INSERT INTO comments (creation_id, grp, actor_id, name, country, profile_id, text, time) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, int64_t{comment.creationId})
        .bind(2, int64_t{comment.group})
        .bind(3, int64_t{comment.actorId})
        .bind(4, comment.name)
        .bind(5, comment.country)
        .bind(6, comment.profileId)
        .bind(7, comment.text)
        .bind(8, comment.time);
    insert.run();
    return static_cast<int32_t>(mDatabase.lastInsertId());
}

namespace {

// ReadCommentRow depends on this order. It stands apart from the lists at the top, but serves
// FindComment and Comments in the same way.
constexpr const char* COMMENT_COLUMNS = "id, creation_id, grp, actor_id, name, country, profile_id, text, time";

// Fills CommentRow by position. The first four members are all 32-bit numbers, so swapping two of
// them here or in COMMENT_COLUMNS would still compile and mix up the ids.
CommentRow ReadCommentRow(const SqliteStatement& row) {
    return {Int32Column(row, 0), Int32Column(row, 1), Int32Column(row, 2), Int32Column(row, 3), row.columnText(4),
            row.columnText(5),   row.columnText(6),   row.columnText(7),   row.columnInt(8)};
}

}  // namespace

std::optional<CommentRow> LobbyStore::FindComment(int32_t id) {
    SqliteStatement query = mDatabase.Prepare(fmt::format("SELECT {} FROM comments WHERE id = ?", COMMENT_COLUMNS));
    query.bind(1, int64_t{id});
    if (!query.step()) {
        return std::nullopt;
    }
    return ReadCommentRow(query);
}

void LobbyStore::DeleteComment(int32_t id) {
    SqliteStatement remove = mDatabase.Prepare("DELETE FROM comments WHERE id = ?");
    remove.bind(1, int64_t{id});
    remove.run();
}

// Newest first, with the higher id first among comments of the same time, so that pages stay
// stable. A negative take gives no rows and a negative skip starts at the first.
std::vector<CommentRow> LobbyStore::Comments(int32_t creationId, int32_t group, int32_t skip, int32_t take) {
    SqliteStatement query = mDatabase.Prepare(fmt::format(
        "SELECT {} FROM comments WHERE creation_id = ? AND grp = ? ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
        COMMENT_COLUMNS));
    query.bind(1, int64_t{creationId})
        .bind(2, int64_t{group})
        .bind(3, int64_t{std::max(take, 0)})
        .bind(4, int64_t{std::max(skip, 0)});
    std::vector<CommentRow> rows;
    while (query.step()) {
        rows.push_back(ReadCommentRow(query));
    }
    return rows;
}

// One picture per kind and owner. Format and bytes are replaced together, so the stored format
// keeps describing the stored bytes.
void LobbyStore::PutPicture(const std::string& kind, int32_t ownerId, const std::string& format, const Bytes& bytes) {
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO pictures (kind, owner_id, format, bytes) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (kind, owner_id) DO UPDATE SET format = excluded.format, bytes = excluded.bytes");
    upsert.bind(1, kind).bind(2, int64_t{ownerId}).bind(3, format).bind(4, bytes);
    upsert.run();
}

void LobbyStore::DeletePicture(const std::string& kind, int32_t ownerId) {
    SqliteStatement remove = mDatabase.Prepare("DELETE FROM pictures WHERE kind = ? AND owner_id = ?");
    remove.bind(1, kind).bind(2, int64_t{ownerId});
    remove.run();
}

namespace {

/// The first text that sorts after every text beginning with the prefix, byte by byte as SQLite compares texts;
/// none for a prefix that every later text begins with (empty, or all 0xFF bytes).
std::optional<std::string> FirstTextPastPrefix(std::string prefix) {
    // A trailing 0xFF has no greater byte to step up to, so it is dropped and the byte before it
    // is raised instead: "ab" followed by 0xFF becomes "ac".
    while (!prefix.empty() && static_cast<uint8_t>(prefix.back()) == 0xFF) {
        prefix.pop_back();
    }
    if (prefix.empty()) {
        return std::nullopt;
    }
    // The loop has left a last byte below 0xFF, so adding 1 cannot wrap around. The step through
    // uint8_t matters where char is signed and bytes from 0x80 up would count as negative.
    prefix.back() = static_cast<char>(static_cast<uint8_t>(prefix.back()) + 1);
    return prefix;
}

}  // namespace

int32_t LobbyStore::CountPictures(const std::string& kindPrefix, int32_t ownerId) {
    // The kinds that begin with the prefix sort from it up to the first text past them all, so the count walks the
    // table's own index.
    const std::optional<std::string> pastPrefix = FirstTextPastPrefix(kindPrefix);
    // Without an upper limit, everything from the prefix onwards begins with it, so the lower
    // bound alone is enough. An empty prefix counts all the pictures of this owner.
    if (!pastPrefix) {
        SqliteStatement query = mDatabase.Prepare("SELECT COUNT(*) FROM pictures WHERE kind >= ? AND owner_id = ?");
        query.bind(1, kindPrefix).bind(2, int64_t{ownerId});
        return query.step() ? static_cast<int32_t>(query.columnInt(0)) : 0;
    }
    // For the prefix "photo" the range runs from "photo" up to but not including "photp", so
    // "photo" itself and "photo_2" count and "pic" does not. The owner is then compared within
    // that range.
    SqliteStatement query =
        mDatabase.Prepare("SELECT COUNT(*) FROM pictures WHERE kind >= ? AND kind < ? AND owner_id = ?");
    query.bind(1, kindPrefix).bind(2, *pastPrefix).bind(3, int64_t{ownerId});
    return query.step() ? static_cast<int32_t>(query.columnInt(0)) : 0;
}

// Returns the format and the bytes as a pair, or nothing if no picture is stored under this kind
// and owner.
std::optional<std::pair<std::string, Bytes>> LobbyStore::FindPicture(const std::string& kind, int32_t ownerId) {
    SqliteStatement query = mDatabase.Prepare("SELECT format, bytes FROM pictures WHERE kind = ? AND owner_id = ?");
    query.bind(1, kind).bind(2, int64_t{ownerId});
    if (!query.step()) {
        return std::nullopt;
    }
    return std::make_pair(query.columnText(0), query.columnBytes(1));
}

// No value means that nothing was ever stored for this feature, which is different from a stored
// state of 0; the caller decides what applies then.
std::optional<int32_t> LobbyStore::PermissionState(int32_t actorId, const std::string& feature) {
    SqliteStatement query = mDatabase.Prepare("SELECT state FROM permissions WHERE actor_id = ? AND feature = ?");
    query.bind(1, int64_t{actorId}).bind(2, feature);
    if (!query.step()) {
        return std::nullopt;
    }
    return Int32Column(query, 0);
}

// The latest state replaces the one before it, and no earlier states are kept. The feature name is
// matched exactly, including its case.
void LobbyStore::PutPermissionState(int32_t actorId, const std::string& feature, int32_t state) {
    SqliteStatement upsert = mDatabase.Prepare("INSERT INTO permissions (actor_id, feature, state) VALUES (?, ?, ?) "
                                               "ON CONFLICT (actor_id, feature) DO UPDATE SET state = excluded.state");
    upsert.bind(1, int64_t{actorId}).bind(2, feature).bind(3, int64_t{state});
    upsert.run();
}

}  // namespace tl::backend
