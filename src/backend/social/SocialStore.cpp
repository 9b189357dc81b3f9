/*
 * Stores the social platform's logins, tokens, friendships, blocks, conversations, messages and
 * reports in one SQLite database, reached through mDatabase. Open has to succeed first, since it
 * creates the tables that the other methods query. Lookups report a missing row as an empty
 * optional, and several deletes tell through the database's change count whether a row was there.
 * No method here begins a transaction, so steps that belong together, such as checking a name and
 * inserting it, are atomic only inside the caller's transaction. Rules on who may do what are left
 * to the caller; the tables' keys merely keep rows unique.
 */
#include "backend/social/SocialStore.h"

#include <algorithm>

namespace tl::backend {
namespace {

// Every statement says IF NOT EXISTS, so the script can run on each start without touching
// existing data. The NOCASE collation on logins.name governs both its UNIQUE constraint and plain
// comparisons with it: "Ann" and "ann" are the same name, though SQLite folds only ASCII letters.
// AUTOINCREMENT keeps ids from being reused after a delete, so a higher message id is a later
// message. Unread counts sit on the member row because each member of a conversation has their
// own.
constexpr const char* SOCIAL_SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS logins (
    actor_id INTEGER PRIMARY KEY AUTOINCREMENT,
    login_id TEXT NOT NULL UNIQUE,
    profile_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    region TEXT NOT NULL,
    email TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    vip_tier TEXT NOT NULL DEFAULT '',
    avatar_saved_on INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS refresh_tokens (
    token_hash TEXT PRIMARY KEY,
    actor_id INTEGER NOT NULL REFERENCES logins(actor_id),
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS redirect_tokens (
    token_hash TEXT PRIMARY KEY,
    actor_id INTEGER NOT NULL REFERENCES logins(actor_id),
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS password_resets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    actor_id INTEGER NOT NULL REFERENCES logins(actor_id),
    created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS password_resets_by_actor ON password_resets(actor_id, created);
CREATE TABLE IF NOT EXISTS friend_requests (
    from_profile TEXT NOT NULL,
    to_profile TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (from_profile, to_profile)
);
CREATE TABLE IF NOT EXISTS friendships (
    profile_a TEXT NOT NULL,
    profile_b TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (profile_a, profile_b)
);
CREATE TABLE IF NOT EXISTS blocks (
    blocker TEXT NOT NULL,
    blocked TEXT NOT NULL,
    created INTEGER NOT NULL,
    PRIMARY KEY (blocker, blocked)
);
CREATE TABLE IF NOT EXISTS conversations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    latest_activity INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS conversation_members (
    conversation_id INTEGER NOT NULL REFERENCES conversations(id),
    profile_id TEXT NOT NULL,
    position INTEGER NOT NULL,
    unread INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (conversation_id, profile_id)
);
CREATE INDEX IF NOT EXISTS members_by_profile ON conversation_members(profile_id);
CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    conversation_id INTEGER NOT NULL REFERENCES conversations(id),
    sender TEXT NOT NULL,
    type TEXT NOT NULL,
    body TEXT NOT NULL,
    created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS messages_by_conversation ON messages(conversation_id, id);
CREATE TABLE IF NOT EXISTS reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter TEXT NOT NULL,
    kind TEXT NOT NULL,
    target TEXT NOT NULL,
    reason TEXT NOT NULL,
    culture TEXT NOT NULL,
    created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS reports_by_reporter ON reports(reporter, created);
)sql";

// The shared start of the login queries; a WHERE clause is appended directly, hence the space at
// the end. ReadLogin reads these columns by number, so a change to their order or count has to be
// made there too.
constexpr const char* LOGIN_COLUMNS = "SELECT actor_id, login_id, profile_id, name, password_hash, region, email, "
                                      "created, vip_tier, avatar_saved_on FROM logins ";

/// A column that logins gained after stores were first made, with its value for the logins already there.
struct AddedLoginColumn {
    // Compared with the column names the table already has, so it must equal the first word of the
    // definition; otherwise the column would be added again on the next start and SQLite would
    // refuse the duplicate.
    const char* name;
    // Goes into ALTER TABLE as it stands. SQLite accepts a NOT NULL column on a table with rows
    // only if it has a default other than NULL. The same column also belongs in the CREATE TABLE
    // of SOCIAL_SCHEMA, which new stores are made from.
    const char* definition;
};

// A store made before a column existed gets it, with its default for everyone.
constexpr AddedLoginColumn ADDED_LOGIN_COLUMNS[] = {
    {"vip_tier", "vip_tier TEXT NOT NULL DEFAULT ''"},
    {"avatar_saved_on", "avatar_saved_on INTEGER NOT NULL DEFAULT 0"},
};

// Compares the real table with the list instead of keeping a schema version, so it can run on
// every start: a new store already has the columns and is left alone, and a store with only some
// of them gets the rest.
void AddMissingLoginColumns(SqliteDatabase& database) {
    for (const AddedLoginColumn& column : ADDED_LOGIN_COLUMNS) {
        SqliteStatement present = database.Prepare("SELECT 1 FROM pragma_table_info('logins') WHERE name = ?");
        present.bind(1, std::string_view(column.name));
        if (!present.step()) {
            // SQL takes no bound parameters for column definitions, so the text is joined
            // together; it comes only from the constants above.
            const std::string addition = std::string("ALTER TABLE logins ADD COLUMN ") + column.definition + ";";
            database.ExecuteScript(addition.c_str());
        }
    }
}

// The two ids of a friendship in the order in which it is stored.
std::pair<std::string, std::string> Ordered(const std::string& a, const std::string& b) {
    // The comparison is by text, not by number: "p9" and "p10" give ("p10", "p9") whichever is
    // passed first. Because both argument orders give the same pair, the primary key of
    // friendships allows one row per friendship.
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

}  // namespace

// Reports failure by returning false with the reason in error, both when the database file does
// not open and when the schema cannot be set up. SqliteError from the schema steps is caught here
// and does not reach the caller.
bool SocialStore::Open(const std::filesystem::path& dataDir, std::string& error) {
    if (!mDatabase.Open(dataDir / FILE_NAME, error)) {
        return false;
    }
    try {
        // The tables come first: on a new store the column check needs a logins table to look at,
        // and on an older one CREATE TABLE IF NOT EXISTS leaves the existing table without its
        // newer columns, which the next call adds.
        mDatabase.ExecuteScript(SOCIAL_SCHEMA);
        AddMissingLoginColumns(mDatabase);
    } catch (const SqliteError& failure) {
        error = std::string("the social store's schema failed: ") + failure.what();
        return false;
    }
    return true;
}

// Expects a statement that selects exactly LOGIN_COLUMNS and whose last step gave a row. The
// numbers are positions in that list, counted from 0.
LoginRow SocialStore::ReadLogin(const SqliteStatement& row) {
    LoginRow login;
    login.actorId = static_cast<int32_t>(row.columnInt(0));
    login.loginId = row.columnText(1);
    login.profileId = row.columnText(2);
    login.name = row.columnText(3);
    login.passwordHash = row.columnText(4);
    login.region = row.columnText(5);
    login.email = row.columnText(6);
    login.created = row.columnInt(7);
    login.vipTier = row.columnText(8);
    login.avatarSavedOn = row.columnInt(9);
    return login;
}

// The sql argument is the rest of the query after LOGIN_COLUMNS, with one placeholder for the key.
// It becomes part of the statement text, so callers pass constants and hand over outside values
// only as the key.
std::optional<LoginRow> SocialStore::FindLogin(const char* sql, const std::string& key) {
    SqliteStatement statement = mDatabase.Prepare(std::string(LOGIN_COLUMNS) + sql);
    statement.bind(1, key);
    if (!statement.step()) {
        return std::nullopt;
    }
    return ReadLogin(statement);
}

// Returns false, with nothing written, only when the name is taken in any ASCII letter case.
// Duplicate login or profile ids are not looked for beforehand; the UNIQUE constraints refuse
// them. The e-mail address, VIP tier and picture time in the given row are not stored: a new login
// starts with the table's defaults for them.
bool SocialStore::InsertLogin(LoginRow& login) {
    if (IsNameTaken(login.name)) {
        return false;
    }
    mDatabase
        .Prepare("INSERT INTO logins (login_id, profile_id, name, password_hash, region, created) "
                 "VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, login.loginId)
        .bind(2, login.profileId)
        .bind(3, login.name)
        .bind(4, login.passwordHash)
        .bind(5, login.region)
        .bind(6, login.created)
        .run();
    // The actor id is chosen by the database, so the caller's row is completed with it here,
    // before another insert on this connection replaces the last id.
    login.actorId = static_cast<int32_t>(mDatabase.lastInsertId());
    return true;
}

// Ignores ASCII letter case through the column's collation, so a login named "Ann" is found by
// "ANN", and the returned row carries the name as it was stored.
std::optional<LoginRow> SocialStore::FindLoginByName(const std::string& name) {
    return FindLogin("WHERE name = ?", name);
}

std::optional<LoginRow> SocialStore::FindLoginByProfile(const std::string& profileId) {
    return FindLogin("WHERE profile_id = ?", profileId);
}

// Has its own query because FindLogin binds its key as text, while an actor id is a number.
std::optional<LoginRow> SocialStore::FindLoginByActor(int32_t actorId) {
    SqliteStatement statement = mDatabase.Prepare(std::string(LOGIN_COLUMNS) + "WHERE actor_id = ?");
    statement.bind(1, actorId);
    if (!statement.step()) {
        return std::nullopt;
    }
    return ReadLogin(statement);
}

// Compares under the same collation as the UNIQUE constraint, so a name reported free here is not
// refused by the insert for its letter case.
bool SocialStore::IsNameTaken(const std::string& name) {
    SqliteStatement statement = mDatabase.Prepare("SELECT 1 FROM logins WHERE name = ?");
    statement.bind(1, name);
    return statement.step();
}

// An unknown actor id matches no row: nothing changes and the caller is not told.
void SocialStore::UpdateEmail(int32_t actorId, const std::string& email) {
    mDatabase.Prepare("UPDATE logins SET email = ? WHERE actor_id = ?").bind(1, email).bind(2, actorId).run();
}

void SocialStore::UpdateAvatarSavedOn(int32_t actorId, int64_t savedOn) {
    mDatabase.Prepare("UPDATE logins SET avatar_saved_on = ? WHERE actor_id = ?")
        .bind(1, savedOn)
        .bind(2, actorId)
        .run();
}

// Letter case is ignored for ASCII letters. An empty prefix matches every login, because the first
// zero characters of any name equal it, so only the limit bounds the result. Comparing a substr of
// each name cannot use the name index to narrow the search, so the cost grows with the number of
// logins.
std::vector<LoginRow> SocialStore::SearchLogins(const std::string& prefix, int32_t limit) {
    // The prefix is compared, not matched as a pattern, so that "%" and "_" in it mean themselves.
    SqliteStatement statement =
        mDatabase.Prepare(std::string(LOGIN_COLUMNS) + "WHERE substr(name, 1, length(?1)) = ?1 COLLATE NOCASE "
                                                       "ORDER BY name LIMIT ?2");
    statement.bind(1, prefix).bind(2, limit);
    std::vector<LoginRow> found;
    while (statement.step()) {
        found.push_back(ReadLogin(statement));
    }
    return found;
}

void SocialStore::InsertRefreshToken(const std::string& tokenHash, int32_t actorId, int64_t expires) {
    mDatabase.Prepare("INSERT INTO refresh_tokens (token_hash, actor_id, expires) VALUES (?, ?, ?)")
        .bind(1, tokenHash)
        .bind(2, actorId)
        .bind(3, expires)
        .run();
}

// Only looks: the token stays stored and can be found again until it expires, unlike a redirect
// token. The bound is exclusive, so a token with expires 1000 is found at 999 and no longer at
// 1000.
std::optional<int32_t> SocialStore::FindRefreshToken(const std::string& tokenHash, int64_t now) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT actor_id FROM refresh_tokens WHERE token_hash = ? AND expires > ?");
    statement.bind(1, tokenHash).bind(2, now);
    if (!statement.step()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(statement.columnInt(0));
}

void SocialStore::InsertRedirectToken(const std::string& tokenHash, int32_t actorId, int64_t expires) {
    mDatabase.Prepare("INSERT INTO redirect_tokens (token_hash, actor_id, expires) VALUES (?, ?, ?)")
        .bind(1, tokenHash)
        .bind(2, actorId)
        .bind(3, expires)
        .run();
}

// Makes a redirect token work once by deleting it in the call that reads it. An expired token is
// removed as well but gives no actor. With expires 5000, a call at 4999 returns the actor and one
// at 5000 returns none; after either, the token is gone.
std::optional<int32_t> SocialStore::TakeRedirectToken(const std::string& tokenHash, int64_t now) {
    SqliteStatement statement = mDatabase.Prepare("SELECT actor_id, expires FROM redirect_tokens WHERE token_hash = ?");
    statement.bind(1, tokenHash);
    if (!statement.step()) {
        return std::nullopt;
    }
    // Both values are copied out before the DELETE, which removes the row they come from.
    const auto actor = static_cast<int32_t>(statement.columnInt(0));
    const int64_t expires = statement.columnInt(1);
    // Also clears every other token that has expired by now, so unused ones do not pile up. A call
    // with an unknown hash returns earlier and clears nothing.
    mDatabase.Prepare("DELETE FROM redirect_tokens WHERE token_hash = ? OR expires <= ?")
        .bind(1, tokenHash)
        .bind(2, now)
        .run();
    return expires > now ? std::optional<int32_t>(actor) : std::nullopt;
}

void SocialStore::InsertPasswordReset(int32_t actorId, int64_t now) {
    mDatabase.Prepare("INSERT INTO password_resets (actor_id, created) VALUES (?, ?)")
        .bind(1, actorId)
        .bind(2, now)
        .run();
}

// Counts from sinceMs inclusive: a reset made exactly at that time still counts. The index on
// actor_id and created serves this query.
int32_t SocialStore::CountPasswordResetsSince(int32_t actorId, int64_t sinceMs) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT COUNT(*) FROM password_resets WHERE actor_id = ? AND created >= ?");
    statement.bind(1, actorId).bind(2, sinceMs);
    return statement.step() ? static_cast<int32_t>(statement.columnInt(0)) : 0;
}

// A request has a direction, so A to B and B to A are separate rows. Repeating one is ignored and
// keeps the first creation time, and with it the request's place in the lists ordered by created.
void SocialStore::PutFriendRequest(const std::string& from, const std::string& to, int64_t now) {
    mDatabase.Prepare("INSERT OR IGNORE INTO friend_requests (from_profile, to_profile, created) VALUES (?, ?, ?)")
        .bind(1, from)
        .bind(2, to)
        .bind(3, now)
        .run();
}

bool SocialStore::DeleteFriendRequest(const std::string& from, const std::string& to) {
    mDatabase.Prepare("DELETE FROM friend_requests WHERE from_profile = ? AND to_profile = ?")
        .bind(1, from)
        .bind(2, to)
        .run();
    // The change count belongs to the latest write on the connection, so it is read before
    // anything else is written. False means there was no such request.
    return mDatabase.changes() > 0;
}

// The stored row holds the smaller id in profile_a, so the ids have to be ordered before the
// lookup; asked in the other order, the query would miss an existing friendship.
bool SocialStore::AreFriends(const std::string& a, const std::string& b) {
    const auto [first, second] = Ordered(a, b);
    SqliteStatement statement = mDatabase.Prepare("SELECT 1 FROM friendships WHERE profile_a = ? AND profile_b = ?");
    statement.bind(1, first).bind(2, second);
    return statement.step();
}

// Writes one row for both directions, and a repeat keeps the original time. Pending friend
// requests between the two are not touched here; removing them is a separate call.
void SocialStore::PutFriendship(const std::string& a, const std::string& b, int64_t now) {
    const auto [first, second] = Ordered(a, b);
    mDatabase.Prepare("INSERT OR IGNORE INTO friendships (profile_a, profile_b, created) VALUES (?, ?, ?)")
        .bind(1, first)
        .bind(2, second)
        .bind(3, now)
        .run();
}

bool SocialStore::DeleteFriendship(const std::string& a, const std::string& b) {
    const auto [first, second] = Ordered(a, b);
    mDatabase.Prepare("DELETE FROM friendships WHERE profile_a = ? AND profile_b = ?")
        .bind(1, first)
        .bind(2, second)
        .run();
    return mDatabase.changes() > 0;
}

// One-sided: A blocking B says nothing about B blocking A, so a caller who cares about either
// direction has to ask twice.
bool SocialStore::IsBlocking(const std::string& blocker, const std::string& blocked) {
    SqliteStatement statement = mDatabase.Prepare("SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?");
    statement.bind(1, blocker).bind(2, blocked);
    return statement.step();
}

void SocialStore::PutBlock(const std::string& blocker, const std::string& blocked, int64_t now) {
    mDatabase.Prepare("INSERT OR IGNORE INTO blocks (blocker, blocked, created) VALUES (?, ?, ?)")
        .bind(1, blocker)
        .bind(2, blocked)
        .bind(3, now)
        .run();
}

bool SocialStore::DeleteBlock(const std::string& blocker, const std::string& blocked) {
    mDatabase.Prepare("DELETE FROM blocks WHERE blocker = ? AND blocked = ?").bind(1, blocker).bind(2, blocked).run();
    return mDatabase.changes() > 0;
}

// Runs a query with one text parameter and collects its first column. The statement text comes
// from the constants in the callers below, and no match gives an empty list.
std::vector<std::string> SocialStore::Column(const char* sql, const std::string& key) {
    SqliteStatement statement = mDatabase.Prepare(sql);
    statement.bind(1, key);
    std::vector<std::string> values;
    while (statement.step()) {
        values.push_back(statement.columnText(0));
    }
    return values;
}

// A friendship is stored once, so the profile may stand in either column, and each half of the
// UNION covers one of them. With rows (a, m) and (m, z), the friends of m are z from the first
// half and a from the second. Both halves use the one bound ?1. No order is promised.
std::vector<std::string> SocialStore::Friends(const std::string& profileId) {
    return Column("SELECT profile_b FROM friendships WHERE profile_a = ?1 "
                  "UNION SELECT profile_a FROM friendships WHERE profile_b = ?1",
                  profileId);
}

std::vector<std::string> SocialStore::RequestsFrom(const std::string& profileId) {
    return Column("SELECT to_profile FROM friend_requests WHERE from_profile = ? ORDER BY created", profileId);
}

std::vector<std::string> SocialStore::RequestsTo(const std::string& profileId) {
    return Column("SELECT from_profile FROM friend_requests WHERE to_profile = ? ORDER BY created", profileId);
}

std::vector<std::string> SocialStore::BlockedBy(const std::string& blocker) {
    return Column("SELECT blocked FROM blocks WHERE blocker = ? ORDER BY created", blocker);
}

std::vector<std::string> SocialStore::Blockers(const std::string& blocked) {
    return Column("SELECT blocker FROM blocks WHERE blocked = ? ORDER BY created", blocked);
}

// Adds the members in the order given, which Conversation later returns. Everyone starts with no
// unread messages.
int64_t SocialStore::InsertConversation(const std::vector<std::string>& members, int64_t now) {
    mDatabase.Prepare("INSERT INTO conversations (latest_activity) VALUES (?)").bind(1, now).run();
    // Read before the members are inserted, because those inserts also set the connection's last
    // row id.
    const int64_t id = mDatabase.lastInsertId();
    int64_t position = 0;
    for (const std::string& member : members) {
        mDatabase
            .Prepare(
                "INSERT OR IGNORE INTO conversation_members (conversation_id, profile_id, position) VALUES (?, ?, ?)")
            .bind(1, id)
            .bind(2, member)
            .bind(3, position++)
            .run();
    }
    return id;
}

// The order of the two profiles does not matter. If several conversations of the pair exist, the
// one with the lowest id is returned, so repeated calls agree. The member count keeps out larger
// groups that contain both.
std::optional<int64_t> SocialStore::FindConversation(const std::string& a, const std::string& b) {
    // Only conversations of exactly these two members.
    SqliteStatement statement = mDatabase.Prepare(
        "SELECT m1.conversation_id FROM conversation_members m1 "
        "JOIN conversation_members m2 ON m2.conversation_id = m1.conversation_id "
        "WHERE m1.profile_id = ? AND m2.profile_id = ? "
        "AND (SELECT COUNT(*) FROM conversation_members m3 WHERE m3.conversation_id = m1.conversation_id) = 2 "
        "ORDER BY m1.conversation_id LIMIT 1");
    statement.bind(1, a).bind(2, b);
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.columnInt(0);
}

bool SocialStore::IsMember(int64_t conversationId, const std::string& profileId) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT 1 FROM conversation_members WHERE conversation_id = ? AND profile_id = ?");
    statement.bind(1, conversationId).bind(2, profileId);
    return statement.step();
}

// The join on the viewer is also the membership check: a conversation that does not exist and one
// the viewer is not in both give none. The unread count is the viewer's own.
std::optional<ConversationRow> SocialStore::Conversation(int64_t conversationId, const std::string& viewer) {
    SqliteStatement head =
        mDatabase.Prepare("SELECT c.latest_activity, m.unread FROM conversations c JOIN conversation_members m "
                          "ON m.conversation_id = c.id WHERE c.id = ? AND m.profile_id = ?");
    head.bind(1, conversationId).bind(2, viewer);
    if (!head.step()) {
        return std::nullopt;
    }
    ConversationRow row;
    row.id = conversationId;
    row.latestActivity = head.columnInt(0);
    row.unread = static_cast<int32_t>(head.columnInt(1));
    SqliteStatement members =
        mDatabase.Prepare("SELECT profile_id FROM conversation_members WHERE conversation_id = ? ORDER BY position");
    members.bind(1, conversationId);
    while (members.step()) {
        row.members.push_back(members.columnText(0));
    }
    SqliteStatement latest = mDatabase.Prepare("SELECT MAX(id) FROM messages WHERE conversation_id = ?");
    latest.bind(1, conversationId);
    // MAX over no messages still gives one row, holding NULL, so a successful step is not enough:
    // without the NULL check an empty conversation would get an id. It keeps the field's initial
    // value instead.
    if (latest.step() && !latest.columnIsNull(0)) {
        row.latestMessageId = latest.columnInt(0);
    }
    return row;
}

// Most recently active first. Conversations with equal times are ordered by id, so that successive
// pages neither repeat nor skip one while nothing changes. Skip 20 and take 10 give the 21st to
// the 30th.
std::vector<int64_t> SocialStore::ConversationsOf(const std::string& profileId, int32_t skip, int32_t take) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT c.id FROM conversations c JOIN conversation_members m ON m.conversation_id = c.id "
                          "WHERE m.profile_id = ? ORDER BY c.latest_activity DESC, c.id DESC LIMIT ? OFFSET ?");
    // LIMIT comes before OFFSET in the query, so take is bound before skip, the reverse of the
    // parameter order.
    statement.bind(1, profileId).bind(2, take).bind(3, skip);
    std::vector<int64_t> ids;
    while (statement.step()) {
        ids.push_back(statement.columnInt(0));
    }
    return ids;
}

// The id in the given message is ignored and the new one returned. The conversation's activity
// time becomes the message's creation time, which moves it in ConversationsOf. Unread counts are
// left to MarkUnreadForOthers.
int64_t SocialStore::InsertMessage(const MessageRow& message) {
    mDatabase.Prepare("INSERT INTO messages (conversation_id, sender, type, body, created) VALUES (?, ?, ?, ?, ?)")
        .bind(1, message.conversationId)
        .bind(2, message.sender)
        .bind(3, message.type)
        .bind(4, message.body)
        .bind(5, message.created)
        .run();
    const int64_t id = mDatabase.lastInsertId();
    mDatabase.Prepare("UPDATE conversations SET latest_activity = ? WHERE id = ?")
        .bind(1, message.created)
        .bind(2, message.conversationId)
        .run();
    return id;
}

std::optional<MessageRow> SocialStore::FindMessage(int64_t id) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT id, conversation_id, sender, type, body, created FROM messages WHERE id = ?");
    statement.bind(1, id);
    if (!statement.step()) {
        return std::nullopt;
    }
    return MessageRow{statement.columnInt(0),  statement.columnInt(1),  statement.columnText(2),
                      statement.columnText(3), statement.columnText(4), statement.columnInt(5)};
}

// Pages backwards by message id, newest first; a before of 0 starts at the newest, since the ids
// SQLite assigns here start at 1. With messages 11 to 15 and a take of 2, the first page is 15 and
// 14, and a before of 14 then gives 13 and 12. Messages arriving in between do not shift the
// pages, as they would with an offset.
std::vector<MessageRow> SocialStore::Messages(int64_t conversationId, int64_t before, int32_t take) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT id, conversation_id, sender, type, body, created FROM messages "
                          "WHERE conversation_id = ? AND (? = 0 OR id < ?) ORDER BY id DESC LIMIT ?");
    // Each plain question mark is a parameter of its own, so before is bound twice.
    statement.bind(1, conversationId).bind(2, before).bind(3, before).bind(4, take);
    std::vector<MessageRow> rows;
    while (statement.step()) {
        rows.push_back({statement.columnInt(0), statement.columnInt(1), statement.columnText(2),
                        statement.columnText(3), statement.columnText(4), statement.columnInt(5)});
    }
    return rows;
}

// Meant for one call per message: after two messages from A in a conversation of A and B, B's
// count is 2 and A's is unchanged.
void SocialStore::MarkUnreadForOthers(int64_t conversationId, const std::string& sender) {
    mDatabase
        .Prepare("UPDATE conversation_members SET unread = unread + 1 WHERE conversation_id = ? AND profile_id != ?")
        .bind(1, conversationId)
        .bind(2, sender)
        .run();
}

// Clears the whole count of this one member; which messages were read is not recorded.
void SocialStore::MarkRead(int64_t conversationId, const std::string& profileId) {
    mDatabase.Prepare("UPDATE conversation_members SET unread = 0 WHERE conversation_id = ? AND profile_id = ?")
        .bind(1, conversationId)
        .bind(2, profileId)
        .run();
}

// Adds up messages, not conversations: 3 unread in one and 2 in another give 5. SUM over no rows
// is NULL, which COALESCE turns into 0 for a profile without conversations.
int32_t SocialStore::UnreadCount(const std::string& profileId) {
    SqliteStatement statement =
        mDatabase.Prepare("SELECT COALESCE(SUM(unread), 0) FROM conversation_members WHERE profile_id = ?");
    statement.bind(1, profileId);
    return statement.step() ? static_cast<int32_t>(statement.columnInt(0)) : 0;
}

void SocialStore::InsertReport(const ReportRow& report) {
    mDatabase
        .Prepare("INSERT INTO reports (reporter, kind, target, reason, culture, created) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, report.reporter)
        .bind(2, report.kind)
        .bind(3, report.target)
        .bind(4, report.reason)
        .bind(5, report.culture)
        .bind(6, report.created)
        .run();
}

// Counts the reporter's reports of every kind and target together, with sinceMs itself included.
int32_t SocialStore::CountReportsSince(const std::string& reporter, int64_t sinceMs) {
    SqliteStatement statement = mDatabase.Prepare("SELECT COUNT(*) FROM reports WHERE reporter = ? AND created >= ?");
    statement.bind(1, reporter).bind(2, sinceMs);
    return statement.step() ? static_cast<int32_t>(statement.columnInt(0)) : 0;
}

}  // namespace tl::backend
