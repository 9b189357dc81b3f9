#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"

namespace tl {

TutorialPointerBase::TutorialPointerBase() {
    touchable = false;
}

void TutorialPointerBase::Show() {
    if (!mCreated) {
        mCreated = true;
        OnCreate();
    }
    mPointerX = ToInt32(x());
    mPointerY = ToInt32(y());
    setAlpha(1);
    setScale(1);
    OnShow();
}

void TutorialPointerBase::Hide() {
    StopAll();
    removeFromParent();
}

void TutorialPointerBase::Dispose() {
    StopAll();
    removeFromParent();
    pTarget = nullptr;
}

}  // namespace tl
