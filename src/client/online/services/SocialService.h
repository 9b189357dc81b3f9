#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class IFriend;
class MingleronHandler;
class RestError;
class SocialSession;

/// The game's entry to the service platform client: it points the platform clients at the player's country,
/// performs the platform part of a login and turns the platform session into the game's player state, passes
/// friend and account calls on, sends the experience gift and logs out.
class SocialService final : public virtual Object {
public:
    using ProfileCallback = Callback<void(const Ref<IFriend>&)>;
    /// The failure reason of a login: the facade's `ErrorResponse`, or the number 403 for a country without
    /// platform settings.
    using LoginFailure = Callback<void(const Value&)>;

    explicit SocialService(Ref<MingleronHandler> handler);
    Ref<MingleronHandler> handler() const { return pMingleronHandler; }

    /// Points the messaging, presence and the platform session at a country's addresses; an unknown country
    /// changes nothing.
    void SetupServers(const std::optional<std::string>& countryCode);
    void LoginToDLVNet(const std::string& user, const std::string& password, const std::string& countryCode,
                       const std::string& profileId, const std::string& refreshToken, const std::string& accessToken,
                       int32_t accessTokenExpiration, const Callback<void()>& successCallback,
                       const LoginFailure& errorCallback);
    void CreateFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                             const ProfileCallback& errorCallback);
    void DeleteFriend(const Ref<IFriend>& profile, const ProfileCallback& callback,
                      const ProfileCallback& errorCallback);
    void DeleteMyFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                               const ProfileCallback& errorCallback);
    void HalvaneCreateAccount(const std::string& userName, const std::string& password, const std::string& region,
                              const std::string& checksum, const std::string& recaptchaToken,
                              const Callback<void(const Value&)>& success,
                              const Callback<void(const Ref<RestError>&)>& error, const std::string& wafToken);
    /// The experience gift to a friend over the lobby connection ("sxpg").
    void SendXpGift(const std::string& profileId, double conversationId, const Callback<void(const Value&)>& callback);
    /// Ends the platform session and announces it.
    void Logout(bool manualDisconnection = true);
    /// Ends the platform session silently.
    void Disconnect();
    std::string GetHalvaneToken() const;

    const Ref<MingleronHandler> pMingleronHandler;
    Ref<CustomSignal<>> pLoginSignal;
    Ref<CustomSignal<>> pLoginInProcessSignal;
    Ref<CustomSignal<>> pLogoutSignal;

private:
    void onPlatformLogin(const Ref<SocialSession>& session);
    void onSocialModelReady();

    Callback<void()> mLoginSuccess;
};

}  // namespace tl
