/*
 * Takes a platform login through its stages and ends it again, passing friend and account calls
 * straight on to the handler. LoginToDLVNet announces the attempt, points the platform clients at
 * the country's servers and hands over to the handler; onPlatformLogin then copies the session
 * into the player model and starts the social model, and onSocialModelReady reports success. The
 * success callback waits in a member across these stages, so the service holds one login's
 * callback at a time.
 */
#include "client/online/services/SocialService.h"

#include <utility>

#include "client/config/OSConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/social/ErrorResponse.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/social/session/Session.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {
namespace {

constexpr int32_t NO_COUNTRY_SETTINGS = 403;
constexpr const char* MESSAGING_FOLDER = "gamemessaging/";

// Null stands alike for a missing country code, an absent config service and a code without
// settings, so callers need a single check.
Ref<CountrySettings> SettingsOf(const std::optional<std::string>& countryCode) {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    return countryCode && config ? config->GetCountrySettings(*countryCode) : nullptr;
}

void DispatchIfHeard(const Ref<CustomSignal<>>& signal) {
    if (!signal->isEmpty()) {
        signal->dispatch();
    }
}

}  // namespace

// The signals are made up front, so listeners can attach before the first login and
// DispatchIfHeard needs no null check.
SocialService::SocialService(Ref<MingleronHandler> handler)
    : pMingleronHandler(std::move(handler)), pLoginSignal(New<CustomSignal<>>()),
      pLoginInProcessSignal(New<CustomSignal<>>()), pLogoutSignal(New<CustomSignal<>>()) {}

void SocialService::SetupServers(const std::optional<std::string>& countryCode) {
    const Ref<CountrySettings> settings = SettingsOf(countryCode);
    if (!settings) {
        return;
    }
    MsgService::activeUrl = settings->pMessagesURL;
    // The folder is appended with nothing in between, so the base address has to bring its own
    // closing slash: "host/" becomes "host/gamemessaging/".
    MsgService::activeNewMsgServiceUrl = settings->pHalvaneBaseUrl + MESSAGING_FOLDER;
    PresenceHandler::getInstance()->setPresenceEndpoint(settings->pPresenceServiceURL);
    pMingleronHandler->SetHalvaneURLS(settings->pHalvaneBaseUrl, settings->pHalvaneCdnUrl, OSConfig::GetOS());
}

void SocialService::LoginToDLVNet(const std::string& user, const std::string& password, const std::string& countryCode,
                                  const std::string& profileId, const std::string& refreshToken,
                                  const std::string& accessToken, int32_t accessTokenExpiration,
                                  const Callback<void()>& successCallback, const LoginFailure& errorCallback) {
    // Kept in a member because it is needed two stages later, in onSocialModelReady; the error
    // callback is needed only by the handler's failure and is captured there instead.
    mLoginSuccess = successCallback;
    // Goes out before the country check, so listeners hear of an attempt that fails at once. A
    // failure raises no signal here and is reported through errorCallback alone.
    DispatchIfHeard(pLoginInProcessSignal);
    // Checked here as well as in SetupServers, which returns silently for an unknown country and
    // would let the login go on with the previous addresses.
    if (!SettingsOf(countryCode)) {
        if (errorCallback) {
            errorCallback(Value(NO_COUNTRY_SETTINGS));
        }
        return;
    }
    // Has to precede Login, since this is where the handler is given the addresses of the country.
    SetupServers(countryCode);
    pMingleronHandler->Login(
        user, password, countryCode, profileId, refreshToken, accessToken, accessTokenExpiration,
        Bind(this, &SocialService::onPlatformLogin),
        Callback<void(const Ref<ErrorResponse>&)>([errorCallback](const Ref<ErrorResponse>& error) {
            if (errorCallback) {
                errorCallback(Value(error));
            }
        }));
}

void SocialService::onPlatformLogin(const Ref<SocialSession>& session) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a player model the session is not copied and no login data is stored, yet the login
    // still completes below.
    if (user) {
        // Values the session lacks become empty strings. The moderator flag is set from level 1
        // upwards: level 0 gives false, level 1 true.
        user->SetupSocialData(session->userName(), session->site(), session->getHalvaneFaceSnapshot().value_or(""),
                              session->getHalvaneFullSnapshot().value_or(""), session->getHalvaneModeratorLevel() > 0,
                              session->password(), session->getHalvaneAccessToken(), session->getHalvaneRefreshToken(),
                              session->getHalvaneProfileId(), session->getHalvaneLoginId().value_or(""),
                              session->getExpirationInSeconds());
        user->Vip->Setup(session->getHalvaneVipTier(), session->getHalvaneVipSecondsLeft());
        // Reads back from the player model rather than the session, so it must stay after
        // SetupSocialData.
        LoginHelper::SetLoginData(user->UserName, user->Password.value_or(""), user->Country.value_or(""),
                                  user->Halvane->ProfileId, user->Halvane->RefreshToken);
    }
    // The social model reports back through the same method that is called directly when there is
    // none, so the success callback and the login signal follow on both paths.
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->Initialize(Bind(this, &SocialService::onSocialModelReady));
    } else {
        onSocialModelReady();
    }
}

// The caller's callback runs before the signal, so whoever asked for the login has acted before
// the general listeners hear of it.
void SocialService::onSocialModelReady() {
    if (mLoginSuccess) {
        mLoginSuccess();
    }
    DispatchIfHeard(pLoginSignal);
}

void SocialService::CreateFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                        const ProfileCallback& errorCallback) {
    pMingleronHandler->CreateFriendRequest(profile, callback, errorCallback);
}

void SocialService::DeleteFriend(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                 const ProfileCallback& errorCallback) {
    pMingleronHandler->DeleteFriend(profile, callback, errorCallback);
}

void SocialService::DeleteMyFriendRequest(const Ref<IFriend>& profile, const ProfileCallback& callback,
                                          const ProfileCallback& errorCallback) {
    pMingleronHandler->DeleteMyFriendRequest(profile, callback, errorCallback);
}

void SocialService::HalvaneCreateAccount(const std::string& userName, const std::string& password,
                                         const std::string& region, const std::string& checksum,
                                         const std::string& recaptchaToken, const Callback<void(const Value&)>& success,
                                         const Callback<void(const Ref<RestError>&)>& error,
                                         const std::string& wafToken) {
    pMingleronHandler->HalvaneCreateAccount(userName, password, region, checksum, recaptchaToken, success, error,
                                            wafToken);
}

void SocialService::SendXpGift(const std::string& profileId, double conversationId,
                               const Callback<void(const Value&)>& callback) {
    // No error callback is passed, so the caller hears only of an answer.
    persistentConnection()->SendExchange(SFSCommand::SEND_XP_GIFT, callback, nullptr,
                                         Value::MakeList({Value(profileId), Value(conversationId)}));
}

void SocialService::Logout(bool manualDisconnection) {
    pMingleronHandler->Logout(nullptr, manualDisconnection);
    DispatchIfHeard(pLogoutSignal);
}

// Passes false for a manual disconnection and leaves pLogoutSignal alone, so its listeners do not
// react as they would to Logout.
void SocialService::Disconnect() {
    pMingleronHandler->Logout(nullptr, false);
}

// An empty string means that there is no session, so callers should test for it before using the
// token.
std::string SocialService::GetHalvaneToken() const {
    const Ref<SocialSession> session = pMingleronHandler->GetSession();
    return session ? session->getHalvaneAccessToken() : std::string();
}

}  // namespace tl
