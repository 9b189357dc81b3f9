#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// One platform login: the name a player signs in with, the profile that others see and the game's actor id.
struct LoginRow {
    int32_t actorId = 0;
    std::string loginId;
    std::string profileId;
    std::string name;
    std::string passwordHash;  // Argon2id, as libsodium writes it
    std::string region;
    std::string email;  // empty until the player gives one
    int64_t created = 0;
    /// The VIP membership tier; empty without one. Nothing here grants one: tests and scenarios set it in the data
    /// folder's social store.
    std::string vipTier;
    /// When the player's own pictures were last saved (ms); 0 while none is stored.
    int64_t avatarSavedOn = 0;
};

/// A conversation between players, as one member sees it.
struct ConversationRow {
    int64_t id = 0;
    std::vector<std::string> members;
    int64_t latestActivity = 0;
    int32_t unread = 0;  // of the member who asked
    std::optional<int64_t> latestMessageId;
};

/// One direct message. `body` is the JSON text of the message's body as the client reads it.
struct MessageRow {
    int64_t id = 0;
    int64_t conversationId = 0;
    std::string sender;
    std::string type;
    std::string body;
    int64_t created = 0;
};

/// A report of a player or a creation.
struct ReportRow {
    std::string reporter;  // profile id, from the reporter's token
    std::string kind;      // "content" or "profile"
    std::string target;    // the content's report id or the reported profile id
    std::string reason;
    std::string culture;
    int64_t created = 0;
};

/// The service platform's state: logins, refresh tokens, relationships, conversations and reports, in a SQLite
/// file of its own. Callers hold `lock()` and run each request in one transaction.
class SocialStore final {
public:
    static constexpr const char* FILE_NAME = "social.sqlite";

    bool Open(const std::filesystem::path& dataDir, std::string& error);
    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mMutex); }
    SqliteDatabase& database() { return mDatabase; }

    /// Stores a new login and fills its actor id; false when the name is taken (in any case).
    bool InsertLogin(LoginRow& login);
    std::optional<LoginRow> FindLoginByName(const std::string& name);
    std::optional<LoginRow> FindLoginByProfile(const std::string& profileId);
    std::optional<LoginRow> FindLoginByActor(int32_t actorId);
    bool IsNameTaken(const std::string& name);
    void UpdateEmail(int32_t actorId, const std::string& email);
    void UpdateAvatarSavedOn(int32_t actorId, int64_t savedOn);
    /// Profiles whose names begin with the text, in any case; at most `limit`.
    std::vector<LoginRow> SearchLogins(const std::string& prefix, int32_t limit);

    /// Refresh tokens are kept as their hashes only.
    void InsertRefreshToken(const std::string& tokenHash, int32_t actorId, int64_t expires);
    std::optional<int32_t> FindRefreshToken(const std::string& tokenHash, int64_t now);
    /// Redirect tokens hand a login to another of the maker's apps; kept as their hashes, each used once.
    void InsertRedirectToken(const std::string& tokenHash, int32_t actorId, int64_t expires);
    /// The actor of a redirect token that has not expired, which is used up; expired ones are swept meanwhile.
    std::optional<int32_t> TakeRedirectToken(const std::string& tokenHash, int64_t now);
    /// Requests to reset a login's password, kept for the mail that this backend does not send.
    void InsertPasswordReset(int32_t actorId, int64_t now);
    /// How many password resets a login has asked for since a time (ms).
    int32_t CountPasswordResetsSince(int32_t actorId, int64_t sinceMs);

    void PutFriendRequest(const std::string& from, const std::string& to, int64_t now);
    bool DeleteFriendRequest(const std::string& from, const std::string& to);
    bool AreFriends(const std::string& a, const std::string& b);
    void PutFriendship(const std::string& a, const std::string& b, int64_t now);
    bool DeleteFriendship(const std::string& a, const std::string& b);
    bool IsBlocking(const std::string& blocker, const std::string& blocked);
    void PutBlock(const std::string& blocker, const std::string& blocked, int64_t now);
    bool DeleteBlock(const std::string& blocker, const std::string& blocked);
    std::vector<std::string> Friends(const std::string& profileId);
    std::vector<std::string> RequestsFrom(const std::string& profileId);
    std::vector<std::string> RequestsTo(const std::string& profileId);
    std::vector<std::string> BlockedBy(const std::string& blocker);
    std::vector<std::string> Blockers(const std::string& blocked);

    /// Conversations and their messages.
    int64_t InsertConversation(const std::vector<std::string>& members, int64_t now);
    std::optional<int64_t> FindConversation(const std::string& a, const std::string& b);
    bool IsMember(int64_t conversationId, const std::string& profileId);
    std::optional<ConversationRow> Conversation(int64_t conversationId, const std::string& viewer);
    std::vector<int64_t> ConversationsOf(const std::string& profileId, int32_t skip, int32_t take);
    int64_t InsertMessage(const MessageRow& message);
    std::optional<MessageRow> FindMessage(int64_t id);
    /// Messages older than `before` (all when 0), newest first.
    std::vector<MessageRow> Messages(int64_t conversationId, int64_t before, int32_t take);
    void MarkUnreadForOthers(int64_t conversationId, const std::string& sender);
    void MarkRead(int64_t conversationId, const std::string& profileId);
    int32_t UnreadCount(const std::string& profileId);

    void InsertReport(const ReportRow& report);
    /// How many reports a reporter has made since a time (ms).
    int32_t CountReportsSince(const std::string& reporter, int64_t sinceMs);

private:
    static LoginRow ReadLogin(const SqliteStatement& row);
    std::optional<LoginRow> FindLogin(const char* sql, const std::string& key);
    std::vector<std::string> Column(const char* sql, const std::string& key);

    SqliteDatabase mDatabase;
    std::mutex mMutex;
};

}  // namespace tl::backend
