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

void LoadingScreen::Hide() {
    NotBuiltYet("loading screens");
}

}  // namespace tl
