#pragma once

#include "base/Callback.h"
#include "client/utils/process/ProcessDelay.h"

namespace tl {

/// The base of the reconnection steps: each checks that the device can reconnect (GPU context and network) when
/// it runs, finishes and fails, and otherwise tells the controller to cancel and start over later.
class ConnectionProcessBase : public ProcessDelay {
public:
    ConnectionProcessBase(Callback<void()> started, Callback<void()> cancelled, Callback<void()> failed,
                          double delayMs = 0, std::string loadingId = "ConnectionProcessBase");

    /// Runs the step again, for whoever heard its cancelled callback and found the device ready since; a finished
    /// or disposed step stays as it is.
    void Retry();

protected:
    /// The GPU context is ready and the network is there; otherwise the cancelled callback runs first.
    bool IsGameReady();
    virtual void RunConnection();
    /// Finishes the step when the device is still ready.
    void FinishIfReady();
    void Fail();
    virtual void StartReconnection();
    void OnExecute() final;
    void OnDispose() override;

    bool mDisposed = false;

private:
    Callback<void()> mCancelledCallback;
    Callback<void()> mReconnectionStarted;
    Callback<void()> mFailed;
};

/// Step 1: the endpoint file, fetched again when it is stale; it always shows the spinner.
class ConnectionProcessServerHost final : public ConnectionProcessBase {
public:
    using ConnectionProcessBase::ConnectionProcessBase;

protected:
    void RunConnection() override;
    void OnDispose() override;

private:
    void OnEndpointFile();
    Callback<void()> mOnLoaded;
};

/// Step 2: the content versioning data, unless the lobby is still connected.
class ConnectionProcessLoadContentStorageData final : public ConnectionProcessBase {
public:
    using ConnectionProcessBase::ConnectionProcessBase;

protected:
    void RunConnection() override;
};

/// Step 3: every catalogue, unless the lobby is still connected.
class ConnectionProcessLoadAllCatalogs final : public ConnectionProcessBase {
public:
    static constexpr const char* LOADING_ID = "KT_LOADING_STEP_GETTING_GAME_CATALOGS";

    ConnectionProcessLoadAllCatalogs(Callback<void()> started, Callback<void()> cancelled, Callback<void()> failed);

protected:
    void RunConnection() override;
};

/// Step 4, after 500 ms: a fresh platform token and presence, unless both are still good.
class ConnectionProcessHalvane final : public ConnectionProcessBase {
public:
    static constexpr double DELAY_MS = 500;

    ConnectionProcessHalvane(Callback<void()> started, Callback<void()> cancelled, Callback<void()> failed);

protected:
    void RunConnection() override;
};

/// Step 5: the lobby login, unless the lobby is still connected; then the current scene is reported.
class ConnectionProcessPersistent final : public ConnectionProcessBase {
public:
    using ConnectionProcessBase::ConnectionProcessBase;

protected:
    void RunConnection() override;
    void StartReconnection() override;

private:
    void OnServerNode();
    void ReportSceneAndFinish();
};

/// Step 6: the play scene's own rejoin of its room.
class ConnectionProcessGame final : public ConnectionProcessBase {
public:
    using ConnectionProcessBase::ConnectionProcessBase;

protected:
    void RunConnection() override;
};

}  // namespace tl
