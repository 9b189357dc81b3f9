#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "protocol/IMultiplayerSocket.h"
#include "protocol/MultiplayerEvent.h"
#include "protocol/WireFrame.h"

namespace tl {

class MultiplayerClient;

/// Why the client refused to send an extension request.
struct ExtensionValidationError {
    std::string error;    // "Extension Call Request Error"
    std::string message;  // what was wrong with it
};

/// An extension request as the client sends it: it checks itself, then writes the envelope that travels.
class IExtensionRequest : public virtual Object {
public:
    virtual std::optional<ExtensionValidationError> Validate() const = 0;
    /// The content of the message: the envelope {"c", "r", "p"}.
    virtual const WireObject& Execute(const MultiplayerClient& client) = 0;
    virtual bool isUDP() const = 0;
};

/// The client of the multiplayer server over one socket: connecting, zone login, the rooms and users that the
/// server reports, extension requests and responses, and the events of all that. Everything runs on the thread
/// that polls the socket.
class MultiplayerClient final : public virtual Object, public IDisposable {
public:
    using Listener = Callback<void(const MultiplayerEvent&)>;

    static constexpr const char* REASON_MANUAL = "manual";
    static constexpr const char* REASON_UNKNOWN = "unknown";
    static constexpr const char* VALIDATION_ERROR = "Extension Call Request Error";

    explicit MultiplayerClient(Ref<IMultiplayerSocket> socket, WireLimits limits = {});

    /// Adds a listener at the end of its event's list; one added during an event hears the next one.
    void addEventListener(MultiplayerEventType type, Listener listener);
    /// A listener removed during an event, before its turn, is not called for it.
    void removeEventListener(MultiplayerEventType type, const Listener& listener);

    /// The platform and version texts reported to the server once connected.
    void setClientDetails(std::string platform, std::string version);
    void connect(const std::string& host, uint16_t port);
    /// Ends the connection; the listeners hear a loss with the reason "manual".
    void disconnect();
    /// Closes the socket at once, telling no one.
    void killConnection();
    bool isConnected() const;
    bool isConnecting() const noexcept { return mState == State::Connecting; }

    void sendLogin(const std::string& zone, const std::string& userName, const std::string& password,
                   const WireObject& loginObject);
    /// Validates and sends; the refusal when the request is not valid.
    std::optional<ExtensionValidationError> send(IExtensionRequest& request);

    /// The own user id on this server; -1 before login.
    int32_t mySelfId() const noexcept { return mMySelfId; }
    /// The room joined last, or null.
    const MultiplayerRoom* lastJoinedRoom() const noexcept;
    /// "host:port" of the server connected to; empty when not connected.
    const std::string& currentIp() const noexcept { return mCurrentAddress; }

    void Dispose() override;

private:
    enum class State : uint8_t { Idle, Connecting, Connected };

    void OnSocketConnected();
    void OnSocketData(std::span<const uint8_t> bytes);
    void OnSocketClosed(const std::string& why);
    void Handle(WireMessage& message);
    void OnRoomJoined(const WireObject& body);
    void OnUserEntered(const WireObject& body);
    void OnUserLeft(const WireObject& body);
    void SendFrame(WireMessageKind kind, const WireObject& body);
    void Lose(const std::string& reason);
    void ResetSession();
    void DispatchExtension(const WireObject& body);
    void Dispatch(const MultiplayerEvent& event);
    void DropRemovedListeners();

    Ref<IMultiplayerSocket> mSocket;
    WireLimits mLimits;
    WireFrameReader mReader;
    State mState = State::Idle;
    std::string mPlatform;
    std::string mVersion;
    std::string mCurrentAddress;
    std::string mPendingAddress;
    int32_t mMySelfId = -1;
    std::vector<MultiplayerRoom> mRooms;
    std::optional<std::string> mServerReason;  // the reason that the server announced before closing
    WireMessage mMessage;                      // the frame being handled; its storage serves the next one
    MultiplayerEvent mExtensionEvent;          // filled again for each extension response, its lists keeping their room
    bool mExtensionEventInUse = false;         // while its listeners run; a response handled inside them gets its own
    // A listener removed during an event leaves a null slot, so that the walk neither skips nor repeats one; the
    // slots are dropped once the outermost event ends.
    std::array<std::vector<Listener>, MULTIPLAYER_EVENT_TYPE_COUNT> mListeners;
    int32_t mDispatchDepth = 0;
    bool mListenersRemoved = false;
    bool mDisposed = false;
};

}  // namespace tl
