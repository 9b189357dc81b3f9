#pragma once

#include <cstdint>

#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"

namespace tl {

class TweenAlpha;

/// The full-stage black quad that dims what lies behind the current popup. While it shows it takes the taps meant
/// for what lies beneath and the 3D view's gestures are off.
class GameBlocker final : public ResizableQuad {
public:
    static constexpr int32_t STATE_HIDDEN = -1;
    static constexpr int32_t STATE_IN = 0;
    static constexpr int32_t STATE_SHOWN = 1;
    static constexpr int32_t STATE_OUT = 2;
    static constexpr double IN_DURATION = 1000;
    static constexpr double OUT_DURATION = 500;
    static constexpr double SHOWN_ALPHA = 0.5;

    GameBlocker();

    /// Fades in to half black from the current alpha; `force` shows it at once.
    void Show(bool force = false);
    /// Fades out and hides; `force` hides it at once.
    void Hide(bool force = false);
    /// Shown, or fading in.
    bool isShowing() const { return mState == STATE_IN || mState == STATE_SHOWN; }
    int32_t state() const { return mState; }
    /// Nothing: the fades run on the shared tween manager.
    void Update(double time, double deltaTime);
    void dispose() override;

private:
    void stopFade();
    void onFadedIn();
    void onFadedOut();

    int32_t mState = STATE_HIDDEN;
    bool mSized = false;
    Ref<TweenAlpha> mFade;
};

}  // namespace tl
