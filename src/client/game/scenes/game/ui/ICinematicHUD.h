#pragma once

#include "base/Ref.h"

namespace tl {

/// A scene HUD that holds the two black bars of a cut scene, which the scene's scripts fade in and out.
class ICinematicHUD : public virtual Object {
public:
    /// Both bars fading to alpha 1 over `duration` ms.
    virtual void ShowBlackBars(double duration) = 0;
    /// Both bars fading to alpha 0 over `duration` ms; they stay shown, transparent.
    virtual void HideBlackBars(double duration) = 0;
};

}  // namespace tl
