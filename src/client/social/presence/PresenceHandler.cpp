#include "client/social/presence/PresenceHandler.h"

#include "base/Text.h"
#include "client/social/presence/CommunicationCentral.h"
#include "platform/Clock.h"
#include "platform/net/HttpTransfer.h"

namespace tl {
namespace {

constexpr const char* SERVER_PATH = "/getServer";
constexpr int32_t AUTHENTICATION_REFUSED_TOKEN = 1;
constexpr int32_t CLOSE_TYPES[] = {CommunicationCentral::CONNECTION_LOST,
                                   CommunicationCentral::CONNECTION_ENDED_BY_SERVER,
                                   CommunicationCentral::CONNECTION_CLOSED};

}  // namespace

const Ref<PresenceHandler>& PresenceHandler::getInstance() {
    static auto* instance = new Ref<PresenceHandler>(New<PresenceHandler>());
    return *instance;
}

PresenceHandler::PresenceHandler() : mEvents(New<CustomSignal<const std::string&>>()) {}

void PresenceHandler::setInboxHandler(Ref<PresenceInboxHandler> inbox) {
    mInbox = std::move(inbox);
    mCentral = nullptr;
}

const Ref<CommunicationCentral>& PresenceHandler::getCommunicationCentral() {
    if (!mCentral) {
        mCentral = New<CommunicationCentral>(mInbox);
    }
    return mCentral;
}

void PresenceHandler::connect() {
    // The old connection is closed without its close handler: this call starts afresh and schedules nothing.
    const Ref<CommunicationCentral>& central = getCommunicationCentral();
    for (int32_t type : CLOSE_TYPES) {
        central->removeInboundMap(type);
    }
    central->disconnect(true);
    mConnected = false;
    mAuthenticated = false;
    mAuthenticating = false;
    mRetriesAllowed = true;
    requestAddress();
    mReconnectionWindowStart = Clock::ProcessMs();
}

std::string PresenceHandler::addressUrl() const {
    if (mEndpoint == LOCAL_TEST_HOST) {
        return "http://" + mEndpoint + ":" + std::to_string(LOCAL_TEST_PORT) + SERVER_PATH;
    }
    if (mEndpoint.starts_with("http://") || mEndpoint.starts_with("https://")) {
        return mEndpoint + SERVER_PATH;
    }
    return "https://" + mEndpoint + SERVER_PATH;
}

void PresenceHandler::requestAddress() {
    mConnecting = true;
    if (mAddressRequest) {
        mAddressRequest->Dispose();
    }
    HttpRequest request;
    request.url = addressUrl();
    request.noCache = true;
    Weak<PresenceHandler> weak{Ref<PresenceHandler>(this)};
    mAddressRequest =
        HttpTransfer::Start(std::move(request), HttpTransfer::ResponseCallback([weak](const HttpResponse& reply) {
                                if (Ref<PresenceHandler> self = weak.lock()) {
                                    if (reply.isSuccess()) {
                                        self->onAddress(std::string(Text::Trim(reply.text())));
                                    } else {
                                        self->onAddressFailed();
                                    }
                                }
                            }),
                            HttpTransfer::FailureCallback([weak](const HttpFailure&) {
                                if (Ref<PresenceHandler> self = weak.lock()) {
                                    self->onAddressFailed();
                                }
                            }));
}

void PresenceHandler::onAddress(const std::string& address) {
    mAddressRequest = nullptr;
    mPendingAddressRequest = DelayedCalls::NO_HANDLE;
    mAddressRetryCount = 0;
    mServerAddress = address;
    openSocket();
}

void PresenceHandler::onAddressFailed() {
    mAddressRequest = nullptr;
    if (!mRetriesAllowed) {
        return;
    }
    ++mAddressRetryCount;
    if (mAddressRetryCount <= MAX_ADDRESS_RETRIES) {
        Weak<PresenceHandler> weak{Ref<PresenceHandler>(this)};
        mPendingAddressRequest =
            DelayedCalls::After(ADDRESS_RETRY_STEP_MS * mAddressRetryCount, Callback<void()>([weak] {
                                    if (Ref<PresenceHandler> self = weak.lock()) {
                                        self->mPendingAddressRequest = DelayedCalls::NO_HANDLE;
                                        self->requestAddress();
                                    }
                                }));
    } else {
        mRetriesAllowed = false;
        mPendingAddressRequest = DelayedCalls::NO_HANDLE;
    }
}

void PresenceHandler::openSocket() {
    mRetrying = false;
    mConnecting = true;
    const Ref<CommunicationCentral>& central = getCommunicationCentral();
    for (int32_t type : {CommunicationCentral::CONNECTION_OPEN, CommunicationCentral::CONNECTION_LOST,
                         CommunicationCentral::CONNECTION_ENDED_BY_SERVER, CommunicationCentral::CONNECTION_CLOSED,
                         MESSAGE_AUTHENTICATE_ANSWER}) {
        central->removeInboundMap(type);
    }
    central->connect(Text::ReplaceAll(mServerAddress, "-", "."));
    central->addInboundMap(CommunicationCentral::CONNECTION_OPEN, Bind(this, &PresenceHandler::onOpen));
    for (int32_t type : CLOSE_TYPES) {
        central->addInboundMap(type, Bind(this, &PresenceHandler::onClosed));
    }
    central->addInboundMap(MESSAGE_AUTHENTICATE_ANSWER, Bind(this, &PresenceHandler::onAnswer));
}

void PresenceHandler::authenticateWithToken(const std::string& profileId, const std::string& accessToken,
                                            const std::string& applicationId, const std::optional<std::string>& country,
                                            const std::optional<std::string>& platform) {
    const bool wasIdle = !mConnecting && !mConnected;
    mProfileId = profileId;
    mAccessToken = accessToken;
    mApplicationId = applicationId;
    mCountry = country;
    mPlatform = platform;
    if (mConnected && !mAuthenticating && !mAuthenticated) {
        sendAuthentication();
    } else if (wasIdle) {
        // Without a server address yet, the endpoint is asked first.
        if (mServerAddress.empty()) {
            connect();
        } else {
            openSocket();
        }
    }
}

void PresenceHandler::sendAuthentication() {
    WireObject content;
    content.putText("username", mProfileId);
    content.putText("access_token", mAccessToken);
    content.putText("applicationId", mApplicationId);
    content.putText("country", mCountry.value_or(""));
    content.putInt("version", sProtocolVersion);
    content.putText("platform", mPlatform.value_or(""));
    sendMessage(MESSAGE_AUTHENTICATE, content);
    mAuthenticating = true;
}

void PresenceHandler::onOpen(const ProtoMessageEnvelop&) {
    Ref<PresenceHandler> self(this);
    mConnecting = false;
    mConnected = true;
    if (!mAccessToken.empty()) {
        sendAuthentication();
    }
    mEvents->dispatch(CONNECTED);
}

void PresenceHandler::onAnswer(const ProtoMessageEnvelop& message) {
    Ref<PresenceHandler> self(this);
    mAuthenticating = false;
    mReconnectionWindowStart = 0;
    mReconnectionAttempts = 0;
    if (message.content.getBool("success")) {
        if (!mAuthenticated) {
            mAuthenticated = true;
            mEvents->dispatch(AUTHENTICATE_SUCCESS);
        }
        return;
    }
    mAuthenticated = false;
    if (message.content.getInt("errorCode") == AUTHENTICATION_REFUSED_TOKEN) {
        sendMessage(MESSAGE_TOKEN_REFUSED, WireObject());
    } else {
        getCommunicationCentral()->disableReconnection();
    }
}

void PresenceHandler::onClosed(const ProtoMessageEnvelop& message) {
    mConnected = false;
    mAuthenticated = false;
    mAuthenticating = false;
    const bool shouldReconnect = message.content.getBool("shouldReconnect");
    if (shouldReconnect && !mRetrying) {
        const double now = Clock::ProcessMs();
        if (mReconnectionWindowStart == 0) {
            mReconnectionWindowStart = now;
        }
        if (now - mReconnectionWindowStart > RECONNECTION_WINDOW_MS) {
            mRetrying = false;
        } else {
            Weak<PresenceHandler> weak{Ref<PresenceHandler>(this)};
            mRetryTimer = DelayedCalls::After(RECONNECTION_STEP_MS * mReconnectionAttempts, Callback<void()>([weak] {
                                                  if (Ref<PresenceHandler> self = weak.lock()) {
                                                      self->onRetryTick();
                                                  }
                                              }));
            mRetrying = true;
            ++mReconnectionAttempts;
        }
    } else if (!shouldReconnect && !mRetrying) {
        DelayedCalls::Cancel(mRetryTimer);
        mRetryTimer = DelayedCalls::NO_HANDLE;
        DelayedCalls::Cancel(mPendingAddressRequest);
        mPendingAddressRequest = DelayedCalls::NO_HANDLE;
    }
    mConnecting = false;
}

void PresenceHandler::onRetryTick() {
    mRetryTimer = DelayedCalls::NO_HANDLE;
    mConnecting = true;
    requestAddress();
}

void PresenceHandler::disconnect(bool shouldReconnect) {
    getCommunicationCentral()->disconnect(shouldReconnect);
}

void PresenceHandler::disableRetry() {
    DelayedCalls::Cancel(mPendingAddressRequest);
    mPendingAddressRequest = DelayedCalls::NO_HANDLE;
    mRetriesAllowed = false;
}

void PresenceHandler::cancelReconnection() {
    DelayedCalls::Cancel(mRetryTimer);
    mRetryTimer = DelayedCalls::NO_HANDLE;
    mRetrying = false;
    disableRetry();
    if (mAddressRequest) {
        mAddressRequest->Dispose();
        mAddressRequest = nullptr;
    }
    mConnecting = false;
}

bool PresenceHandler::IsConnectedAndAuthenticated() const {
    return mCentral && mCentral->connected() && !mAuthenticating && mAuthenticated;
}

void PresenceHandler::sendMessage(int32_t type, const WireObject& content) {
    getCommunicationCentral()->sendMessage({type, content});
}

void PresenceHandler::clearCredentials() {
    mAccessToken.clear();
    mProfileId.clear();
    mApplicationId.clear();
    mCountry.reset();
    mPlatform.reset();
}

}  // namespace tl
