#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "protocol/MultiplayerClient.h"

namespace tl {

class CreateVmrAccountServlet;
class ExtensionRequestCustom;
class SFSConnection;
class ServerError;
class ServerInfo;

/// The login handshake of one connection: connect to a server node, log in to a zone with the composed user
/// name, an empty password and the login object, send "jv" and take the server time from its reply.
class BaseSmartfoxConnection : public virtual Object {
public:
    static constexpr const char* LOGIN_PARAM_PROFILE_ID = "pid";
    static constexpr const char* LOGIN_PARAM_SITE = "sre";
    static constexpr const char* LOGIN_PARAM_HALVANE_TICKET = "ntk";
    static constexpr const char* LOGIN_USER_NEAREST_COUNTRY = "unc";
    static constexpr const char* LOGIN_PARAM_GAME_VERSION = "gv";
    static constexpr const char* LOGIN_PARAM_OS = "os";
    static constexpr const char* LOGIN_PARAM_ACTOR_ID = "actorid";
    static constexpr const char* LOGIN_RESULT = "r";
    static constexpr const char* EMPTY_PASSWORD = "";
    static constexpr const char* NOT_AVAILABLE = "N/A";
    static constexpr const char* LOBBY_SUFFIX = "persistent";
    static constexpr const char* UNKNOWN_SUFFIX = "unknown";
    static constexpr const char* SERVER_TIME_KEY = "t";
    static constexpr uint16_t TCP_PORT = 843;
    static constexpr double LOGIN_TIMEOUT = 30000;
    static constexpr double ACCOUNT_CREATION_DELAY = 100;
    static constexpr int32_t ERROR_FORCE_NAME_CHANGE = 10007;
    static constexpr int32_t ERROR_NON_EXISTING_ACCOUNT = 40;

    BaseSmartfoxConnection(Callback<void()> success, Callback<void(const Ref<ServerError>&)> error,
                           Ref<ServerInfo> serverNode, int32_t gameMode, std::string userName, std::string site,
                           std::string accessToken, std::string profileId);

    virtual void Execute();
    /// Ends the handshake: disposes a connected connection and removes every listener and the time-out.
    virtual void Stop();

    /// The port of the multiplayer server: the one that the application settings announce, else the default.
    static uint16_t MultiplayerPort();
    /// The user name of a login: name, the site's culture and the connection's suffix.
    static std::string ComposeUserName(const std::string& name, const std::string& site, int32_t gameMode);

protected:
    virtual Ref<SFSConnection> GetConnection() const = 0;
    virtual std::string zoneName() const = 0;
    virtual void OnFillCustomLoginObject(WireObject& loginObject);
    virtual bool IsDataValid() const;
    virtual void ProcessLoginResponse(const WireObject& data);
    virtual void FillPostLoginRequest(WireObject& params);
    virtual void OnExtensionRequest(const std::string& command, const WireObject& params);
    virtual void ProcessSuccess();
    virtual void ProcessError(const Ref<ServerError>& error);

    /// Counts the handshake's time-out from now on, with the time that is left, unless it counts already.
    void StartTimeOut();
    void ConnectToServer();
    void ConnectToRoom();
    /// Success: listeners and time-out go, then `ProcessSuccess`.
    void OnRoomJoin();
    void RemoveListeners();
    void DisposeAccountCreation();

    Callback<void()> mSuccess;
    Callback<void(const Ref<ServerError>&)> mError;
    Ref<ServerInfo> mServerNode;
    int32_t mGameMode;
    std::string mUserName;
    std::string mSite;
    std::string mAccessToken;
    std::string mProfileId;
    std::string mComposedUserName;

private:
    void Subscribe(MultiplayerEventType type, void (BaseSmartfoxConnection::*method)(const MultiplayerEvent&));
    void OnConnection(const MultiplayerEvent& event);
    void OnLogin(const MultiplayerEvent& event);
    void OnLoginError(const MultiplayerEvent& event);
    void OnExtensionResponse(const MultiplayerEvent& event);
    void OnRoomJoinEvent(const MultiplayerEvent& event);
    void OnRoomJoinError(const MultiplayerEvent& event);
    void OnFailureEvent(const MultiplayerEvent& event);
    void OnTimeOutFrame(double elapsed);
    void OnAccountCreationFrame(double elapsed);
    void OnNewVmrAccountCreated(bool created);

    bool mLoginSent = false;
    double mRemainingTime = LOGIN_TIMEOUT;
    bool mRetrying = false;
    double mRetryDelay = 0;
    Ref<CreateVmrAccountServlet> mAccountCreation;
    Ref<MultiplayerClient> mClient;
    std::vector<std::pair<MultiplayerEventType, MultiplayerClient::Listener>> mListeners;
    Callback<void(double)> mTimeOut;
    Callback<void(double)> mAccountDelay;
    bool mCountingTime = false;
    bool mCountingDelay = false;
};

}  // namespace tl
