#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"

namespace tl {

TutorialPointerBase::TutorialPointerBase() {
    touchable = false;
}

double TutorialPointerBase::InterfaceScale() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    return screen ? screen->scale.min : 1;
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
