/*
 * Holds the state of one platform login and mirrors the player's own data into the shared profile
 * record from friendFactory. setHalvaneURLS comes before pictures are set, and setHalvaneProfileId
 * before membership, pictures or parseDetails, because those write to the record of the current
 * profile id. Login id and moderator level are read from the access token on request and kept
 * until resetHalvaneAccess, which logging out and both invalidations go through.
 */
#include "client/social/session/Session.h"

#include "base/Text.h"
#include "base/Value.h"
#include "client/social/Friend.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/JWT.h"
#include "platform/Clock.h"

namespace tl {
namespace {

constexpr std::string_view MODERATOR_ROLE = "moderator";

// The base with its first "eu", then its first "us", made secure: the addresses of the login identity.
std::string SecureBase(std::string base) {
    // The second pass cannot match text inserted by the first, as "eu-secure" holds no "us".
    // "eu.host/" becomes "eu-secure.host/"; a base with neither region stays as it is.
    for (auto [region, secure] : {std::pair{"eu", "eu-secure"}, std::pair{"us", "us-secure"}}) {
        base = Text::ReplaceFirst(base, region, secure);
    }
    return base;
}

// The role claim may be one text or a list; the word may stand anywhere within an entry, so
// "chat-moderator" counts too.
bool NamesModerator(const Value& role) {
    if (role.isText()) {
        return role.asText().find(MODERATOR_ROLE) != std::string::npos;
    }
    for (const Value& entry : role.asList()) {
        if (entry.isText() && entry.asText().find(MODERATOR_ROLE) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

Session::Session(Ref<IFriendFactory> friendFactory, std::string gameId, std::string appKey)
    : friendFactory(std::move(friendFactory)), _halvaneGameID(std::move(gameId)), _halvaneAppKey(std::move(appKey)) {}

void Session::setLoginCredentials(const std::string& user, const std::string& pass, const std::string& site) {
    _username = user;
    _password = pass;
    _site = site;
    friendFactory->setLoggedSite(site);
}

void Session::logOut() {
    _isLoggingIn = false;
    _isLoggedIn = false;
    _halvaneAccessToken.clear();
    resetHalvaneAccess();
}

bool Session::isLoginOld() const {
    // At exactly 3,600,000 ms the login is not old yet. Logging out does not reset the time.
    return !_lastLoginTime || Clock::WallMs() - *_lastLoginTime > ONE_HOUR_MILLIS;
}

// Unlike logOut, this leaves _isLoggingIn as it is, so a login under way still counts as such.
void Session::invalidateLogin() {
    _isLoggedIn = false;
    _halvaneAccessToken.clear();
    resetHalvaneAccess();
}

void Session::invalidateCredentials() {
    resetHalvaneAccess();
    invalidateLogin();
}

// Parts are joined without a separator, so baseUrl must end with a slash. Only the two login
// identity addresses use the secure base: "eu.host/" gives
// "eu-secure.host/loginidentity/connect/token" for connecting but "eu.host/profileidentity/" for
// profiles.
void Session::setHalvaneURLS(const std::string& baseUrl, const std::string& cdnUrl) {
    const std::string secure = SecureBase(baseUrl);
    halvaneConnectURI = secure + "loginidentity/connect/token";
    halvaneLoginURI = secure + "loginidentity/";
    halvaneEdgeLoginURI = baseUrl + "edgelogins/";
    halvaneTokenStoreURI = baseUrl + "gamegtokenstore/";
    halvaneProfileURI = baseUrl + "profileidentity/";
    halvaneRelationsReadingURI = baseUrl + "edgerelationships/";
    halvaneRelationsWritingURI = baseUrl + "profilerelationships/";
    halvaneContentReportURI = baseUrl + "profilegeneratedcontentreports/";
    halvaneUserReportURI = baseUrl + "profilemoderationreports/";
    halvaneEmailValidationURI = baseUrl + "emailvalidation/";
    halvaneLoginPersonalDetailsURI = baseUrl + "loginpersonaldetails/";
    halvaneModerationURI = baseUrl + "moderation/";
    halvaneCdnURI = cdnUrl;
}

// Needs setLoginCredentials beforehand, since the site given there is passed on again and
// resetHalvaneAccess empties it.
void Session::halvaneLoggedIn(const std::string& accessToken, int32_t expirationInSeconds,
                              const std::string& refreshToken) {
    _halvaneAccessToken = accessToken;
    _expirationInSeconds = expirationInSeconds;
    _halvaneRefreshToken = refreshToken;
    _isLoggedIn = true;
    _isLoggingIn = false;
    _lastLoginTime = Clock::WallMs();
    friendFactory->setLoggedSite(_site);
}

void Session::resetHalvaneAccess() {
    _halvaneAccessToken.clear();
    _halvaneRefreshToken.clear();
    _halvaneLoginId.reset();
    _halvaneProfileId.clear();
    faceSnapshot.reset();
    // The next player on this device must not show this player's picture.
    fullSnapshot.reset();
    _username.clear();
    _password.clear();
    _site.clear();
    _expirationInSeconds = 0;
    _halvaneModeratorLevel = MODERATOR_LEVEL_UNKNOWN;
}

void Session::setHalvaneVipData(double secondsLeft, const std::optional<std::string>& tier) {
    halvaneVipSecondsLeft = secondsLeft;
    halvaneVipTier = tier;
    friendFactory->getOrCreateFriend(_halvaneProfileId)->membership().initializeWithData(tier);
}

// A path left out clears that picture, and the record then gets an empty text for it.
void Session::setHalvaneSnapshot(const std::optional<std::string>& facePath,
                                 const std::optional<std::string>& fullPath) {
    faceSnapshot.reset();
    fullSnapshot.reset();
    if (facePath) {
        faceSnapshot = halvaneCdnURI + *facePath;
    }
    if (fullPath) {
        fullSnapshot = halvaneCdnURI + *fullPath;
    }
    friendFactory->getOrCreateFriend(_halvaneProfileId)
        ->snapshot()
        .InitializeWithData(faceSnapshot.value_or(""), fullSnapshot.value_or(""), _halvaneGameID);
}

// Name and site are copied at this moment, so the credentials must be set first.
void Session::setHalvaneProfileId(const std::string& profileId) {
    _halvaneProfileId = profileId;
    const Ref<IFriend> own = friendFactory->getOrCreateFriend(profileId);
    own->setName(_username);
    own->setSite(_site);
    own->setConnectionStatus(_halvaneGameID);
}

void Session::parseDetails(const Value& details) {
    if (details.has("name")) {
        setLoginCredentials(details.get("name").asText(), _password, _site);
    }
    const Value& membership = details.get("membership");
    // A tier without its remaining seconds counts as no membership; a currentTier that is not text
    // keeps the seconds but gives no tier.
    if (membership.has("currentTier") && membership.has("lastTierSecondsLeft")) {
        const Value& tier = membership.get("currentTier");
        setHalvaneVipData(membership.get("lastTierSecondsLeft").asNumber(),
                          tier.isText() ? std::optional<std::string>(tier.asText()) : std::nullopt);
    } else {
        setHalvaneVipData(0, std::nullopt);
    }
    const Value& avatar = details.get("avatar");
    const std::string& face = avatar.get("face").asText();
    const std::string& full = avatar.get("full").asText();
    // With no picture at all the earlier ones stay; with only one, setHalvaneSnapshot clears the
    // other.
    if (!face.empty() || !full.empty()) {
        setHalvaneSnapshot(face.empty() ? std::nullopt : std::optional<std::string>(face),
                           full.empty() ? std::nullopt : std::optional<std::string>(full));
    }
}

std::optional<std::string> Session::getHalvaneLoginId() {
    if (_halvaneLoginId) {
        return _halvaneLoginId;
    }
    if (_halvaneAccessToken.empty()) {
        return std::nullopt;
    }
    const std::optional<Value> claims = JWT::decode(_halvaneAccessToken);
    // A failed read is not remembered, so the next call decodes the token again.
    if (claims && claims->get("loginId").isText()) {
        _halvaneLoginId = claims->get("loginId").asText();
    }
    return _halvaneLoginId;
}

int32_t Session::getHalvaneModeratorLevel() {
    if (_halvaneModeratorLevel != MODERATOR_LEVEL_UNKNOWN) {
        return _halvaneModeratorLevel;
    }
    if (_halvaneAccessToken.empty()) {
        // Returned without being stored, so the level is worked out once a token is there.
        return MODERATOR_LEVEL_UNKNOWN;
    }
    const std::optional<Value> claims = JWT::decode(_halvaneAccessToken);
    // A token that does not decode is stored as 0, the same as one without the role.
    _halvaneModeratorLevel = claims && NamesModerator(claims->get("role")) ? 1 : 0;
    return _halvaneModeratorLevel;
}

}  // namespace tl
