#pragma once

#include <vector>

#include "base/Callback.h"
#include "client/app/INextFrameListener.h"

namespace tl {

/// Whether a soft keyboard is up, followed from the focus of the tracked text inputs with one frame of delay, so
/// that a burst of focus changes is evaluated once.
class KeyboardState final : public INextFrameListener {
public:
    bool pActivated = false;

    /// Starts tracking a text input; null and tracked inputs are ignored.
    void RegisterSource(const Ref<Object>& input);
    /// Stops tracking it; the state is evaluated again on the next frame.
    void UnregisterSource(const Ref<Object>& input);
    /// The tracked input's focus changed; its text field reports this.
    void SourceFocusIn(const Ref<Object>& input);
    void SourceFocusOut(const Ref<Object>& input);

    void RegisterOnActivation(const Callback<void()>& f);
    void RegisterOnDeactivation(const Callback<void()>& f);
    void UnregisterOnActivation(const Callback<void()>& f);
    void UnregisterOnDeactivation(const Callback<void()>& f);

    void onNextFrame() override;

private:
    std::vector<Ref<Object>> mSources;
    std::vector<Ref<Object>> mActive;
    std::vector<Callback<void()>> mShown;
    std::vector<Callback<void()>> mHidden;
};

}  // namespace tl
