#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "protocol/MultiplayerClient.h"

namespace tl {

class CustomTimer;
class ExtensionRequestCustom;
class SFSConnection;

/// Measures the round trips of one multiplayer connection: it sends the server-time request "jv" a few times, one
/// after the other, and answers once with the shortest, the longest and the mean round trip in milliseconds. A
/// missing or closed connection answers at once; one that is lost or stops answering answers with what it measured
/// by then. Nothing measured reads as not-a-number, never as -1, which the hosting page's report takes for "waiting".
class ConnectionPingProcess final : public virtual Object {
public:
    static constexpr int32_t PING_SAMPLES = 3;
    /// How long the whole measurement may take, in milliseconds of game time.
    static constexpr int32_t PING_TIME_OUT = 5000;

    using Answer = Callback<void(double minimum, double maximum, double average)>;

    /// A measurement of `connection`, which may be null.
    static Ref<ConnectionPingProcess> GetPingProcess(const Ref<SFSConnection>& connection);

    explicit ConnectionPingProcess(const Ref<SFSConnection>& connection);

    /// Starts the measurement; `answer` is called exactly once.
    void Start(const Answer& answer);

private:
    void SendSample();
    void OnExtensionResponse(const MultiplayerEvent& event);
    void OnConnectionLost(const MultiplayerEvent& event);
    void Finish();
    void RemoveListeners();

    Ref<SFSConnection> mConnection;
    Ref<MultiplayerClient> mClient;
    Ref<ExtensionRequestCustom> mRequest;
    Ref<CustomTimer> mTimeOut;
    MultiplayerClient::Listener mOnExtension;
    MultiplayerClient::Listener mOnLost;
    Answer mAnswer;
    std::vector<double> mRoundTrips;
    double mSentAt = 0;
    bool mFinished = false;
};

}  // namespace tl
