/*
 * Watches the internet connection by fetching a small test file at intervals and reacting when the
 * result changes. The prober is driven by the frame dispatcher, runs at most one transfer and
 * passes each result to NetworkConnection. That class stores the state, tells its listeners, and
 * leaves the alert and the connection lock to `react`, which waits until the application is
 * activated.
 */
#include "client/app/state/NetworkConnection.h"

#include <utility>

#include "base/Log.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "platform/frame/StageController.h"
#include "platform/net/HttpTransfer.h"

namespace tl {

NetworkConnectionDefault::NetworkConnectionDefault(Callback<void(bool)> callback) : mCallback(std::move(callback)) {}

void NetworkConnectionDefault::Start() {
    if (const auto& dispatcher = StageController::getInstance()->enterFrameNoClosure()) {
        dispatcher->add(Ref<IEnterFrameListener>(this));
    }
}

void NetworkConnectionDefault::Dispose() {
    // The callback goes first, so nothing is reported to the owner while the transfer is being
    // disposed.
    mCallback = nullptr;
    if (Ref<HttpTransfer> loader = std::exchange(mLoader, nullptr)) {
        loader->Dispose();
    }
    if (const auto& dispatcher = StageController::getInstance()->enterFrameNoClosure()) {
        dispatcher->remove(Ref<IEnterFrameListener>(this));
    }
}

void NetworkConnectionDefault::Refresh() {
    startTest();
}

void NetworkConnectionDefault::onEnterFrame(double elapsed) {
    if (mReportLastState) {
        mReportLastState = false;
        report(mAvailable);
        return;
    }
    // Time does not count while a test runs; `report` resets the clock, so the period is measured
    // from the last result and not from the last start.
    if (mChecking) {
        return;
    }
    mElapsed += elapsed;
    if (mElapsed > TEST_PERIOD_MS) {
        mElapsed = 0;
        startTest();
    }
}

void NetworkConnectionDefault::onStageEvent(const StageEvent&) {
    startTest();
}

void NetworkConnectionDefault::startTest() {
    mChecking = true;
    // A new test replaces the running one, whose result is no longer wanted. The member is emptied
    // before the disposal, so it never points to a disposed transfer.
    if (Ref<HttpTransfer> running = std::exchange(mLoader, nullptr)) {
        running->Dispose();
    }
    if (pTestFileAddress.empty()) {
        // Without a test file there is nothing to ask: the last known state stands, reported at the next frame
        // as a download's result would be.
        mReportLastState = true;
        return;
    }
    HttpRequest request;
    request.url = pTestFileAddress;
    request.noCache = true;
    mLoader = HttpTransfer::Start(std::move(request), Bind(this, &NetworkConnectionDefault::onResponse),
                                  Bind(this, &NetworkConnectionDefault::onFailure));
}

void NetworkConnectionDefault::onResponse(const HttpResponse& response) {
    // A response with a failure status counts as no connection, just like a transfer that fails
    // outright.
    if (!response.isSuccess()) {
        LogWarn("network: the probe failed: status {}", response.status);
    }
    report(response.isSuccess());
}

void NetworkConnectionDefault::onFailure(const HttpFailure& failure) {
    LogWarn("network: the probe failed: {} (status {}): {}", HttpFailureKindName(failure.kind), failure.status,
            failure.message);
    report(false);
}

void NetworkConnectionDefault::report(bool available) {
    // The callback may dispose this prober and drop its owner's reference, so the object holds
    // itself until the end.
    Ref<NetworkConnectionDefault> self(this);
    mChecking = false;
    mElapsed = 0;
    if (Ref<HttpTransfer> loader = std::exchange(mLoader, nullptr)) {
        loader->Dispose();
    }
    mAvailable = available;
    // Calls through a copy, because Dispose clears the member and may be reached from inside the
    // call.
    if (Callback<void(bool)> callback = mCallback) {
        callback(available);
    }
}

void NetworkConnection::Init() {
    mProber = New<NetworkConnectionDefault>(Bind(this, &NetworkConnection::onProbeResult));
    Ref<NetworkConnectionDefault> prober = mProber;
    prober->Start();
}

void NetworkConnection::Dispose() {
    if (Ref<NetworkConnectionDefault> prober = std::exchange(mProber, nullptr)) {
        prober->Dispose();
    }
    mForcedCheck = nullptr;
}

void NetworkConnection::Refresh() {
    if (Ref<NetworkConnectionDefault> prober = mProber) {
        prober->Refresh();
    }
}

void NetworkConnection::ForceInternetCheck(const Callback<void()>& callback) {
    // Only one forced check waits at a time: a second call before the result replaces the first
    // function.
    mForcedCheck = callback;
    Refresh();
}

void NetworkConnection::onProbeResult(bool result) {
    Ref<NetworkConnection> self(this);
    if (result != available) {
        available = result;
        if (ApplicationStateHandler::app) {
            // In the background the reaction is postponed. `react` reads `available` when it runs,
            // so if the connection is lost and returns before the activation, it acts on the
            // returned one.
            ApplicationStateHandler::app->CallWhenActivated(Bind(this, &NetworkConnection::react));
        }
        if (connection_changed->count() > 0) {
            connection_changed->dispatch(result);
        }
    }
    // Runs after every result, changed or not, so the asker always learns that the check is done.
    // The member is emptied first, so the function may force another check.
    if (Callback<void()> forced = std::exchange(mForcedCheck, nullptr)) {
        forced();
    }
}

void NetworkConnection::react() {
    if (available) {
        // An alert that the internet is gone would say so while the game reconnects behind it.
        if (std::exchange(mAlertShowing, false)) {
            LogInfo("network: back again; the unanswered alert of its loss goes");
            NativeDialogController::DismissAllDialogs();
        }
        ConnectionController::GetInstance()->Reactivate(NETWORK_LOCK_REASON);
        return;
    }
    Ref<GameSystemStatusMessage> message = GameSystemStatusMessage::GetNoInternetMessage();
    // Set before the alert is shown, so that a close reported from within ShowAlert is not
    // overwritten.
    mAlertShowing = true;
    NativeDialogController::ShowAlert(message->pTitle, message->pMessage, message->pLabel, {},
                                      Bind(this, &NetworkConnection::onAlertClosed));
    // Uses the same reason as the Reactivate call above, which pairs the two. The lock is
    // requested before the existing connections are disposed.
    ConnectionController::GetInstance()->DeactivateTemporary(NETWORK_LOCK_REASON);
    ConnectionController::GetInstance()->DisposeAll();
}

void NetworkConnection::onAlertClosed() {
    mAlertShowing = false;
    // Closing the alert while still offline puts a spinner in its place; if the connection has
    // returned meanwhile, nothing more is shown.
    if (!available) {
        NativeDialogController::ShowSpinner("QT_CONNECTING");
    }
}

}  // namespace tl
