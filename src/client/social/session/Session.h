#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class IFriendFactory;
class Value;

/// The signed-in player's platform session: credentials and tokens, the claims read from the access token, the
/// player's own membership and pictures, and every platform address, derived from the country's base address.
/// The password is held in memory only.
class Session : public virtual Object {
public:
    static constexpr int64_t ONE_HOUR_MILLIS = 3'600'000;
    static constexpr int32_t MODERATOR_LEVEL_UNKNOWN = -1;

    Session(Ref<IFriendFactory> friendFactory, std::string gameId, std::string appKey);

    const std::string& userName() const { return _username; }
    const std::string& password() const { return _password; }
    const std::string& site() const { return _site; }
    const std::string& platform() const { return _platform; }
    void setPlatform(std::string platform) { _platform = std::move(platform); }

    void setLoginCredentials(const std::string& user, const std::string& pass, const std::string& site);
    void startLogin() { _isLoggingIn = true; }
    void logOut();
    bool isLoggedIn() const { return _isLoggedIn; }
    bool isLoggingIn() const { return _isLoggingIn; }
    /// Whether more than an hour of wall-clock time has passed since the last completed login; true before any.
    bool isLoginOld() const;
    void invalidateLogin();
    void invalidateCredentials();
    void setHalvaneURLS(const std::string& baseUrl, const std::string& cdnUrl);
    void halvaneLoggedIn(const std::string& accessToken, int32_t expirationInSeconds, const std::string& refreshToken);
    void setHalvaneRefreshToken(const std::string& token) { _halvaneRefreshToken = token; }
    void setHalvaneAccessTokenExpirationInSeconds(int32_t seconds) { _expirationInSeconds = seconds; }
    void setHalvaneAccessToken(const std::string& token) { _halvaneAccessToken = token; }
    /// Clears the player's access: tokens, claims, profile, credentials and pictures; keeps the addresses, the
    /// platform, the game id and key and the membership.
    void resetHalvaneAccess();
    void resetHalvaneRefreshToken() { _halvaneRefreshToken.clear(); }
    void setHalvaneVipData(double secondsLeft, const std::optional<std::string>& tier);
    /// Each path given becomes the content delivery address followed by it.
    void setHalvaneSnapshot(const std::optional<std::string>& facePath, const std::optional<std::string>& fullPath);
    void setHalvaneProfileId(const std::string& profileId);
    /// Fills name, membership and pictures from the platform's profile details; the profile id must be set.
    void parseDetails(const Value& details);

    const std::string& getHalvaneAccessToken() const { return _halvaneAccessToken; }
    int32_t getExpirationInSeconds() const { return _expirationInSeconds; }
    const std::string& getHalvaneRefreshToken() const { return _halvaneRefreshToken; }
    const std::string& getHalvaneProfileId() const { return _halvaneProfileId; }
    /// The access token's "loginId" claim; none without a token or when the token does not decode.
    std::optional<std::string> getHalvaneLoginId();
    /// -1 not known (no token yet), 0 not a moderator, 1 moderator, from the token's "role" claim.
    int32_t getHalvaneModeratorLevel();
    const std::string& getHalvaneAppKey() const { return _halvaneAppKey; }
    const std::string& getHalvaneGameId() const { return _halvaneGameID; }
    const std::optional<std::string>& getHalvaneVipTier() const { return halvaneVipTier; }
    double getHalvaneVipSecondsLeft() const { return halvaneVipSecondsLeft; }
    const std::optional<std::string>& getHalvaneFaceSnapshot() const { return faceSnapshot; }
    const std::optional<std::string>& getHalvaneFullSnapshot() const { return fullSnapshot; }
    bool isHalvaneLoginEnabled() const { return !halvaneLoginURI.empty(); }

    const std::string& getHalvaneConnectURL() const { return halvaneConnectURI; }
    const std::string& getHalvaneLoginURL() const { return halvaneLoginURI; }
    const std::string& getHalvaneEdgeLoginURL() const { return halvaneEdgeLoginURI; }
    const std::string& getHalvaneTokenStoreURL() const { return halvaneTokenStoreURI; }
    const std::string& getHalvaneProfileURL() const { return halvaneProfileURI; }
    const std::string& getHalvaneRelationsReadingURL() const { return halvaneRelationsReadingURI; }
    const std::string& getHalvaneRelationsWritingURL() const { return halvaneRelationsWritingURI; }
    const std::string& getHalvaneContentReportURL() const { return halvaneContentReportURI; }
    const std::string& getHalvaneUserReportURL() const { return halvaneUserReportURI; }
    const std::string& getHalvaneEmailValidationURL() const { return halvaneEmailValidationURI; }
    const std::string& getHalvaneLoginPersonalDetailsURL() const { return halvaneLoginPersonalDetailsURI; }
    const std::string& getHalvaneCdnURL() const { return halvaneCdnURI; }
    /// The text moderation service of the platform.
    const std::string& getHalvaneModerationURL() const { return halvaneModerationURI; }

    const Ref<IFriendFactory> friendFactory;

private:
    std::string _halvaneGameID;
    std::string _halvaneAppKey;
    bool _isLoggedIn = false;
    bool _isLoggingIn = false;
    std::optional<int64_t> _lastLoginTime;
    std::string _halvaneAccessToken;
    int32_t _expirationInSeconds = 0;
    std::string _halvaneRefreshToken;
    std::optional<std::string> _halvaneLoginId;
    int32_t _halvaneModeratorLevel = MODERATOR_LEVEL_UNKNOWN;
    std::string _halvaneProfileId;
    std::string halvaneConnectURI;
    std::string halvaneLoginURI;
    std::string halvaneProfileURI;
    std::string halvaneEmailValidationURI;
    std::string halvaneLoginPersonalDetailsURI;
    std::string halvaneRelationsWritingURI;
    std::string halvaneRelationsReadingURI;
    std::string halvaneEdgeLoginURI;
    std::string halvaneTokenStoreURI;
    std::string halvaneContentReportURI;
    std::string halvaneUserReportURI;
    std::string halvaneCdnURI;
    std::string halvaneModerationURI;
    std::optional<std::string> halvaneVipTier;
    double halvaneVipSecondsLeft = 0;
    std::optional<std::string> faceSnapshot;
    std::optional<std::string> fullSnapshot;
    std::string _username;
    std::string _password;
    std::string _site;
    std::string _platform;
};

/// The session class of the platform client; it adds nothing to `Session`.
class SocialSession final : public Session {
public:
    using Session::Session;
};

}  // namespace tl
