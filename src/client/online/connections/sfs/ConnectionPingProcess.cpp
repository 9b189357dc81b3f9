/*
 * Times a few request-and-reply rounds on one connection and reports their spread once. `Start`
 * registers the listeners and the timer and sends the first request; each matching reply stores a
 * time and sends the next. Enough samples, a lost connection, a failed send or the time limit all
 * end in `Finish`. An instance serves one measurement, because `mFinished` is never reset.
 */
#include "client/online/connections/sfs/ConnectionPingProcess.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"
#include "platform/Clock.h"
#include "platform/frame/CustomTimer.h"

namespace tl {

Ref<ConnectionPingProcess> ConnectionPingProcess::GetPingProcess(const Ref<SFSConnection>& connection) {
    return New<ConnectionPingProcess>(connection);
}

ConnectionPingProcess::ConnectionPingProcess(const Ref<SFSConnection>& connection) : mConnection(connection) {}

void ConnectionPingProcess::Start(const Answer& answer) {
    mAnswer = answer;
    if (!mConnection || !mConnection->IsConnectedToServer() || !mConnection->smartfox()) {
        Finish();
        return;
    }
    // Captured by the listeners and the timer, so the caller needn't keep the measurement alive.
    Ref<ConnectionPingProcess> self(this);
    mClient = mConnection->smartfox();
    // The listeners and the timer hold the measurement until it has answered; `Finish` lets them go.
    mOnExtension =
        MultiplayerClient::Listener([self](const MultiplayerEvent& event) { self->OnExtensionResponse(event); });
    mOnLost = MultiplayerClient::Listener([self](const MultiplayerEvent& event) { self->OnConnectionLost(event); });
    mClient->addEventListener(MultiplayerEventType::ExtensionResponse, mOnExtension);
    mClient->addEventListener(MultiplayerEventType::ConnectionLost, mOnLost);
    mTimeOut = New<CustomTimer>(PING_TIME_OUT, 1, "connection ping");
    mTimeOut->timerCompleteCallbacks()->add(Callback<void()>([self] { self->Finish(); }));
    mTimeOut->start();
    mRequest = New<ExtensionRequestCustom>(std::string(SFSCommand::GET_SERVER_TIME));
    SendSample();
}

void ConnectionPingProcess::SendSample() {
    // Taken before the send, so the time spent sending counts as part of the round trip.
    mSentAt = Clock::ProcessMs();
    // A true result means that the request failed, so no reply is awaited.
    if (mClient->send(*mRequest)) {
        Finish();
    }
}

void ConnectionPingProcess::OnExtensionResponse(const MultiplayerEvent& event) {
    // Replies to other commands pass through the same listener and must not count as samples.
    if (mFinished || event.command != SFSCommand::GET_SERVER_TIME) {
        return;
    }
    mRoundTrips.push_back(Clock::ProcessMs() - mSentAt);
    if (static_cast<int32_t>(mRoundTrips.size()) < PING_SAMPLES) {
        SendSample();
        return;
    }
    Finish();
}

void ConnectionPingProcess::OnConnectionLost(const MultiplayerEvent&) {
    Finish();
}

void ConnectionPingProcess::Finish() {
    if (mFinished) {
        return;
    }
    mFinished = true;
    // `RemoveListeners` drops the closures that may hold the last references; this one keeps the
    // object alive until the function returns.
    Ref<ConnectionPingProcess> self(this);
    RemoveListeners();
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double maximum = minimum;
    double average = minimum;
    if (!mRoundTrips.empty()) {
        minimum = *std::min_element(mRoundTrips.begin(), mRoundTrips.end());
        maximum = *std::max_element(mRoundTrips.begin(), mRoundTrips.end());
        // Round trips of 40, 50 and 90 give 40, 90 and 60. The seed 0.0 keeps the sum a double.
        average =
            std::accumulate(mRoundTrips.begin(), mRoundTrips.end(), 0.0) / static_cast<double>(mRoundTrips.size());
    }
    // Emptied before the call, so the member no longer holds what the callback captured.
    const Answer answer = std::move(mAnswer);
    mAnswer = Answer();
    if (answer) {
        answer(minimum, maximum, average);
    }
}

void ConnectionPingProcess::RemoveListeners() {
    // Null when `Start` ended early, before anything was registered.
    if (mClient) {
        mClient->removeEventListener(MultiplayerEventType::ExtensionResponse, mOnExtension);
        mClient->removeEventListener(MultiplayerEventType::ConnectionLost, mOnLost);
    }
    // Clearing these breaks the cycle of process, listener and process; it has to follow the
    // removal, which needs the same listeners that were added.
    mOnExtension = MultiplayerClient::Listener();
    mOnLost = MultiplayerClient::Listener();
    mClient = nullptr;
    if (mTimeOut) {
        mTimeOut->destroy();
        mTimeOut = nullptr;
    }
    if (mRequest) {
        mRequest->Dispose();
        mRequest = nullptr;
    }
}

}  // namespace tl
