#include "client/commonui/loading/LoadingScreen.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool LoadingScreen::showing() const {
    NotBuiltYet("loading screens");
    return false;
}

void LoadingScreen::ShowForScene(int32_t sceneId) {
    NotBuiltYet("loading screens");
}

void LoadingScreen::ShowGameMode(const Ref<UserArenaValueObject>&, int32_t) {
    NotBuiltYet("loading screens");
    // Nothing to wait for: the screen counts as entered at once.
    if (!pOnEnter->isEmpty()) {
        pOnEnter->dispatch();
    }
}

void LoadingScreen::Hide() {
    NotBuiltYet("loading screens");
}

}  // namespace tl
