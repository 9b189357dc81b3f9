#pragma once

#include <string>

#include "base/CustomSignal.h"
#include "platform/frame/IEnterFrameListener.h"
#include "platform/stage/Stage.h"

namespace tl {

class HttpTransfer;
struct HttpResponse;
struct HttpFailure;

/// A prober of internet access.
class INetworkConnection : public virtual Object {
public:
    virtual void Start() = 0;
    virtual void Refresh() = 0;
};

/// Downloads a small test file after every 6000 ms of frame time without a test, on each network-change notice of
/// installed editions and on `Refresh`; every test reports its result, changed or not.
class NetworkConnectionDefault final : public INetworkConnection,
                                       public IEnterFrameListener,
                                       public IStageEventListener {
public:
    static constexpr double TEST_PERIOD_MS = 6000;

    /// The test file, a setting of the deployment (the backend serves "/connectivity.txt").
    static inline std::string pTestFileAddress;

    explicit NetworkConnectionDefault(Callback<void(bool)> callback);

    void Start() override;
    void Refresh() override;
    /// Stops testing and forgets the callback.
    void Dispose();
    void onEnterFrame(double elapsed) override;
    void onStageEvent(const StageEvent& event) override;

private:
    void startTest();
    void onResponse(const HttpResponse& response);
    void onFailure(const HttpFailure& failure);
    void report(bool available);

    double mElapsed = 0;
    bool mAvailable = true;
    bool mChecking = false;
    bool mReportLastState = false;
    Ref<HttpTransfer> mLoader;
    Callback<void(bool)> mCallback;
};

/// Whether the internet can be reached, its change signal, and the client's reaction to a change.
class NetworkConnection final : public virtual Object {
public:
    static constexpr int32_t NETWORK_LOCK_REASON = 4;

    bool available = true;
    /// Dispatched with the new state when it changes.
    Ref<CustomSignal<bool>> connection_changed = New<CustomSignal<bool>>();

    void Init();
    void Refresh();
    /// Calls `callback` once after the next probe result, changed or not; a later call replaces it.
    void ForceInternetCheck(const Callback<void()>& callback);

    /// A probe's result.
    void onProbeResult(bool result);
    /// Stops the prober; the application state is dropped only by tests.
    void Dispose();

private:
    void react();
    void onAlertClosed();

    Ref<NetworkConnectionDefault> mProber;
    Callback<void()> mForcedCheck;
    bool mAlertShowing = false;  // the no-internet alert is up and unanswered
};

}  // namespace tl
