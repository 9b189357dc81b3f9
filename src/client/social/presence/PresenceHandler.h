#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "platform/DelayedCalls.h"

namespace tl {

class CommunicationCentral;
class HttpTransfer;
class PresenceInboxHandler;
class WireObject;
struct ProtoMessageEnvelop;

/// The client of the service platform's presence: it asks the presence endpoint for a server, opens the socket,
/// authenticates with the platform access token, authenticates again with the saved credentials after every
/// reopened connection, and retries the address request and the connection on fixed schedules.
class PresenceHandler final : public virtual Object {
public:
    static constexpr int32_t MESSAGE_AUTHENTICATE = 10;
    static constexpr int32_t MESSAGE_AUTHENTICATE_ANSWER = 11;
    static constexpr int32_t MESSAGE_TOKEN_REFUSED = 44;
    static constexpr int32_t LOCAL_TEST_PORT = 3000;
    static constexpr const char* LOCAL_TEST_HOST = "localhost";
    static constexpr int32_t MAX_ADDRESS_RETRIES = 7;
    static constexpr double ADDRESS_RETRY_STEP_MS = 2000;
    static constexpr double RECONNECTION_STEP_MS = 1000;
    static constexpr double RECONNECTION_WINDOW_MS = 300000;
    static constexpr const char* CONNECTED = "PH::CONNECTED";
    static constexpr const char* AUTHENTICATE_SUCCESS = "PH::AUTHENTICATE_SUCCESS";

    static const Ref<PresenceHandler>& getInstance();
    static void setProtocolVersion(int32_t version) { sProtocolVersion = version; }

    PresenceHandler();

    /// The presence endpoint: a host without scheme, "localhost" for a local test service on port 3000, or a
    /// full address whose "getServer" is asked as it stands.
    void setPresenceEndpoint(const std::string& host) { mEndpoint = host; }
    /// Where the platform's notifications and statuses go: the platform client's inbox.
    void setInboxHandler(Ref<PresenceInboxHandler> inbox);
    void connect();
    void authenticateWithToken(const std::string& profileId, const std::string& accessToken,
                               const std::string& applicationId, const std::optional<std::string>& country,
                               const std::optional<std::string>& platform);
    void disconnect(bool shouldReconnect = false);
    /// Cancels a pending delayed address request and forbids further address retries.
    void disableRetry();
    /// Cancels a scheduled reconnection and an address request under way, and forbids address retries: nothing signs
    /// in again by itself (at a logout, the old player), and the next `authenticateWithToken` opens the socket anew.
    void cancelReconnection();
    bool IsConnectedAndAuthenticated() const;
    bool isUserAuthenticated() const { return mAuthenticated; }
    void sendMessage(int32_t type, const WireObject& content);
    void clearCredentials();
    const Ref<CommunicationCentral>& getCommunicationCentral();
    /// "PH::CONNECTED" and "PH::AUTHENTICATE_SUCCESS".
    const Ref<CustomSignal<const std::string&>>& events() const { return mEvents; }

private:
    void requestAddress();
    void onAddress(const std::string& address);
    void onAddressFailed();
    void openSocket();
    void sendAuthentication();
    void onOpen(const ProtoMessageEnvelop& message);
    void onAnswer(const ProtoMessageEnvelop& message);
    void onClosed(const ProtoMessageEnvelop& message);
    void onRetryTick();
    std::string addressUrl() const;

    static inline int32_t sProtocolVersion = 4;

    std::string mEndpoint;
    std::string mServerAddress;
    Ref<PresenceInboxHandler> mInbox;
    Ref<CommunicationCentral> mCentral;
    Ref<HttpTransfer> mAddressRequest;
    Ref<CustomSignal<const std::string&>> mEvents;
    // The credentials kept for re-authentication.
    std::string mProfileId;
    std::string mAccessToken;
    std::string mApplicationId;
    std::optional<std::string> mCountry;
    std::optional<std::string> mPlatform;
    bool mConnecting = false;
    bool mConnected = false;
    bool mAuthenticating = false;
    bool mAuthenticated = false;
    bool mRetrying = false;
    bool mRetriesAllowed = true;
    int32_t mAddressRetryCount = 0;
    int32_t mReconnectionAttempts = 0;
    double mReconnectionWindowStart = 0;
    DelayedCalls::Handle mPendingAddressRequest = DelayedCalls::NO_HANDLE;
    DelayedCalls::Handle mRetryTimer = DelayedCalls::NO_HANDLE;
};

}  // namespace tl
