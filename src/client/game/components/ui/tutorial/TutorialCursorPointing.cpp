/*
 * Holds one hand picture, loaded at construction and shifted so that its fingertip falls on the
 * sprite's origin.
 */
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {

TutorialCursorPointing::TutorialCursorPointing(double interfaceScale) {
    touchable = false;
    mHand = New<DynamicImage>();
    mHand->touchable = false;
    // At scale 2 the picture sits at (-81, -12).
    mHand->setX(-TIP_X * interfaceScale);
    mHand->setY(-TIP_Y * interfaceScale);
    mHand->Load(HAND_VIEW_ID);
    addChild(mHand);
}

void TutorialCursorPointing::Dispose() {
    if (mHand) {
        mHand->removeFromParent();
        mHand->Dispose();
        mHand = nullptr;
    }
}

}  // namespace tl
