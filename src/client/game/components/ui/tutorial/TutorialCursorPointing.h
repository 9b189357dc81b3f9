#pragma once

#include "plovettecustom/display/Sprite.h"

namespace tl {

class DynamicImage;

/// The pointing hand of the hints, its fingertip on its origin, so that scaling it presses the finger down on the
/// spot it points at.
class TutorialCursorPointing final : public Sprite {
public:
    static constexpr const char* HAND_VIEW_ID = "big_asset.hand_pointing_01";
    /// Where the fingertip lies in the hand's picture, in reference pixels.
    static constexpr double TIP_X = 40.5;
    static constexpr double TIP_Y = 6;

    explicit TutorialCursorPointing(double interfaceScale);
    /// The hand has no motion of its own; whoever shows it presses it. Kept for the pointers' frame step.
    void Update(double time, double deltaTime) {}
    void Dispose();

private:
    Ref<DynamicImage> mHand;
};

}  // namespace tl
