#pragma once

#include <vector>

#include "base/Callback.h"
#include "platform/stage/Stage.h"

namespace tl {

/// The application's foreground state and the reactions to activation, deactivation and exit. Only real mobile
/// devices ever leave `isActivated`; installed editions still report every deactivation and activation.
class AppState final : public IStageEventListener {
public:
    bool isActivated = true;
    /// Set once the scene manager has initialised a scene; server connections are suspended only while it holds.
    bool keepRunning = false;

    void Init();

    /// Now when activated, else once at the next activation.
    void CallWhenActivated(const Callback<void()>& f);
    void RegisterOnActivation(const Callback<void()>& f);
    void UnregisterOnActivation(const Callback<void()>& f);
    void RegisterOnDeactivation(const Callback<void()>& f);
    void UnregisterOnDeactivation(const Callback<void()>& f);
    void RegisterOnExit(const Callback<void()>& f);

    void onStageEvent(const StageEvent& event) override;

    /// The reactions themselves, also reached from the hosting page's focus callbacks.
    void onActivate();
    void onDeactivate();
    void onExiting();

private:
    void listen(std::string_view type, bool on);

    std::vector<Callback<void()>> mActivation;
    std::vector<Callback<void()>> mDeactivation;
    std::vector<Callback<void()>> mExit;
    std::vector<Callback<void()>> mActivationOnce;
};

}  // namespace tl
