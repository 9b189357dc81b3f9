/*
 * Keeps both hand pictures as children from construction on and animates by switching which one is
 * visible, as the flag mClosed says.
 */
#include "client/game/components/ui/tutorial/TutorialCursorPinch.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {

TutorialCursorPinch::TutorialCursorPinch(double interfaceScale) {
    touchable = false;
    // Shifting by minus the meeting point puts the fingertips on the origin: at scale 2 both
    // pictures sit at (-48, -40).
    for (auto [picture, id] : {std::pair{&mOpen, OPEN_VIEW_ID}, std::pair{&mClosedHand, CLOSED_VIEW_ID}}) {
        *picture = New<DynamicImage>();
        (*picture)->touchable = false;
        (*picture)->setX(-PINCH_X * interfaceScale);
        (*picture)->setY(-PINCH_Y * interfaceScale);
        (*picture)->Load(id);
        addChild(*picture);
    }
    showPicture();
}

void TutorialCursorPinch::Update(double /*time*/, double deltaTime) {
    mElapsed += deltaTime;
    if (mElapsed < FLIP_MS) {
        return;
    }
    // Subtracting instead of zeroing keeps the overshoot: a sum of 310 flips the hand and leaves
    // 10 ms for the next turn.
    mElapsed -= FLIP_MS;
    mClosed = !mClosed;
    showPicture();
}

void TutorialCursorPinch::Reset() {
    mElapsed = 0;
    mClosed = false;
    showPicture();
}

void TutorialCursorPinch::showPicture() {
    if (mOpen) {
        mOpen->setVisible(!mClosed);
    }
    if (mClosedHand) {
        mClosedHand->setVisible(mClosed);
    }
}

void TutorialCursorPinch::Dispose() {
    for (Ref<DynamicImage>* picture : {&mOpen, &mClosedHand}) {
        if (*picture) {
            (*picture)->removeFromParent();
            (*picture)->Dispose();
            *picture = nullptr;
        }
    }
}

}  // namespace tl
