#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tl::backend {

/// Who a token says its bearer is. Whether a caller is a moderator or VIP comes from here, never from the caller.
struct AccessClaims {
    std::string profileId;
    int32_t actorId = -1;
    bool moderator = false;
    std::string loginId;      // the platform login that signed in; empty for tokens made for a test
    std::string vipTier;      // empty without a membership
    int64_t issuedAtMs = 0;   // milliseconds since 1970; the token carries whole seconds
    int64_t expiresAtMs = 0;  // milliseconds since 1970; the token carries whole seconds
};

/// Issues and verifies the platform access tokens: claims signed with a key made at the first start and
/// readable by its owner alone. A token is "v1." + base64url(JSON claims) + "." + base64url(HMAC-SHA-256), which
/// the client decodes as a web token's three parts.
class AccessTokens final {
public:
    static constexpr const char* KEY_FILE = "access-token.key";
    static constexpr size_t KEY_BYTES = 32;

    /// Reads the key of the data folder, or makes it; false with a reason when neither works.
    bool Open(const std::filesystem::path& dataDir, std::string& error);
    std::string Issue(const AccessClaims& claims) const;
    /// The claims of a token that this backend signed and that has not expired; none otherwise.
    std::optional<AccessClaims> Verify(std::string_view token, int64_t nowMs) const;

private:
    std::string Sign(std::string_view payload) const;

    std::array<uint8_t, KEY_BYTES> mKey{};
    bool mOpen = false;
};

}  // namespace tl::backend
