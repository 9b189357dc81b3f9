#pragma once

#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"

namespace tl {

/// The full-stage black quad that dims what lies behind the current popup and takes the taps meant for it.
class GameBlocker final : public ResizableQuad {
public:
    static constexpr double SHOWN_ALPHA = 0.5;

    GameBlocker();

    /// Fades in to half black; `force` shows it at once.
    void Show(bool force = false);
    /// Fades out and hides; `force` hides it at once.
    void Hide(bool force = false);
    /// Shown, or fading in.
    bool isShowing() const { return mShowing; }
    void Update(double time, double deltaTime);

private:
    bool mShowing = false;
};

}  // namespace tl
