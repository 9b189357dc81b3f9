#include "client/commonui/GameBlocker.h"

#include "base/NotBuiltYet.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"

namespace tl {

GameBlocker::GameBlocker() {
    setColor(0x000000);
    setAlpha(0);
    setVisible(false);
}

// Until the fades exist, the blocker shows and hides at once, as a forced call does.
void GameBlocker::Show(bool /*force*/) {
    NotBuiltYet("popup blocker");
    if (const Ref<ScreenState>& screen = ApplicationStateHandler::screen) {
        setWidth(screen->stageWidth);
        setHeight(screen->stageHeight);
    }
    mShowing = true;
    setAlpha(SHOWN_ALPHA);
    setVisible(true);
    touchable = true;
}

void GameBlocker::Hide(bool /*force*/) {
    NotBuiltYet("popup blocker");
    mShowing = false;
    touchable = false;
    setAlpha(0);
    setVisible(false);
}

void GameBlocker::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("popup blocker");
}

}  // namespace tl
