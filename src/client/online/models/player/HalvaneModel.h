#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"

namespace tl {

class PopupQueueHandler;
class RefreshTokenRequest;

/// The player's identity and credentials on the service platform: profile and login ids, e-mail address and the
/// access and refresh tokens. It keeps the access token fresh from the player model's frame tick; a refresh that
/// fails ends the online session. The tokens live in memory only; remembering one is the keyring's job.
class HalvaneModel final : public virtual Object {
public:
    /// A token with less than this much lifetime left is refreshed.
    static constexpr double MINIMUM_TIME_LEFT_TILL_NEW_MS = 1800000;
    static constexpr double MS_PER_SECOND = 1000;
    /// The lifetime while no token is held, and after a failed refresh.
    static constexpr double NO_TOKEN = -1;
    static constexpr double FAILED_TOKEN = 0;

    std::string AccessToken;
    std::string RefreshToken;
    /// Empty while signed out.
    std::string ProfileId;
    std::string LoginId;
    /// None when the platform knows none.
    std::optional<std::string> UserEmail;

    void Initialize(const std::string& profileId, const std::string& loginId, const std::string& accessToken,
                    const std::string& refreshToken, int32_t tokenTime);
    /// A fresh access token and its lifetime in seconds.
    void SetAccessToken(const std::string& accessToken, int32_t tokenTime);
    /// True only when a lifetime is known and less than the margin of it remains.
    bool IsTokenExpired() const;
    /// Replaces any running refresh by a new one with these callbacks.
    void RequestNewToken(const Callback<void()>& success, const Callback<void()>& fail);
    /// Counts the token's age in frame time and refreshes it when it nears its end.
    void Update(double time, double deltaTime);
    /// Queues the e-mail popup once a login when the platform knows no address.
    void TryToEnqueue(const Ref<PopupQueueHandler>& queue);
    /// The logout: every identity and token is forgotten.
    void Clean();

    double tokenLifetime() const { return mTokenLifetime; }
    bool isRefreshing() const { return mRefreshRunning; }

private:
    void cancelRefresh();
    void onRefreshSucceeded();
    void onRefreshFailed();

    double mTokenLifetime = NO_TOKEN;
    double mTokenAge = 0;
    bool mRefreshRunning = false;
    /// Each refresh gets a number; the answer of one that was cancelled finds another number and is dropped.
    uint32_t mRefreshGeneration = 0;
    Ref<RefreshTokenRequest> mRefreshRequest;
    bool mEmailPromptQueued = false;
};

}  // namespace tl
