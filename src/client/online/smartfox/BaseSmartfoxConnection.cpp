#include "client/online/smartfox/BaseSmartfoxConnection.h"

#include "base/Log.h"
#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/smartfox/CreateVmrAccountServlet.h"
#include "client/social/HalvaneLoginUtils.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

// The one "jv" request that every handshake re-arms: armed and sent in one step.
Ref<ExtensionRequestCustom>& SharedPostLoginRequest() {
    static auto* request = new Ref<ExtensionRequestCustom>();
    return *request;
}

}  // namespace

BaseSmartfoxConnection::BaseSmartfoxConnection(Callback<void()> success, Callback<void(const Ref<ServerError>&)> error,
                                               Ref<ServerInfo> serverNode, int32_t gameMode, std::string userName,
                                               std::string site, std::string accessToken, std::string profileId)
    : mSuccess(std::move(success)), mError(std::move(error)), mServerNode(std::move(serverNode)), mGameMode(gameMode),
      mUserName(std::move(userName)), mSite(std::move(site)), mAccessToken(std::move(accessToken)),
      mProfileId(std::move(profileId)) {
    mComposedUserName = ComposeUserName(mUserName, mSite, mGameMode);
    // Held by the handshake itself, so they must not hold it back.
    Weak<BaseSmartfoxConnection> weak(Ref<BaseSmartfoxConnection>(this));
    mTimeOut = Callback<void(double)>([weak](double elapsed) {
        if (Ref<BaseSmartfoxConnection> handshake = weak.lock()) {
            handshake->OnTimeOutFrame(elapsed);
        }
    });
    mAccountDelay = Callback<void(double)>([weak](double elapsed) {
        if (Ref<BaseSmartfoxConnection> handshake = weak.lock()) {
            handshake->OnAccountCreationFrame(elapsed);
        }
    });
}

uint16_t BaseSmartfoxConnection::MultiplayerPort() {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    if (config && config->multiplayerPort() > 0) {
        return static_cast<uint16_t>(config->multiplayerPort());
    }
    return TCP_PORT;
}

std::string BaseSmartfoxConnection::ComposeUserName(const std::string& name, const std::string& site,
                                                    int32_t gameMode) {
    std::string suffix = LOBBY_SUFFIX;
    if (gameMode >= 0) {
        Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(gameMode);
        suffix = mode ? mode->Suffix : std::string(UNKNOWN_SUFFIX);
    }
    return name + "_" + HalvaneLoginUtils::getCulture(site) + "_" + suffix;
}

void BaseSmartfoxConnection::Execute() {
    if (!mServerNode) {
        ProcessError(ServerError::ZoneLoginFailed);
        return;
    }
    ConnectToServer();
}

void BaseSmartfoxConnection::Stop() {
    Ref<BaseSmartfoxConnection> self(this);
    RemoveListeners();
    if (Ref<SFSConnection> connection = GetConnection(); connection && connection->IsConnectedToServer()) {
        connection->DisposeConnection();
    }
}

void BaseSmartfoxConnection::StartTimeOut() {
    if (!mCountingTime) {
        StageController::getInstance()->enterFrame()->add(mTimeOut);
        mCountingTime = true;
    }
}

void BaseSmartfoxConnection::ConnectToServer() {
    Ref<SFSConnection> connection = GetConnection();
    mClient = connection->smartfox();
    StartTimeOut();
    Subscribe(MultiplayerEventType::Connection, &BaseSmartfoxConnection::OnConnection);
    Subscribe(MultiplayerEventType::ConnectionLost, &BaseSmartfoxConnection::OnFailureEvent);
    Subscribe(MultiplayerEventType::ExtensionResponse, &BaseSmartfoxConnection::OnExtensionResponse);
    Subscribe(MultiplayerEventType::Login, &BaseSmartfoxConnection::OnLogin);
    Subscribe(MultiplayerEventType::LoginError, &BaseSmartfoxConnection::OnLoginError);
    Subscribe(MultiplayerEventType::RoomJoinError, &BaseSmartfoxConnection::OnRoomJoinError);
    Subscribe(MultiplayerEventType::Logout, &BaseSmartfoxConnection::OnFailureEvent);
    Subscribe(MultiplayerEventType::SocketError, &BaseSmartfoxConnection::OnFailureEvent);
    Subscribe(MultiplayerEventType::ConfigLoadFailure, &BaseSmartfoxConnection::OnFailureEvent);
    // The library reports the platform and the game version to the server once connected.
    mClient->setClientDetails(OSConfig::GetOS(), Version::GameVersion);
    mClient->connect(mServerNode->pHost, MultiplayerPort());
}

void BaseSmartfoxConnection::Subscribe(MultiplayerEventType type,
                                       void (BaseSmartfoxConnection::*method)(const MultiplayerEvent&)) {
    MultiplayerClient::Listener listener = Bind(this, method);
    mClient->addEventListener(type, listener);
    mListeners.emplace_back(type, listener);
}

void BaseSmartfoxConnection::RemoveListeners() {
    if (mClient) {
        for (const auto& [type, listener] : mListeners) {
            mClient->removeEventListener(type, listener);
        }
    }
    mListeners.clear();
    if (mCountingTime) {
        StageController::getInstance()->enterFrame()->remove(mTimeOut);
        mCountingTime = false;
    }
}

void BaseSmartfoxConnection::OnConnection(const MultiplayerEvent& event) {
    if (!event.success || !IsDataValid()) {
        ProcessError(ServerError::LoginFailed);
        return;
    }
    if (mLoginSent) {
        return;
    }
    mLoginSent = true;
    WireObject loginObject;
    loginObject.putText(LOGIN_PARAM_PROFILE_ID, mProfileId);
    loginObject.putText(LOGIN_PARAM_SITE, mSite);
    loginObject.putText(LOGIN_PARAM_HALVANE_TICKET, mAccessToken);
    const std::optional<std::string>& actual = CountryConfig::pActualCountry;
    loginObject.putText(LOGIN_USER_NEAREST_COUNTRY,
                        actual && !actual->empty() ? Text::ToUpperAscii(*actual) : std::string(NOT_AVAILABLE));
    OnFillCustomLoginObject(loginObject);
    mClient->sendLogin(zoneName(), mComposedUserName, EMPTY_PASSWORD, loginObject);
}

void BaseSmartfoxConnection::OnLogin(const MultiplayerEvent& event) {
    if (event.data.containsKey(LOGIN_RESULT)) {
        OnLoginError(event);
        return;
    }
    ProcessLoginResponse(event.data);
    auto params = std::make_shared<WireObject>();
    FillPostLoginRequest(*params);
    Ref<ExtensionRequestCustom>& request = SharedPostLoginRequest();
    if (!request) {
        request = New<ExtensionRequestCustom>();
    }
    request->Init(std::string(SFSCommand::GET_SERVER_TIME), params, std::nullopt, false);
    mClient->send(*request);
}

void BaseSmartfoxConnection::OnLoginError(const MultiplayerEvent& event) {
    if (event.type == MultiplayerEventType::LoginError && event.errorCode == ERROR_FORCE_NAME_CHANGE) {
        ProcessError(ServerError::ForceNameChangeUnHandled);
        return;
    }
    if (event.type == MultiplayerEventType::LoginError && event.errorCode == ERROR_NON_EXISTING_ACCOUNT) {
        // A player without a game account: create it, then start over.
        mRetrying = true;
        mRetryDelay = ACCOUNT_CREATION_DELAY;
        RemoveListeners();
        mClient->disconnect();
        mLoginSent = false;
        if (!mCountingDelay) {
            StageController::getInstance()->enterFrame()->add(mAccountDelay);
            mCountingDelay = true;
        }
        return;
    }
    // The player sees only that the login failed; the server's own code and words tell why.
    LogWarn("connection: the {} zone refused the login: code {} ({})", zoneName(), event.errorCode, event.errorMessage);
    ProcessError(ServerError::ZoneLoginFailed);
}

void BaseSmartfoxConnection::OnAccountCreationFrame(double elapsed) {
    mRetryDelay -= elapsed;
    if (mRetryDelay > 0) {
        return;
    }
    StageController::getInstance()->enterFrame()->remove(mAccountDelay);
    mCountingDelay = false;
    DisposeAccountCreation();
    mRetrying = false;
    Weak<BaseSmartfoxConnection> weak(Ref<BaseSmartfoxConnection>(this));
    mAccountCreation = New<CreateVmrAccountServlet>(mSite, Callback<void(bool)>([weak](bool created) {
                                                        if (Ref<BaseSmartfoxConnection> handshake = weak.lock()) {
                                                            handshake->OnNewVmrAccountCreated(created);
                                                        }
                                                    }));
}

void BaseSmartfoxConnection::OnNewVmrAccountCreated(bool created) {
    if (!created) {
        ProcessError(ServerError::ZoneLoginFailed);
        return;
    }
    UserSessionHelper::pSession->StartFirstSession();
    Execute();
}

void BaseSmartfoxConnection::OnExtensionResponse(const MultiplayerEvent& event) {
    OnExtensionRequest(event.command, event.params);
}

void BaseSmartfoxConnection::ConnectToRoom() {
    const MultiplayerRoom* room = mClient ? mClient->lastJoinedRoom() : nullptr;
    if (room && room->isJoined) {
        OnRoomJoin();
        return;
    }
    Subscribe(MultiplayerEventType::RoomJoin, &BaseSmartfoxConnection::OnRoomJoinEvent);
}

void BaseSmartfoxConnection::OnRoomJoinEvent(const MultiplayerEvent&) {
    OnRoomJoin();
}

void BaseSmartfoxConnection::OnRoomJoin() {
    Ref<BaseSmartfoxConnection> self(this);
    RemoveListeners();
    ProcessSuccess();
}

void BaseSmartfoxConnection::OnRoomJoinError(const MultiplayerEvent&) {
    ProcessError(ServerError::FailedToCreateRoom);
}

void BaseSmartfoxConnection::OnFailureEvent(const MultiplayerEvent& event) {
    LogWarn("connection: the {} zone's connection failed before its login ended: event {}", zoneName(),
            static_cast<int32_t>(event.type));
    ProcessError(ServerError::ZoneLoginFailed);
}

void BaseSmartfoxConnection::OnTimeOutFrame(double elapsed) {
    mRemainingTime -= elapsed;
    if (mRemainingTime > 0) {
        return;
    }
    if (mCountingDelay) {
        StageController::getInstance()->enterFrame()->remove(mAccountDelay);
        mCountingDelay = false;
    }
    ProcessError(ServerError::LoginFailed);
}

void BaseSmartfoxConnection::OnFillCustomLoginObject(WireObject&) {}

bool BaseSmartfoxConnection::IsDataValid() const {
    return !mComposedUserName.empty() && !mSite.empty();
}

void BaseSmartfoxConnection::ProcessLoginResponse(const WireObject&) {}

void BaseSmartfoxConnection::FillPostLoginRequest(WireObject&) {}

void BaseSmartfoxConnection::OnExtensionRequest(const std::string&, const WireObject&) {}

void BaseSmartfoxConnection::ProcessSuccess() {
    if (Callback<void()> success = mSuccess) {
        success();
    }
}

void BaseSmartfoxConnection::ProcessError(const Ref<ServerError>& error) {
    Ref<BaseSmartfoxConnection> self(this);
    RemoveListeners();
    DisposeAccountCreation();
    if (Callback<void(const Ref<ServerError>&)> callback = mError) {
        callback(error);
    }
}

void BaseSmartfoxConnection::DisposeAccountCreation() {
    if (Ref<CreateVmrAccountServlet> creation = std::exchange(mAccountCreation, nullptr)) {
        creation->Dispose();
    }
}

}  // namespace tl
