/*
 * Makes and checks signed tokens with one secret key held in the data folder. Open loads or
 * creates that key and has to succeed before tokens are handled. Issue turns claims into JSON,
 * encodes it and appends a MAC from Sign; Verify goes the other way, checking the MAC before it
 * decodes or parses anything. No token is stored, so a token's validity rests on the key and its
 * expiry time alone.
 */
#include "backend/core/AccessTokens.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>

namespace tl::backend {
namespace {

constexpr std::string_view TOKEN_VERSION = "v1.";
constexpr mode_t OWNER_ONLY = 0600;
constexpr int64_t MS_PER_SECOND = 1000;
constexpr const char* ROLE_MODERATOR = "moderator";
constexpr const char* ROLE_PLAYER = "player";

// The library's length counts a closing null, which the resize drops: a 32-byte MAC needs 44
// characters of room and leaves 43 of text.
std::string ToBase64Url(const uint8_t* bytes, size_t length) {
    std::string text(sodium_base64_ENCODED_LEN(length, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, length, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    // Decoding never yields more bytes than there are characters, so the text's size is room
    // enough. With no end pointer passed, leftover characters make the decoding fail.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

bool AccessTokens::Open(const std::filesystem::path& dataDir, std::string& error) {
    // A repeated start returns 1, not an error, so only negative results count as failure.
    if (sodium_init() < 0) {
        error = "the crypto library does not start";
        return false;
    }
    const std::filesystem::path path = dataDir / KEY_FILE;
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        existing.read(reinterpret_cast<char*>(mKey.data()), static_cast<std::streamsize>(mKey.size()));
        // A short key is refused rather than replaced, since a new key would invalidate the tokens
        // already signed.
        if (existing.gcount() != static_cast<std::streamsize>(mKey.size())) {
            error = "the token key " + path.string() + " is cut short";
            return false;
        }
        mOpen = true;
        return true;
    }
    crypto_auth_hmacsha256_keygen(mKey.data());
    // Made readable by its owner alone before a byte of the key is written.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, OWNER_ONLY);
    // O_EXCL refuses an existing file, so a key that is present but could not be opened for
    // reading ends here and is not overwritten.
    if (file < 0) {
        error = "cannot create the token key " + path.string();
        return false;
    }
    const ssize_t written = ::write(file, mKey.data(), mKey.size());
    ::close(file);
    if (written != static_cast<ssize_t>(mKey.size())) {
        error = "cannot write the token key " + path.string();
        return false;
    }
    mOpen = true;
    return true;
}

// Signs the encoded payload text, not the JSON, so Verify can repeat the MAC over the characters
// it received without rebuilding the JSON.
std::string AccessTokens::Sign(std::string_view payload) const {
    std::array<uint8_t, crypto_auth_hmacsha256_BYTES> mac{};
    crypto_auth_hmacsha256(mac.data(), reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                           mKey.data());
    return ToBase64Url(mac.data(), mac.size());
}

// Times lose their milliseconds: an expiry of 5999 ms is written as 5 and read back as 5000, so a
// token can end up to 999 ms early.
std::string AccessTokens::Issue(const AccessClaims& claims) const {
    // The client reads "profileId", "loginId", "role", "exp" and "auth_time" (both in seconds) as the claims of a
    // web token; "aid", "mod" and "vip" are the backend's own.
    const nlohmann::json body = {{"profileId", claims.profileId},
                                 {"loginId", claims.loginId},
                                 {"role", claims.moderator ? ROLE_MODERATOR : ROLE_PLAYER},
                                 {"aid", claims.actorId},
                                 {"mod", claims.moderator},
                                 {"vip", claims.vipTier},
                                 {"auth_time", claims.issuedAtMs / MS_PER_SECOND},
                                 {"exp", claims.expiresAtMs / MS_PER_SECOND}};
    // Throws if a claim's text is not valid UTF-8.
    const std::string text = body.dump();
    const std::string payload = ToBase64Url(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return std::string(TOKEN_VERSION) + payload + "." + Sign(payload);
}

std::optional<AccessClaims> AccessTokens::Verify(std::string_view token, int64_t nowMs) const {
    if (!mOpen || !token.starts_with(TOKEN_VERSION)) {
        return std::nullopt;
    }
    token.remove_prefix(TOKEN_VERSION.size());
    // The base64url alphabet has no dot, so the first one ends the payload; a further dot makes
    // the MAC's decoding fail.
    const size_t dot = token.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view payload = token.substr(0, dot);
    const std::optional<std::string> mac = FromBase64Url(token.substr(dot + 1));
    std::array<uint8_t, crypto_auth_hmacsha256_BYTES> expected{};
    crypto_auth_hmacsha256(expected.data(), reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                           mKey.data());
    // The size check must precede the comparison, which reads a full MAC's length from both sides.
    // That comparison takes constant time, so its duration does not tell how many bytes matched.
    if (!mac || mac->size() != expected.size() || sodium_memcmp(mac->data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    const std::optional<std::string> text = FromBase64Url(payload);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which the object check
    // rejects.
    const nlohmann::json body = nlohmann::json::parse(*text, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    AccessClaims claims;
    // A missing claim takes its default, but one of the wrong type, such as text under "aid",
    // throws and voids the token.
    try {
        claims.profileId = body.value("profileId", std::string());
        claims.loginId = body.value("loginId", std::string());
        claims.actorId = body.value("aid", -1);
        claims.moderator = body.value("mod", false);
        claims.vipTier = body.value("vip", std::string());
        claims.issuedAtMs = body.value("auth_time", int64_t{0}) * MS_PER_SECOND;
        claims.expiresAtMs = body.value("exp", int64_t{0}) * MS_PER_SECOND;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // The expiry instant itself is too late: an "exp" of 100 passes at 99999 ms and fails at
    // 100000. A missing "exp" reads as 0 and so counts as expired.
    if (claims.profileId.empty() || claims.expiresAtMs <= nowMs) {
        return std::nullopt;
    }
    return claims;
}

}  // namespace tl::backend
