#pragma once

#include "plovettecustom/display/Sprite.h"

namespace tl {

class DynamicImage;

/// The pinching hand of the hints: thumb and index finger open and close, its two pictures taking turns, with the
/// point between the fingertips on its origin.
class TutorialCursorPinch final : public Sprite {
public:
    static constexpr const char* OPEN_VIEW_ID = "big_asset.pinching_hand_01";
    static constexpr const char* CLOSED_VIEW_ID = "big_asset.pinching_hand_02";
    /// How long each picture shows before the other takes over.
    static constexpr double FLIP_MS = 300;
    /// Where the fingertips meet in the pictures, in reference pixels.
    static constexpr double PINCH_X = 24;
    static constexpr double PINCH_Y = 20;

    explicit TutorialCursorPinch(double interfaceScale);

    void Update(double time, double deltaTime);
    /// Back to the open hand, its turn starting again.
    void Reset();
    void Dispose();

    bool closed() const { return mClosed; }

private:
    void showPicture();

    Ref<DynamicImage> mOpen;
    Ref<DynamicImage> mClosedHand;
    double mElapsed = 0;
    bool mClosed = false;
};

}  // namespace tl
