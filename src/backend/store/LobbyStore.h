#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/SqliteDatabase.h"
#include "protocol/WireValue.h"

namespace tl::backend {

/// A player's game account: identity, balances and progress. Who the caller is comes from the signed token; the
/// account only holds what the game keeps about that actor.
struct AccountRow {
    int32_t actorId = 0;
    std::string profileId;
    std::string name;
    std::string country;  // lower case
    int64_t joinTime = 0;
    int64_t modifiedOn = 0;
    int32_t soft = 0;
    int32_t hard = 0;
    int32_t level = 1;
    int32_t previousLevel = 1;
    int64_t xp = 0;
    int32_t selectedRobot = 0;
};

/// One holding of an account.
struct InventoryRow {
    std::string catalogId;
    int32_t amount = 0;
    int64_t gottenOn = 0;
    int64_t usedOn = 0;
};

/// A timed effect of a social item on a player's robot, until its end (ms since 1970).
struct PlayerEffectRow {
    int32_t uniqueId = 0;
    int64_t expiresOn = 0;
};

/// One stored creation. The fields that the lobby filters and sorts by have columns; the rest of what its save
/// carried stays in `fields`, as the save sent it.
struct CreationRow {
    int32_t id = 0;
    int32_t group = 0;
    int32_t owner = 0;
    std::string ownerName;
    std::string ownerProfileId;
    std::string region;
    std::string name;
    int32_t version = 0;
    int64_t createdOn = 0;
    int64_t modifiedOn = 0;
    bool isPublic = true;
    bool deleted = false;
    bool featured = false;
    int32_t chunkVersion = 0;
    Bytes chunk;
    WireObject fields;
    int32_t likes = 0;
};

/// One comment on a creation.
struct CommentRow {
    int32_t id = 0;
    int32_t creationId = 0;
    int32_t group = 0;
    int32_t actorId = 0;
    std::string name;
    std::string country;
    std::string profileId;
    std::string text;
    int64_t time = 0;
};

/// One quest that a player was given, by the quest catalogue's unique id.
struct QuestRow {
    static constexpr int32_t STATE_ACTIVE = 0;
    static constexpr int32_t STATE_CLAIMED = 1;
    static constexpr int32_t STATE_SKIPPED = 2;

    int32_t uniqueId = 0;
    int32_t progress = 0;
    int32_t state = STATE_ACTIVE;
    /// Not yet sent to the player.
    bool isNew = true;
};

/// What a player used at the wheel of fortune on one UTC day.
struct WheelDayRow {
    int64_t day = 0;
    int32_t normalSpins = 0;
    int32_t vipSpins = 0;
    int32_t tickets = 0;
};

/// A count that a player uses up in a period (a day, a placement's day ...), or the time of the last use.
struct CounterRow {
    int64_t period = 0;
    int32_t count = 0;
};

/// Which creations a browser page lists, and in which order.
struct CreationQuery {
    int32_t group = -1;      // -1: every group
    int32_t owner = -1;      // -1: every owner
    bool publicOnly = true;  // others' lists show only public creations
    bool featuredOnly = false;
    bool byLikes = false;      // most liked first, else the latest save first
    std::string nameContains;  // empty: no filter; matched literally, in any case
    /// With `byOwnerProfiles`, only creations of these platform profiles (none when the list is empty).
    bool byOwnerProfiles = false;
    std::vector<std::string> ownerProfiles;
    int32_t skip = 0;
    int32_t take = 0;
};

/// The lobby's state in SQLite: accounts, holdings, settings, creations with their bytes, likes and comments.
/// Every statement is prepared with bound values. The lobby and the HTTP side share one store; `lock()` makes
/// each request's work, its transaction included, one step.
class LobbyStore final {
public:
    static constexpr const char* DATABASE_FILE = "lobby.sqlite";
    /// What a new account starts with.
    static constexpr int32_t STARTING_SOFT = 1500;
    static constexpr int32_t STARTING_HARD = 25;

    /// Opens the database of the data folder and lays out its tables; false with a reason when that fails.
    bool Open(const std::filesystem::path& dataDir, std::string& error);
    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mMutex); }
    SqliteDatabase& database() { return mDatabase; }

    std::optional<AccountRow> FindAccount(int32_t actorId);
    std::optional<AccountRow> FindAccountByProfile(const std::string& profileId);
    void InsertAccount(const AccountRow& account);
    void UpdateBalances(int32_t actorId, int32_t soft, int32_t hard);
    void UpdateSelectedRobot(int32_t actorId, int32_t robotId);
    void UpdateProgress(int32_t actorId, int64_t xp, int32_t level, int32_t previousLevel);

    /// Accounts by experience, most first (the earlier account first among equals), leaving one account out.
    std::vector<AccountRow> AccountsByExperience(int32_t skip, int32_t take, int32_t leftOut);
    /// The place of an account in that order, from 1.
    int32_t ExperienceRank(const AccountRow& account, int32_t leftOut);

    std::vector<InventoryRow> Inventory(int32_t actorId);
    int32_t InventoryAmount(int32_t actorId, const std::string& catalogId);
    /// Adds to a holding (made when missing); a negative amount takes away, and a holding at 0 goes.
    void AddInventory(int32_t actorId, const std::string& catalogId, int32_t amount, int64_t nowMs);

    /// The timed effects of social items on a player's robot that have not run out at `nowMs`, the soonest first.
    std::vector<PlayerEffectRow> PlayerEffects(int32_t actorId, int64_t nowMs);
    /// Puts an effect on a player's robot, or moves the end of the one of that item.
    void PutPlayerEffect(int32_t actorId, const PlayerEffectRow& effect);
    /// Ends a player's effect of an item; false when none was running at `nowMs`.
    bool RemovePlayerEffect(int32_t actorId, int32_t uniqueId, int64_t nowMs);

    std::vector<std::pair<std::string, std::string>> Settings(int32_t actorId);
    void PutSetting(int32_t actorId, const std::string& name, const std::string& value);
    std::vector<int32_t> TutorialSteps(int32_t actorId);
    void AddTutorialStep(int32_t actorId, int32_t step);
    std::vector<std::pair<int32_t, int32_t>> SceneTimes(int32_t actorId);
    /// Keeps the larger of the stored and the given total of a scene's seconds.
    void KeepSceneTime(int32_t actorId, int32_t scene, int32_t seconds);

    /// Every quest that the player was given, in the order given.
    std::vector<QuestRow> Quests(int32_t actorId);
    void PutQuest(int32_t actorId, const QuestRow& quest);
    /// The quest day on which a path last gave a daily quest, or on which a quest was last skipped (path -1).
    std::optional<int64_t> QuestDay(int32_t actorId, int32_t path);
    void PutQuestDay(int32_t actorId, int32_t path, int64_t day);

    /// The wheel use of a day; nothing used when the stored day is another.
    WheelDayRow WheelDay(int32_t actorId, int64_t day);
    void PutWheelDay(int32_t actorId, const WheelDayRow& use);

    /// A counter of a player by name, as last put; period and count 0 before the first.
    CounterRow Counter(int32_t actorId, const std::string& name);
    /// The count of a counter in a period; 0 when the stored period is another.
    int32_t CountIn(int32_t actorId, const std::string& name, int64_t period);
    void PutCounter(int32_t actorId, const std::string& name, const CounterRow& counter);
    /// The counters of a player whose names begin with a prefix, by name.
    std::vector<std::pair<std::string, CounterRow>> CountersNamed(int32_t actorId, const std::string& prefix);

    std::optional<CreationRow> FindCreation(int32_t id);
    /// Stores a new creation and returns its id.
    int32_t InsertCreation(const CreationRow& creation);
    void UpdateCreation(const CreationRow& creation);
    void MarkCreationDeleted(int32_t id, int64_t nowMs);
    std::vector<CreationRow> FindCreations(const CreationQuery& query);
    int32_t CountCreations(int32_t owner, int32_t group);

    /// Whether the like was new (adding) or was there (removing); the creation's count follows.
    bool SetLike(int32_t actorId, int32_t creationId, bool liked);
    bool HasLiked(int32_t actorId, int32_t creationId);
    /// Records that a player's like of a creation has paid its owner; false when it had already.
    bool MarkLikeRewarded(int32_t actorId, int32_t creationId);

    /// The state of a feature permission of an account; none before anything was decided.
    std::optional<int32_t> PermissionState(int32_t actorId, const std::string& feature);
    void PutPermissionState(int32_t actorId, const std::string& feature, int32_t state);

    /// Pictures by kind ("level", "vehicle", "face", "full", "report" ...) and the id of what they show.
    void PutPicture(const std::string& kind, int32_t ownerId, const std::string& format, const Bytes& bytes);
    std::optional<std::pair<std::string, Bytes>> FindPicture(const std::string& kind, int32_t ownerId);
    void DeletePicture(const std::string& kind, int32_t ownerId);
    /// How many pictures an owner has whose kind begins with `kindPrefix`; the empty prefix counts them all.
    int32_t CountPictures(const std::string& kindPrefix, int32_t ownerId);

    int32_t InsertComment(const CommentRow& comment);
    std::optional<CommentRow> FindComment(int32_t id);
    void DeleteComment(int32_t id);
    std::vector<CommentRow> Comments(int32_t creationId, int32_t group, int32_t skip, int32_t take);
    int32_t CountComments(int32_t creationId, int32_t group);

private:
    static CreationRow ReadCreation(const SqliteStatement& row);
    static AccountRow ReadAccount(const SqliteStatement& row);

    SqliteDatabase mDatabase;
    std::mutex mMutex;
};

/// The fields of a creation as bytes for its column, and back; an unreadable column reads as no fields.
Bytes EncodeCreationFields(const WireObject& fields);
WireObject DecodeCreationFields(const Bytes& bytes);

}  // namespace tl::backend
