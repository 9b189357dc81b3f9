/*
 * Serves the platform's logins, tokens, profiles, relationships, messaging, moderation and reports
 * on top of one shared store. A request body is parsed and checked first, then the work runs under
 * the store's lock, mostly through InTransaction, which commits only when the reply is OK.
 * Signed-in methods take AccessClaims, which Caller gets from the bearer header and
 * IssueAccessToken fills at login. Changes that concern other players are collected in the reply
 * as events and friendship pairs; they go out only when the reply is handed to Deliver afterwards.
 */
#include "backend/social/SocialService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "base/Log.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

using nlohmann::json;

// Counted before hex encoding: 12 random bytes become an id of 24 characters.
constexpr size_t PUBLIC_ID_BYTES = 12;
// Used for refresh and redirect tokens alike; 32 random bytes become 64 hex characters.
constexpr size_t REFRESH_TOKEN_BYTES = 32;
constexpr int32_t DEFAULT_PAGE_SIZE = 20;
// The store applies this limit before SearchProfiles drops the caller and those who block it, so a
// search can show fewer than 20 profiles although more would match.
constexpr int32_t SEARCH_LIMIT = 20;
constexpr int32_t EVENT_VERSION = 1;
constexpr int32_t MESSAGE_VERSION = 1;
// Counted in bytes, as std::string::size gives them, not in characters.
constexpr size_t MAX_EMAIL_BYTES = 254;
// What a report names is an id, and why a key of the report popup's reasons; a culture is a language and country.
constexpr size_t MAX_REPORT_FIELD_BYTES = 256;
constexpr size_t MAX_CULTURE_BYTES = 16;
// Far more than a player reports in a day, few enough that nobody fills the disk with reports.
constexpr int32_t MAX_REPORTS_A_DAY = 100;
// A player who finds no mail asks again a few times; the requests need only a name and an address, so anyone who
// knows both could otherwise add rows without end.
constexpr int32_t MAX_PASSWORD_RESETS_A_DAY = 10;
// The daily limits count back 86,400,000 ms from the present moment. They are rolling windows, so
// nothing is reset at midnight: a slot comes free when the oldest counted row is a day old.
constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;
// The number aimed for, not a promise: NameSuggestions gives up after four draws for each wanted
// name.
constexpr int32_t NAME_SUGGESTIONS = 3;
constexpr const char* CHAT_MESSAGE = "ChatMessage";
/// A membership is kept as its tier alone, with no end: it is held until it is taken away. The game counts a
/// membership down from the seconds left that it is told, and takes none left for none held, so a held one is
/// reported with the longest term that the shop sells, thirty days.
constexpr int64_t HELD_MEMBERSHIP_SECONDS_LEFT = 30LL * 24 * 60 * 60;
constexpr const char* ONE_TO_ONE = "OneToOne";

// Words that name suggestions are made of; each is safe for every age.
constexpr std::array<const char*, 8> SUGGESTION_WORDS = {"Brave", "Clever", "Swift", "Bright",
                                                         "Robo",  "Pixel",  "Comet", "Nova"};

// Draws from libsodium's generator, so the result cannot be foretold from earlier ones; ids and
// tokens both depend on that. The text is twice as long as the byte count.
std::string RandomHex(size_t bytes) {
    std::vector<uint8_t> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string text;
    for (uint8_t byte : random) {
        // The two fixed digits keep leading zeros: byte 10 becomes "0a". Without them the length
        // would vary, and different bytes could give the same text.
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

// Refresh tokens are stored as their hashes, so that the file alone signs nobody in.
std::string TokenHash(const std::string& token) {
    // The hash is unkeyed and unsalted, so the same token always gives the same text and can be
    // looked up by it. That is enough for the tokens issued here, which are 32 random bytes and so
    // beyond guessing; passwords go through the slow HashPassword instead.
    std::array<uint8_t, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    std::string text;
    for (uint8_t byte : hash) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

// The returned text holds the random salt and the cost settings along with the hash. Hashing one
// password twice therefore gives different texts, and a password can be checked only with
// PasswordMatches, never by comparing or looking up hashes.
std::string HashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // A result other than zero usually means that the memory the algorithm asks for could not be
    // had.
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw SqliteError("the password could not be hashed");
    }
    return std::string(hash.data());
}

// Salt and costs are read from the stored text, so hashes made with other cost settings still
// verify after the constants in HashPassword change. This is as slow as hashing, which is why
// IssueTokens calls it without holding the store's lock.
bool PasswordMatches(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// A W3C date-time in UTC with milliseconds, e.g. "2021-03-04T05:06:07.500Z".
std::string W3cTime(int64_t ms) {
    // The whole seconds go through the calendar conversion and the remainder of the division is
    // printed as the milliseconds: 1614834367500 gives 1614834367 s and 500 ms, the time in the
    // example above.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    // The reentrant form writes into the local struct; plain gmtime shares one buffer between
    // threads.
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 are printed as 2021 and 03.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, ms % 1000);
}

// Gives nothing both for text that is not JSON and for JSON of another kind, such as an array or a
// number, so that callers have a single case to refuse.
std::optional<json> ParseObject(const std::string& text) {
    // The false turns exceptions off: a failed parse returns a discarded value, which the object
    // check below then rejects.
    json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// A missing key and a value of another type both read as empty text: {"username": 5} gives "".
// Callers rely on this and test only for emptiness or let a later check refuse the empty text.
std::string TextField(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Leaves the status at SocialReply's default. InTransaction compares that status with STATUS_OK to
// decide whether to commit.
SocialReply Ok(const json& body) {
    SocialReply reply;
    reply.body = body.dump();
    return reply;
}

SocialReply BadRequest(const std::string& message) {
    return SocialReply::Error(SocialReply::STATUS_BAD_REQUEST, "BAD_REQUEST", message);
}

// Given when the owner named in a request is not the caller, and also when the caller is not found
// to be in the conversation it names.
SocialReply NotYours() {
    return SocialReply::Error(SocialReply::STATUS_FORBIDDEN, "FORBIDDEN", "that is another player's");
}

// Names are letters, digits, blanks, "_", "-" and "."; no blank at an end or two in a row.
bool IsWellFormedName(const std::string& name) {
    // The length has to be tested first: front() and back() below need a name that is not empty,
    // which holds as long as MIN_NAME_UTF16 is at least 1.
    const int32_t length = Text::Utf16Length(name);
    if (length < static_cast<int32_t>(SocialService::MIN_NAME_UTF16) ||
        length > static_cast<int32_t>(SocialService::MAX_NAME_UTF16)) {
        return false;
    }
    if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string::npos) {
        return false;
    }
    // The ranges are spelled out because isalnum depends on the locale and is undefined for
    // negative chars. Every byte of a non-ASCII letter falls outside them, so a name that passes
    // is plain ASCII.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
               c == '-' || c == '.';
    });
}

// Checks the shape only, not whether the address exists. An empty text has no "@", which ends the
// condition before back() is reached.
bool IsWellFormedEmail(const std::string& email) {
    const size_t at = email.find('@');
    return email.size() <= MAX_EMAIL_BYTES && at != std::string::npos && at > 0 &&
           email.find('.', at + 2) != std::string::npos && email.back() != '.' &&
           email.find_first_of(" \t\r\n<>\"") == std::string::npos;
}

int64_t MembershipSecondsLeft(const std::string& tier) {
    return tier.empty() ? 0 : HELD_MEMBERSHIP_SECONDS_LEFT;
}

// Search results and friend lists send this object to other players, so a field added here becomes
// visible to them. The e-mail address and login id are therefore given only by PersonalDetails.
// The avatar paths are built from the row alone, without looking whether a picture exists.
json ProfileJson(const LoginRow& login) {
    return {
        {"profileId", login.profileId},
        {"name", login.name},
        {"site", login.region},
        {"avatar",
         {{"face", SocialService::AvatarPath(login.actorId, SocialService::AVATAR_FACE, login.avatarSavedOn)},
          {"full", SocialService::AvatarPath(login.actorId, SocialService::AVATAR_FULL, login.avatarSavedOn)}}},
    };
}

json EventJson(const char* eventName) {
    return {{"eventName", eventName}, {"eventVersion", EVENT_VERSION}};
}

// The profile id names who receives the event, not who caused it; the causing player is named
// inside the event itself. The event is turned into text here, so changing the JSON object
// afterwards has no effect on it.
SocialEvent Event(const std::string& profileId, const json& event) {
    return {profileId, event.dump()};
}

json MessageJson(const MessageRow& message) {
    // The body was stored as JSON text and is parsed again so that it nests as an object. If it
    // cannot be parsed, null is sent and the rest of the message still arrives.
    json body = json::parse(message.body, nullptr, false);
    // The message id travels as text, because a reader that keeps numbers as doubles would lose
    // digits of a large 64-bit id. The conversation id is sent as a number.
    return {
        {"messageId", std::to_string(message.id)},
        {"conversationId", message.conversationId},
        {"senderProfileId", message.sender},
        {"messageType", message.type},
        {"version", MESSAGE_VERSION},
        {"timestamp", W3cTime(message.created)},
        {"messageBody", body.is_discarded() ? json(nullptr) : body},
    };
}

// Contains the original text beside the filtered one, so it is meant for the one who wrote it.
// SendMessage and FilterText return it to the caller only; what others receive is built
// separately.
json FilterOutputJson(const std::string& text, const ModerationVerdict& verdict, int64_t now) {
    return {
        {"IsMessageOk", verdict.safe},           {"OriginalText", text}, {"UnrestrictedMessage", verdict.filtered},
        {"RestrictedMessage", verdict.filtered}, {"Timestamp", now},     {"PolicyGuide", 1},
    };
}

}  // namespace

SocialReply SocialReply::Error(int status, const std::string& code, const std::string& message) {
    SocialReply reply;
    reply.status = status;
    reply.body = json{{"error", code}, {"message", message}}.dump();
    return reply;
}

SocialService::SocialService(SocialStore& store, const AccessTokens& tokens, const TextModeration& moderation,
                             std::function<int64_t()> clock)
    : mStore(store), mTokens(tokens), mModeration(moderation), mClock(std::move(clock)) {}

// Runs work with the store locked and inside one transaction. The lock is a std::mutex, which a
// thread cannot take twice, so work must use mStore directly and never call a method of this class
// that locks by itself, such as FriendsOf, or it would hang.
template <class Work>
SocialReply SocialService::InTransaction(Work work) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        // Declared after the lock and inside the try block, so the transaction has ended before
        // the lock is released, on the error path too.
        SqliteTransaction transaction(mStore.database());
        SocialReply reply = work();
        // A refusal returned by work is not committed, even if work had already written something.
        // ChangeRelationship depends on this when it deletes a request and then answers that there
        // is none.
        if (reply.status == SocialReply::STATUS_OK) {
            transaction.Commit();
        }
        return reply;
    } catch (const SqliteError& failure) {
        // The database's own message goes to the log alone; the client gets a fixed text.
        LogError("social: the store failed: {}", failure.what());
        return SocialReply::Error(SocialReply::STATUS_SERVER_ERROR, "STORE_FAILED", "the store failed");
    }
}

std::optional<AccessClaims> SocialService::Caller(const std::string& authorization) const {
    static constexpr std::string_view BEARER = "Bearer ";
    // The scheme must be written exactly like this, with one blank after it; "bearer x" is treated
    // as no token at all.
    if (!authorization.starts_with(BEARER)) {
        return std::nullopt;
    }
    // The view points into the authorization text, which outlives the call, so the token is not
    // copied to cut off the prefix.
    return mTokens.Verify(std::string_view(authorization).substr(BEARER.size()), mClock());
}

// The tier is copied from the login row into the token. A tier that changes later does not show in
// the caller's claims until another token is issued, and OwnDetails and Membership report the
// caller's tier from those claims.
std::string SocialService::IssueAccessToken(const LoginRow& login) const {
    AccessClaims claims;
    claims.profileId = login.profileId;
    claims.actorId = login.actorId;
    claims.loginId = login.loginId;
    claims.vipTier = login.vipTier;
    // The clock is read once, so that the expiry lies exactly one lifetime after the issue.
    claims.issuedAtMs = mClock();
    claims.expiresAtMs = claims.issuedAtMs + ACCESS_TOKEN_LIFETIME_MS;
    return mTokens.Issue(claims);
}

SocialReply SocialService::CreateLogin(const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    if (!request) {
        return BadRequest("the body is not a JSON object");
    }
    // Absent fields come back empty and are not refused here; the checks below turn them away with
    // the error that belongs to each field.
    const std::string name = TextField(*request, "username");
    const std::string password = TextField(*request, "password");
    const std::string region = Text::ToLower(TextField(*request, "region"));
    // The format is tested first, so the moderation sees only names that are well formed.
    if (!IsWellFormedName(name) || !mModeration.ModerateText(name).safe) {
        return SocialReply::Error(SocialReply::STATUS_BAD_REQUEST, "USERNAME_INVALID", "the name is refused");
    }
    // The limits are in bytes: a letter such as "é" takes two in UTF-8 and counts twice.
    if (password.size() < MIN_PASSWORD_BYTES || password.size() > MAX_PASSWORD_BYTES) {
        return SocialReply::Error(SocialReply::STATUS_BAD_REQUEST, "PASSWORD_INVALID", "the password is refused");
    }
    // Lowercased above, so "US" and "us" are stored alike; one to three bytes are accepted.
    if (region.empty() || region.size() > 3) {
        return BadRequest("a region is needed");
    }
    // Hashing takes a while; it is done before the store is locked.
    const std::string hash = HashPassword(password);
    return InTransaction([&] {
        LoginRow login;
        // The login id and profile id are drawn separately, so neither can be worked out from the
        // other. The profile id is the one shown to other players.
        login.loginId = RandomHex(PUBLIC_ID_BYTES);
        login.profileId = RandomHex(PUBLIC_ID_BYTES);
        login.name = name;
        login.passwordHash = hash;
        login.region = region;
        login.created = mClock();
        // The insert itself decides whether the name is free. An earlier yes from ValidateName
        // reserves nothing, and another player may have taken the name since.
        if (!mStore.InsertLogin(login)) {
            return SocialReply::Error(SocialReply::STATUS_CONFLICT, "USERNAME_TAKEN", "the name is taken");
        }
        LogInfo("social: login {} made for profile {}", login.loginId, login.profileId);
        return Ok({{"loginId", login.loginId},
                   {"loginName", login.name},
                   {"profileId", login.profileId},
                   {"profileName", login.name},
                   {"created", true}});
    });
}

// Turns one of three kinds of grant into a login row and then issues the same reply for all of
// them. An unknown name, a wrong password and an unknown token get the same refusal, so the answer
// does not tell which part was wrong.
SocialReply SocialService::IssueTokens(const std::string& grantType, const Grant& grant) {
    const SocialReply refused =
        SocialReply::Error(SocialReply::STATUS_BAD_REQUEST, "invalid_grant", "the credentials are refused");
    if (grantType != "password" && grantType != "refresh_token" && grantType != "redirect_token") {
        return SocialReply::Error(SocialReply::STATUS_BAD_REQUEST, "unsupported_grant_type",
                                  "the grant type is not served");
    }
    const bool byPassword = grantType == "password";
    // Comes before the lookup and the costly hash, so a held back attempt causes neither. The
    // right password is turned away as well while the wait lasts.
    if (byPassword && !mThrottle.MayTry(grant.name, grant.address, mClock())) {
        LogInfo("social: a login waits after repeated failures");
        return SocialReply::Error(SocialReply::STATUS_TOO_MANY_REQUESTS, "too_many_attempts",
                                  "too many failed logins; wait a while");
    }
    std::optional<LoginRow> login;
    {
        // Locks by hand instead of using InTransaction so that the lock ends with this block. The
        // password is verified after it, and other requests can use the store during that slow
        // step.
        std::unique_lock<std::mutex> lock = mStore.lock();
        try {
            if (grantType == "password") {
                login = mStore.FindLoginByName(grant.name);
            } else if (grantType == "refresh_token") {
                // Only hashes are stored, so the token that the client sent is hashed the same way
                // before the lookup.
                if (std::optional<int32_t> actor = mStore.FindRefreshToken(TokenHash(grant.refreshToken), mClock())) {
                    login = mStore.FindLoginByActor(*actor);
                }
            } else if (std::optional<int32_t> actor =
                           mStore.TakeRedirectToken(TokenHash(grant.redirectToken), mClock())) {
                login = mStore.FindLoginByActor(*actor);
            }
        } catch (const SqliteError& failure) {
            LogError("social: the store failed: {}", failure.what());
            return SocialReply::Error(SocialReply::STATUS_SERVER_ERROR, "STORE_FAILED", "the store failed");
        }
    }
    // A name without a login counts as a failed try, just like a wrong password. The test for the
    // login must come first, since there is no hash to read without one.
    const bool passwordFails = byPassword && (!login || !PasswordMatches(login->passwordHash, grant.password));
    if (passwordFails) {
        mThrottle.Failed(grant.name, grant.address, mClock());
    }
    // A redirect token must come with the profile id that it belongs to; the token alone is not
    // enough.
    if (!login || passwordFails || (grantType == "redirect_token" && login->profileId != grant.profileId)) {
        return refused;
    }
    // Reached only once the password has matched. The two token grants never touch the throttle.
    if (byPassword) {
        mThrottle.Succeeded(grant.name);
    }
    return InTransaction([&] {
        std::string refresh = grant.refreshToken;
        // A refresh hands back the very token that the client sent and writes no row here, so this
        // step gives it no longer life. The password and redirect grants get a new token; its
        // plain text appears in this reply and nowhere else, since the store receives the hash.
        if (grantType != "refresh_token") {
            refresh = RandomHex(REFRESH_TOKEN_BYTES);
            mStore.InsertRefreshToken(TokenHash(refresh), login->actorId, mClock() + REFRESH_TOKEN_LIFETIME_MS);
        }
        // Lifetimes are kept in milliseconds, while "expires_in" is in seconds, hence the division
        // by 1000.
        return Ok({{"access_token", IssueAccessToken(*login)},
                   {"refresh_token", refresh},
                   {"token_type", "Bearer"},
                   {"expires_in", ACCESS_TOKEN_LIFETIME_MS / 1000},
                   {"profileId", login->profileId}});
    });
}

// Lets a signed-in caller pass its login on without the password: the token is later given to
// IssueTokens with the "redirect_token" grant and the matching profile id. As with refresh tokens,
// only the hash is stored, so a lost token cannot be read back and a new one has to be made.
SocialReply SocialService::CreateRedirectToken(const AccessClaims& caller) {
    return InTransaction([&] {
        const std::string token = RandomHex(REFRESH_TOKEN_BYTES);
        mStore.InsertRedirectToken(TokenHash(token), caller.actorId, mClock() + REDIRECT_TOKEN_LIFETIME_MS);
        return Ok({{"redirectToken", token}, {"expires_in", REDIRECT_TOKEN_LIFETIME_MS / 1000}});
    });
}

SocialReply SocialService::ValidateName(const std::string& name) {
    // An unusable name is a normal answer here, with an OK status and a reason, whereas
    // CreateLogin reports the same two reasons as errors.
    if (!IsWellFormedName(name) || !mModeration.ModerateText(name).safe) {
        return Ok({{"valid", false}, {"reason", "USERNAME_INVALID"}});
    }
    return InTransaction([&] {
        if (mStore.IsNameTaken(name)) {
            return Ok({{"valid", false}, {"reason", "USERNAME_TAKEN"}});
        }
        return Ok({{"valid", true}, {"reason", nullptr}});
    });
}

SocialReply SocialService::ResetPassword(const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    if (!request) {
        return BadRequest("the body is not a JSON object");
    }
    const std::string name = TextField(*request, "username");
    const std::string email = TextField(*request, "email");
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByName(name);
        // The test for an empty stored address matters: a request without "email" reads as "",
        // which would otherwise equal the address of a login that has none. All three cases get
        // one reply, so it does not tell whether the name exists. Case is ignored on both sides.
        if (!login || login->email.empty() || Text::ToLower(login->email) != Text::ToLower(email)) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NO_SUCH_LOGIN",
                                      "no login of that name has that address");
        }
        const int64_t now = mClock();
        // Counted before the new row is added: with 9 rows in the last day the tenth request is
        // taken, with 10 the next is refused. A refused request adds no row and so does not
        // lengthen the wait.
        if (mStore.CountPasswordResetsSince(login->actorId, now - DAY_MS) >= MAX_PASSWORD_RESETS_A_DAY) {
            LogInfo("social: login {} has asked for as many password resets as a day allows", login->loginId);
            return SocialReply::Error(SocialReply::STATUS_TOO_MANY_REQUESTS, "too_many_resets",
                                      "no more password resets today");
        }
        mStore.InsertPasswordReset(login->actorId, now);
        // This backend sends no mail; the address is not logged.
        LogInfo("social: a password reset was asked for login {}", login->loginId);
        return Ok(json::object());
    });
}

SocialReply SocialService::NameSuggestions(const std::string& /*culture*/) {
    return InTransaction([&] {
        json names = json::array();
        // At most 3 * 4 = 12 draws are made, so the loop ends even when nearly every draw is
        // taken. The list can then be shorter than three, or empty.
        for (int32_t attempt = 0; attempt < NAME_SUGGESTIONS * 4 && names.size() < NAME_SUGGESTIONS; ++attempt) {
            // The upper bound is excluded, so eight words give an index from 0 to 7, and the
            // number below runs from 0 to 999. A result looks like "RoboNova417".
            const uint32_t first = randombytes_uniform(SUGGESTION_WORDS.size());
            const uint32_t second = randombytes_uniform(SUGGESTION_WORDS.size());
            const std::string name =
                fmt::format("{}{}{}", SUGGESTION_WORDS[first], SUGGESTION_WORDS[second], randombytes_uniform(1000));
            if (!mStore.IsNameTaken(name)) {
                names.push_back(name);
            }
        }
        return Ok(names);
    });
}

SocialReply SocialService::OwnDetails(const AccessClaims& caller) {
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(caller.profileId);
        if (!login) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such profile");
        }
        json details = ProfileJson(*login);
        // Without a tier the "membership" key is left out altogether, while Membership answers the
        // same case with a null tier and 0 seconds.
        if (!caller.vipTier.empty()) {
            details["membership"] = {{"currentTier", caller.vipTier},
                                     {"lastTierSecondsLeft", MembershipSecondsLeft(caller.vipTier)}};
        }
        return Ok(details);
    });
}

SocialReply SocialService::Membership(const AccessClaims& caller, const std::string& profileId) {
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(profileId);
        if (!login) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such profile");
        }
        // The caller's own tier is the verified token's; another player's is the one their login holds.
        const std::string& tier = profileId == caller.profileId ? caller.vipTier : login->vipTier;
        // Both dates are null because only the tier is stored. A held tier reports 30 * 24 * 60 *
        // 60 = 2,592,000 seconds on every call; the figure does not count down.
        return Ok({{"profileId", profileId},
                   {"currentTier", tier.empty() ? json(nullptr) : json(tier)},
                   {"lastTierSecondsLeft", MembershipSecondsLeft(tier)},
                   {"timeoutDate", nullptr},
                   {"purchasedDate", nullptr}});
    });
}

SocialReply SocialService::Snapshots(const std::string& profileId, const std::string& gameId,
                                     const std::string& hostedGameId) {
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(profileId);
        // The profile is looked up before the game is compared, so an unknown profile is an error
        // for any game.
        if (!login) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such profile");
        }
        // The backend hosts one game: another game has no pictures of anyone.
        if (gameId != hostedGameId) {
            return Ok({{"profileId", profileId}, {"gameId", gameId}, {"face", nullptr}, {"full", nullptr}});
        }
        // Taken from ProfileJson so that the addresses, with their save time, are the same here as
        // in a profile.
        const json avatar = ProfileJson(*login)["avatar"];
        return Ok({{"profileId", profileId}, {"gameId", gameId}, {"face", avatar["face"]}, {"full", avatar["full"]}});
    });
}

SocialReply SocialService::ProfileDetails(const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    // The order matters: on a const JSON object, operator[] must not be used with a key that is
    // absent, so contains() has to come first.
    if (!request || !request->contains("profileIds") || !(*request)["profileIds"].is_array()) {
        return BadRequest("\"profileIds\" is needed");
    }
    return InTransaction([&] {
        json profiles = json::array();
        for (const json& id : (*request)["profileIds"]) {
            // Entries that are not text are passed over, as are ids without a profile. The reply
            // can therefore be shorter than the request, and its entries must be matched by
            // "profileId" and not by position. The cap counts profiles found, not ids sent.
            if (!id.is_string() || profiles.size() >= static_cast<size_t>(MAX_PAGE_SIZE)) {
                continue;
            }
            if (std::optional<LoginRow> login = mStore.FindLoginByProfile(id.get<std::string>())) {
                profiles.push_back(ProfileJson(*login));
            }
        }
        return Ok(profiles);
    });
}

SocialReply SocialService::SearchProfiles(const AccessClaims& caller, const std::string& prefix) {
    // Everything starts with an empty prefix, so it is answered with an empty list without asking
    // the store.
    if (prefix.empty()) {
        return Ok(json::array());
    }
    return InTransaction([&] {
        json profiles = json::array();
        for (const LoginRow& login : mStore.SearchLogins(prefix, SEARCH_LIMIT)) {
            // Who blocked the caller does not turn up in its searches.
            if (login.profileId != caller.profileId && !mStore.IsBlocking(login.profileId, caller.profileId)) {
                profiles.push_back(ProfileJson(login));
            }
        }
        return Ok(profiles);
    });
}

// Takes no profile id from the request: the login comes from the caller's claims, so a player can
// read only their own address.
SocialReply SocialService::PersonalDetails(const AccessClaims& caller) {
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(caller.profileId);
        if (!login) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such login");
        }
        return Ok({{"loginId", login->loginId},
                   {"loginName", login->name},
                   {"email", login->email.empty() ? json(nullptr) : json(login->email)}});
    });
}

SocialReply SocialService::SetEmail(const AccessClaims& caller, const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    // A body that cannot be parsed becomes an empty address, which the format check then refuses,
    // so both errors share one reply.
    const std::string email = request ? TextField(*request, "email") : std::string();
    if (!IsWellFormedEmail(email)) {
        return BadRequest("the address is not well formed");
    }
    return InTransaction([&] {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(caller.profileId);
        if (!login) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such login");
        }
        // This is the address that ResetPassword later compares with the one in its request.
        mStore.UpdateEmail(login->actorId, email);
        return Ok({{"email", email}});
    });
}

SocialReply SocialService::Relationships(const AccessClaims& caller) {
    return InTransaction([&] {
        // Turns ids into profiles in the order given and leaves out ids without a login, so a list
        // can be shorter than the ids behind it. It runs inside the transaction and so reads the
        // store without locking.
        auto profiles = [this](const std::vector<std::string>& ids) {
            json list = json::array();
            for (const std::string& id : ids) {
                if (std::optional<LoginRow> login = mStore.FindLoginByProfile(id)) {
                    list.push_back(ProfileJson(*login));
                }
            }
            return list;
        };
        const std::string& me = caller.profileId;
        // Those who block the caller are listed by id alone, without name or picture, unlike the
        // other four lists.
        return Ok({{"friends", profiles(mStore.Friends(me))},
                   {"sent", profiles(mStore.RequestsFrom(me))},
                   {"received", profiles(mStore.RequestsTo(me))},
                   {"blocked", profiles(mStore.BlockedBy(me))},
                   {"blockedBy", mStore.Blockers(me)}});
    });
}

SocialReply SocialService::RequestPage(const AccessClaims& caller, const std::string& direction, int32_t page,
                                       int32_t pageSize) {
    if (direction != "sent" && direction != "received") {
        return BadRequest("\"direction\" is \"sent\" or \"received\"");
    }
    // A size of zero or less means the default of 20; a larger one is cut to MAX_PAGE_SIZE.
    const int32_t take = std::clamp(pageSize <= 0 ? DEFAULT_PAGE_SIZE : pageSize, 1, MAX_PAGE_SIZE);
    // Pages count from 0, and a negative page is read as the first: page 2 with 20 entries skips
    // 40 and shows indexes 40 to 59. The product is taken in 64 bits, since a huge page number
    // from the client would overflow 32.
    const int64_t skip = static_cast<int64_t>(std::max(page, 0)) * take;
    return InTransaction([&] {
        std::vector<std::string> ids =
            direction == "sent" ? mStore.RequestsFrom(caller.profileId) : mStore.RequestsTo(caller.profileId);
        // The store's order is turned round before the page is cut out, so page 0 begins with what
        // the store lists last.
        std::reverse(ids.begin(), ids.end());
        json requests = json::array();
        for (int64_t index = skip; index < static_cast<int64_t>(ids.size()) && index < skip + take; ++index) {
            if (std::optional<LoginRow> login = mStore.FindLoginByProfile(ids[static_cast<size_t>(index)])) {
                requests.push_back(ProfileJson(*login));
            }
        }
        // "total" counts the ids before paging. An id without a login still takes its place on a
        // page but yields no entry, so a page can be short before the end is reached.
        return Ok({{"requests", requests}, {"total", ids.size()}, {"page", std::max(page, 0)}});
    });
}

SocialReply SocialService::ChangeRelationship(const AccessClaims& caller, const std::string& change,
                                              const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    const std::string other = request ? TextField(*request, "profileId") : std::string();
    const std::string& me = caller.profileId;
    // A body that cannot be parsed, a missing id and the caller's own id all end here, so the
    // branches below can count on two different profiles.
    if (other.empty() || other == me) {
        return BadRequest("another profile is needed");
    }
    return InTransaction([&]() -> SocialReply {
        if (!mStore.FindLoginByProfile(other)) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such profile");
        }
        const int64_t now = mClock();
        SocialReply reply = Ok({{"profileId", other}});
        // Read once for both directions, before any branch writes. A block by either side stops
        // requests and acceptances alike.
        const bool blockedEitherWay = mStore.IsBlocking(me, other) || mStore.IsBlocking(other, me);
        if (change == "request") {
            if (blockedEitherWay) {
                return SocialReply::Error(SocialReply::STATUS_FORBIDDEN, "BLOCKED", "a block stands between them");
            }
            if (mStore.AreFriends(me, other)) {
                return SocialReply::Error(SocialReply::STATUS_CONFLICT, "ALREADY_FRIENDS", "they are friends");
            }
            // The row runs from the asking player to the asked one. The branches below depend on
            // that order: "accept" and "reject" look for (other, me), "withdraw" for (me, other).
            mStore.PutFriendRequest(me, other, now);
            json event = EventJson("relationshipRequestCreatedEvent");
            event["requesterProfileId"] = me;
            reply.events.push_back(Event(other, event));
        } else if (change == "accept") {
            // The delete runs before the block is considered, but the error status keeps it from
            // being committed, so a request refused because of a block is still there afterwards.
            if (!mStore.DeleteFriendRequest(other, me) || blockedEitherWay) {
                return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NO_REQUEST", "no such request");
            }
            // Both players may have asked each other. The caller's own request is removed too, or
            // it would stay pending between two friends.
            mStore.DeleteFriendRequest(me, other);
            mStore.PutFriendship(me, other, now);
            json event = EventJson("relationshipCreatedEvent");
            event["profileId"] = me;
            reply.events.push_back(Event(other, event));
            // The pair is noted beside the event for whoever receives the reply through Deliver;
            // the friendship itself is already written above.
            reply.nowFriends.emplace_back(me, other);
        } else if (change == "reject") {
            if (!mStore.DeleteFriendRequest(other, me)) {
                return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NO_REQUEST", "no such request");
            }
            json event = EventJson("relationshipRequestRejectedEvent");
            event["profileId"] = me;
            reply.events.push_back(Event(other, event));
        } else if (change == "withdraw") {
            // Whether a request was there is not checked: withdrawing twice gives the same OK, and
            // the other player gets no event.
            mStore.DeleteFriendRequest(me, other);
        } else if (change == "unfriend") {
            if (!mStore.DeleteFriendship(me, other)) {
                return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FRIENDS", "they are not friends");
            }
            json event = EventJson("relationshipDeletedEvent");
            event["profileId"] = me;
            reply.events.push_back(Event(other, event));
            reply.noLongerFriends.emplace_back(me, other);
        } else if (change == "block") {
            // A block also clears the requests in both directions and the friendship, so nothing
            // is left that could be accepted later or that lets the two go on talking. The pair is
            // reported as parted only if they were friends.
            mStore.PutBlock(me, other, now);
            mStore.DeleteFriendRequest(me, other);
            mStore.DeleteFriendRequest(other, me);
            if (mStore.DeleteFriendship(me, other)) {
                reply.noLongerFriends.emplace_back(me, other);
            }
            json event = EventJson("profileBlockedEvent");
            event["profileIdOfBlocker"] = me;
            reply.events.push_back(Event(other, event));
        } else if (change == "unblock") {
            // Removes only the caller's own block. The friendship that the block ended does not
            // come back, and a block in the other direction stays.
            if (!mStore.DeleteBlock(me, other)) {
                return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_BLOCKED", "the profile is not blocked");
            }
            json event = EventJson("profileUnblockedEvent");
            event["profileIdOfUnblocker"] = me;
            reply.events.push_back(Event(other, event));
        } else {
            // The branches compare the text exactly, and nothing but reads has happened by now, so
            // an unknown change leaves no trace.
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no such change");
        }
        return reply;
    });
}

namespace {

// The conversation as the platform's conversation object, its latest message as JSON text.
json ConversationJson(SocialStore& store, const ConversationRow& row) {
    json conversation = {
        {"conversationId", row.id},
        {"conversationType", ONE_TO_ONE},
        {"conversationStatus", "Active"},
        {"participants", row.members},
        {"numberOfUnreadMessages", row.unread},
        {"latestActivity", W3cTime(row.latestActivity)},
    };
    // With no latest message, or one that is not found, the "latestMessage" key is left out
    // instead of being null.
    if (row.latestMessageId) {
        if (std::optional<MessageRow> latest = store.FindMessage(*row.latestMessageId)) {
            conversation["latestMessage"] = MessageJson(*latest).dump();
        }
    }
    return conversation;
}

}  // namespace

SocialReply SocialService::CreateConversation(const AccessClaims& caller, const std::string& creator,
                                              const std::string& requestJson) {
    if (creator != caller.profileId) {
        return NotYours();
    }
    const std::optional<json> request = ParseObject(requestJson);
    if (!request || !request->contains("participants") || !(*request)["participants"].is_array()) {
        return BadRequest("\"participants\" is needed");
    }
    std::vector<std::string> members;
    for (const json& id : (*request)["participants"]) {
        // Repeated ids count once: ["a", "a", "b"] gives two members, while the caller named twice
        // gives one and is refused below.
        if (id.is_string() && std::find(members.begin(), members.end(), id.get<std::string>()) == members.end()) {
            members.push_back(id.get<std::string>());
        }
    }
    const std::string& me = caller.profileId;
    if (members.size() != 2 || std::find(members.begin(), members.end(), me) == members.end()) {
        return BadRequest("a conversation is between the caller and one other profile");
    }
    // The client may list the two in either order, so the other player is picked by comparing with
    // the caller.
    const std::string other = members[0] == me ? members[1] : members[0];
    return InTransaction([&] {
        if (!mStore.AreFriends(me, other)) {
            return SocialReply::Error(SocialReply::STATUS_FORBIDDEN, "NOT_FRIENDS", "only friends talk");
        }
        // Two players share one conversation: an existing one is returned instead of making
        // another. Lookup and insert happen under the same lock, so two requests at once cannot
        // both find none and insert twice.
        std::optional<int64_t> id = mStore.FindConversation(me, other);
        if (!id) {
            id = mStore.InsertConversation(members, mClock());
        }
        return Ok(ConversationJson(mStore, *mStore.Conversation(*id, me)));
    });
}

// Does not ask for a friendship, so players who are no longer friends can still open their old
// conversation; SendMessage is what stops new messages.
SocialReply SocialService::FindConversation(const AccessClaims& caller, const std::string& owner,
                                            const std::string& other) {
    if (owner != caller.profileId) {
        return NotYours();
    }
    return InTransaction([&] {
        std::optional<int64_t> id = mStore.FindConversation(owner, other);
        if (!id) {
            return SocialReply::Error(SocialReply::STATUS_NOT_FOUND, "NOT_FOUND", "no conversation");
        }
        return Ok(ConversationJson(mStore, *mStore.Conversation(*id, owner)));
    });
}

SocialReply SocialService::Conversations(const AccessClaims& caller, const std::string& owner, int32_t pageSize,
                                         int32_t page) {
    if (owner != caller.profileId) {
        return NotYours();
    }
    const int32_t take = pageSize <= 0 ? DEFAULT_PAGE_SIZE : std::min(pageSize, MAX_PAGE_SIZE);
    const int32_t skip = std::max(page, 0) * take;
    return InTransaction([&] {
        json list = json::array();
        for (int64_t id : mStore.ConversationsOf(owner, skip, take)) {
            // Read as the owner sees it, since the unread number belongs to one member and not to
            // the conversation.
            list.push_back(ConversationJson(mStore, *mStore.Conversation(id, owner)));
        }
        return Ok({{"conversations", list}});
    });
}

SocialReply SocialService::History(const AccessClaims& caller, int64_t conversationId, int32_t pageSize,
                                   const std::string& cursor) {
    const int32_t take = pageSize <= 0 ? DEFAULT_PAGE_SIZE : std::min(pageSize, MAX_PAGE_SIZE);
    // Zero means that no cursor was given. Any other value is the id of the last message on the
    // page before.
    int64_t before = 0;
    if (!cursor.empty()) {
        try {
            before = std::stoll(cursor);
        } catch (const std::exception&) {
            return BadRequest("the cursor is not one that this service gave");
        }
    }
    return InTransaction([&] {
        // Nobody reads a conversation that they are not in.
        if (!mStore.IsMember(conversationId, caller.profileId)) {
            return NotYours();
        }
        const std::vector<MessageRow> rows = mStore.Messages(conversationId, before, take);
        json messages = json::array();
        for (const MessageRow& row : rows) {
            messages.push_back(MessageJson(row));
        }
        json reply = {{"messages", messages}, {"cursor", nullptr}};
        // A full page may have more behind it, so the id of its last row becomes the next cursor;
        // a shorter page ends the history with null. When the count is an exact multiple, one more
        // request is needed: 40 messages at 20 a page end with an empty third page.
        if (static_cast<int32_t>(rows.size()) == take) {
            reply["cursor"] = std::to_string(rows.back().id);
        }
        return Ok(reply);
    });
}

SocialReply SocialService::SendMessage(const AccessClaims& caller, int64_t conversationId,
                                       const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    // The key is "Text" with a capital letter, as in FilterText; "text" would read as empty and be
    // refused.
    const std::string text = request ? TextField(*request, "Text") : std::string();
    if (text.empty() || Text::Utf16Length(text) > static_cast<int32_t>(MAX_MESSAGE_UTF16) || !Text::IsValidUtf8(text)) {
        return BadRequest("a message is 1 to 512 characters");
    }
    const std::string& me = caller.profileId;
    return InTransaction([&] {
        std::optional<ConversationRow> conversation = mStore.Conversation(conversationId, me);
        if (!conversation) {
            return NotYours();
        }
        std::vector<std::string> others;
        for (const std::string& member : conversation->members) {
            if (member == me) {
                continue;
            }
            // Asked on every send, because a friendship can end after the conversation was made.
            // One member who is not a friend stops the whole message before anything is stored.
            if (!mStore.AreFriends(me, member)) {
                return SocialReply::Error(SocialReply::STATUS_FORBIDDEN, "NOT_FRIENDS", "only friends talk");
            }
            others.push_back(member);
        }
        const int64_t now = mClock();
        const ModerationVerdict verdict = mModeration.ModerateText(text);
        // A refused text never reaches another player: they get the censored text in its place.
        const std::string delivered = verdict.safe ? text : verdict.filtered;
        // The same body is stored and sent in the events, so History later shows what was
        // delivered. For an accepted text "RMsg" is the text as typed, while the other two always
        // hold the filtered form.
        const json body = {{"BLMsg", verdict.filtered}, {"WLMsg", verdict.filtered}, {"RMsg", delivered}};
        // The id is 0 until InsertMessage returns the one that the store gave, which the sender
        // receives as "MessageId".
        MessageRow message{0, conversationId, me, CHAT_MESSAGE, body.dump(), now};
        message.id = mStore.InsertMessage(message);
        mStore.MarkUnreadForOthers(conversationId, me);
        json output = FilterOutputJson(text, verdict, now);
        output["MessageId"] = std::to_string(message.id);
        SocialReply reply = Ok(output);
        // The sender gets the verdict and the original text in the reply; the other member gets an
        // event with the body alone.
        for (const std::string& member : others) {
            json event = EventJson("messageSentEvent");
            event["author"] = me;
            event["conversationId"] = conversationId;
            event["conversationType"] = ONE_TO_ONE;
            event["messageType"] = CHAT_MESSAGE;
            event["messageVersion"] = MESSAGE_VERSION;
            event["messageBody"] = body;
            reply.events.push_back(Event(member, event));
        }
        return reply;
    });
}

SocialReply SocialService::MarkRead(const AccessClaims& caller, int64_t conversationId, const std::string& owner) {
    if (owner != caller.profileId) {
        return NotYours();
    }
    return InTransaction([&] {
        // Matching the owner with the caller does not show that they belong to this conversation,
        // so membership is checked before anything is marked.
        if (!mStore.IsMember(conversationId, owner)) {
            return NotYours();
        }
        mStore.MarkRead(conversationId, owner);
        return Ok({{"numUnread", 0}});
    });
}

// Counts for the owner over the store as a whole and not for one conversation, so no conversation
// id is taken and no membership is checked.
SocialReply SocialService::UnreadCount(const AccessClaims& caller, const std::string& owner) {
    if (owner != caller.profileId) {
        return NotYours();
    }
    return InTransaction([&] { return Ok({{"count", mStore.UnreadCount(owner)}}); });
}

// Needs neither lock nor transaction, as it uses only the moderation and the clock and stores
// nothing. A missing "Text" is moderated as an empty one.
SocialReply SocialService::FilterText(const AccessClaims& /*caller*/, const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    if (!request) {
        return BadRequest("the body is not a JSON object");
    }
    const std::string text = TextField(*request, "Text");
    return Ok(FilterOutputJson(text, mModeration.ModerateText(text), mClock()));
}

SocialReply SocialService::Report(const AccessClaims& caller, const std::string& requestJson) {
    const std::optional<json> request = ParseObject(requestJson);
    const std::string query = request ? TextField(*request, "query") : std::string();
    // The variables travel as a JSON text inside the body.
    const std::optional<json> variables = ParseObject(request ? TextField(*request, "variables") : std::string());
    if (!variables) {
        return BadRequest("\"variables\" must be a JSON text");
    }
    ReportRow report;
    report.reporter = caller.profileId;
    report.reason = TextField(*variables, "reason");
    std::string field;
    // The query is not parsed: the kind of report is known by the operation's name with its
    // opening bracket. If both names occur, the content report wins.
    if (query.find("reportContent(") != std::string::npos) {
        report.kind = "content";
        report.target = TextField(*variables, "contentId");
        report.culture = TextField(*variables, "culture");
        field = "reportContent";
    } else if (query.find("reportProfile(") != std::string::npos) {
        report.kind = "profile";
        report.target = TextField(*variables, "profileIdToReport");
        // The two kinds name their fields differently: for a profile the culture arrives as
        // "location".
        report.culture = TextField(*variables, "location");
        field = "reportProfile";
    } else {
        return BadRequest("the query is not a report");
    }
    // The culture may be empty; the target and the reason may not.
    if (report.target.empty() || report.reason.empty()) {
        return BadRequest("a report names what it reports and why");
    }
    if (report.target.size() > MAX_REPORT_FIELD_BYTES || report.reason.size() > MAX_REPORT_FIELD_BYTES ||
        report.culture.size() > MAX_CULTURE_BYTES) {
        return BadRequest("a report's id, reason and culture are short texts");
    }
    return InTransaction([&] {
        // One reading of the clock serves as the end of the counted day and as the report's own
        // time. The count comes before the insert, so the hundredth report in a day is taken and
        // the next refused, and a refused one is not stored and does not count.
        report.created = mClock();
        if (mStore.CountReportsSince(report.reporter, report.created - DAY_MS) >= MAX_REPORTS_A_DAY) {
            LogInfo("social: {} has made as many reports as a day allows", report.reporter);
            return SocialReply::Error(SocialReply::STATUS_TOO_MANY_REQUESTS, "too_many_reports",
                                      "no more reports today");
        }
        mStore.InsertReport(report);
        LogInfo("social: {} reported {} {}", report.reporter, report.kind, report.target);
        // The reply repeats the operation's name as its key, for example {"data":
        // {"reportContent": true}}.
        return Ok({{"data", {{field, true}}}});
    });
}

// Each call draws a new value of 24 hex characters, which is not written to the store. The outer
// "token" is an object that holds the text under a second "token".
SocialReply SocialService::RecaptchaToken() {
    return Ok({{"data", {{"token", {{"success", true}, {"token", RandomHex(PUBLIC_ID_BYTES)}, {"error", nullptr}}}}}});
}

// Relative to the platform's content delivery address. The save time changes the address with each new picture, so
// that no cache keeps an older one, nor a failure from before the first.
std::string SocialService::AvatarPath(int32_t actorId, std::string_view kind, int64_t savedOn) {
    std::string path = fmt::format("avatars/{}_{}.png", actorId, kind);
    // Zero means that no picture was saved yet, and the path then has no query: actor 42 with kind
    // "k" gives "avatars/42_k.png", and after a save at 1700 "avatars/42_k.png?m=1700".
    if (savedOn > 0) {
        path += fmt::format("?m={}", savedOn);
    }
    return path;
}

// Makes the next ProfileJson carry a new picture address. There is no result to return, so a
// failure is only logged; the profile then keeps the address it had.
void SocialService::NoteAvatarSaved(int32_t actorId, int64_t savedOn) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        mStore.UpdateAvatarSavedOn(actorId, savedOn);
    } catch (const SqliteError& failure) {
        LogError("social: the store failed: {}", failure.what());
    }
}

// Takes the lock itself, so it must not be called from work inside InTransaction. A store failure
// gives an empty list, which the caller cannot tell from a player without friends.
std::vector<std::string> SocialService::FriendsOf(const std::string& profileId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        return mStore.Friends(profileId);
    } catch (const SqliteError& failure) {
        LogError("social: the store failed: {}", failure.what());
        return {};
    }
}

std::optional<std::string> SocialService::LoginName(const AccessClaims& caller) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<LoginRow> login = mStore.FindLoginByProfile(caller.profileId);
        // The profile found must also have the actor id from the claims; if the two no longer
        // belong together, no name is given. A store failure gives the same empty result.
        if (!login || login->actorId != caller.actorId) {
            return std::nullopt;
        }
        return login->name;
    } catch (const SqliteError& failure) {
        LogError("social: the store failed: {}", failure.what());
        return std::nullopt;
    }
}

// The other methods only collect events. A reply is passed here after its method has returned,
// when the transaction is committed and the lock released, so receivers are not told of a change
// that was not kept. Without an outlet, or with an error status, nothing is sent.
void SocialService::Deliver(const SocialReply& reply) {
    if (mOutlet && reply.status == SocialReply::STATUS_OK) {
        mOutlet->Deliver(reply);
    }
}

}  // namespace tl::backend
