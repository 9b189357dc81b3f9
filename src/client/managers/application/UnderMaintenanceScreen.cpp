/*
 * Shows one shared maintenance screen and repeats the failed step from it, after a countdown or at
 * the press of a button. The ShowFor calls and ShowDefault all pass through Show, which reuses a
 * screen already up and starts the countdown again. A retry first stops the countdown, and the
 * step's outcome is expected to call Show again or Hide. Hide clears the shared slot and then runs
 * the pending callback.
 */
#include "client/managers/application/UnderMaintenanceScreen.h"

#include "base/Log.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "client/utils/storage/ContentStorage.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"

namespace tl {

Ref<UnderMaintenanceScreen>& UnderMaintenanceScreen::Instance() {
    static Ref<UnderMaintenanceScreen> instance;
    return instance;
}

const Ref<UnderMaintenanceScreen>& UnderMaintenanceScreen::Current() {
    return Instance();
}

void UnderMaintenanceScreen::OnConstructed() {
    layout(false);
    showMessage(GameSystemStatusMessage::GetUnderMaintenanceMessage());
}

bool UnderMaintenanceScreen::ShowDefault() {
    return Show(BEHAVIOUR_NONE, nullptr, nullptr);
}

bool UnderMaintenanceScreen::ShowForEndpointFailure(const Callback<void()>& callback) {
    return Show(BEHAVIOUR_ENDPOINT, callback, nullptr);
}

bool UnderMaintenanceScreen::ShowForAppSettingsFailure() {
    return Show(BEHAVIOUR_APP_SETTINGS, nullptr, nullptr);
}

bool UnderMaintenanceScreen::ShowForContentMissing() {
    return Show(BEHAVIOUR_CONTENT, nullptr, nullptr);
}

bool UnderMaintenanceScreen::ShowForRetry(const Callback<void()>& retry) {
    return Show(BEHAVIOUR_STEP_RETRY, nullptr, retry);
}

// While a screen is up, its behaviour, callback and retry are all replaced, even by null, the
// countdown starts again at 10000 ms and the result is false.
bool UnderMaintenanceScreen::Show(int32_t behaviour, const Callback<void()>& callback, const Callback<void()>& retry) {
    Ref<UnderMaintenanceScreen>& instance = Instance();
    const bool created = !instance;
    if (created) {
        instance = New<UnderMaintenanceScreen>();
        instance->show();
        LogInfo("maintenance screen shown (retry {})", behaviour);
    }
    instance->mBehaviour = behaviour;
    instance->mCallback = callback;
    instance->mRetry = retry;
    instance->startRetry();
    return created;
}

void UnderMaintenanceScreen::Hide() {
    // This copy keeps the object alive once the slot is cleared.
    Ref<UnderMaintenanceScreen> instance = Instance();
    if (!instance) {
        return;
    }
    // Cleared before the callback runs, so a callback that calls Show gets a new screen.
    Instance() = nullptr;
    instance->hide();
    instance->stopRetry();
    LogInfo("maintenance screen hidden");
    Callback<void()> callback = instance->mCallback;
    instance->mCallback = nullptr;
    instance->mRetry = nullptr;
    if (callback) {
        callback();
    }
}

void UnderMaintenanceScreen::startRetry() {
    mRemaining = RETRY_DELAY_MS;
    mLastTick = Clock::ProcessMs();
    // Keeps the listener registered once, however often the countdown is restarted.
    if (!mListening) {
        mListening = true;
        StageController::getInstance()->enterFrameNoClosure()->add(Ref<IEnterFrameListener>(this));
    }
}

void UnderMaintenanceScreen::stopRetry() {
    if (mListening) {
        mListening = false;
        StageController::getInstance()->enterFrameNoClosure()->remove(Ref<IEnterFrameListener>(this));
    }
}

void UnderMaintenanceScreen::onEnterFrame(double /*elapsed*/) {
    const double now = Clock::ProcessMs();
    // Counts process time, not the frame's elapsed value. Ticks 4000 and 10000 ms after the start
    // leave 6000 and then 0, which triggers the retry.
    mRemaining -= now - mLastTick;
    mLastTick = now;
    if (mRemaining <= 0) {
        // Stopped first because the retry may call Show, whose new countdown would otherwise be
        // stopped here.
        stopRetry();
        retry();
    }
}

void UnderMaintenanceScreen::onButtonPressed() {
    if (!mListening || mBehaviour == BEHAVIOUR_NONE) {
        return;
    }
    stopRetry();
    retry();
}

void UnderMaintenanceScreen::retry() {
    // Holds the screen until the end of the method, since the step started below may hide it.
    Ref<UnderMaintenanceScreen> self(this);
    LogInfo("maintenance screen: retrying (behaviour {})", mBehaviour);
    switch (mBehaviour) {
    case BEHAVIOUR_ENDPOINT:
        ServiceManager::pConfigService->FetchServerHost();
        break;
    case BEHAVIOUR_APP_SETTINGS:
        ServiceManager::pConfigService->GetConfigData();
        break;
    case BEHAVIOUR_CONTENT:
        ContentStorage::LoadContentFromServer();
        break;
    case BEHAVIOUR_STEP_RETRY:
        // Runs a copy, because the step may call Show or Hide and so replace mRetry while it runs.
        if (Callback<void()> again = mRetry) {
            again();
        }
        break;
    default:
        break;
    }
}

}  // namespace tl
