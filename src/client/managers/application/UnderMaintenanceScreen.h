#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "client/managers/application/BaseGameStateScreen.h"

namespace tl {

/// The full-screen maintenance notice, with the retry of the download that failed: 10000 ms after it shows (on the
/// process timer, since the frame clock may stand still) it asks again, and the service's answer hides or shows it.
class UnderMaintenanceScreen final : public BaseGameStateScreen {
public:
    static constexpr double RETRY_DELAY_MS = 10000;
    static constexpr int32_t BEHAVIOUR_NONE = 0;
    static constexpr int32_t BEHAVIOUR_ENDPOINT = 1;
    static constexpr int32_t BEHAVIOUR_APP_SETTINGS = 2;
    static constexpr int32_t BEHAVIOUR_CONTENT = 3;
    /// A start-up step's own retry: the catalogues, the locale files or the always-loaded resources.
    static constexpr int32_t BEHAVIOUR_STEP_RETRY = 4;

    // Each returns true when this call created the screen.
    static bool ShowDefault();
    static bool ShowForEndpointFailure(const Callback<void()>& callback = nullptr);
    static bool ShowForAppSettingsFailure();
    static bool ShowForContentMissing();
    /// Shows the screen with a retry that calls `retry`, until a successful step hides it.
    static bool ShowForRetry(const Callback<void()>& retry);
    /// Removes the screen, stops the retry and calls the pending callback once; nothing when none shows.
    static void Hide();

    /// The screen while it shows, or null.
    static const Ref<UnderMaintenanceScreen>& Current();
    int32_t behaviour() const { return mBehaviour; }
    double remaining() const { return mRemaining; }

    void OnConstructed() override;
    void onEnterFrame(double elapsed) override;

private:
    static bool Show(int32_t behaviour, const Callback<void()>& callback, const Callback<void()>& retry);
    static Ref<UnderMaintenanceScreen>& Instance();
    void startRetry();
    void stopRetry();
    void retry();
    /// The button retries at once while the screen counts down; while an answer is awaited it does nothing.
    void onButtonPressed() override;

    int32_t mBehaviour = BEHAVIOUR_NONE;
    Callback<void()> mCallback;
    Callback<void()> mRetry;
    double mRemaining = RETRY_DELAY_MS;
    double mLastTick = 0;
    bool mListening = false;
};

}  // namespace tl
