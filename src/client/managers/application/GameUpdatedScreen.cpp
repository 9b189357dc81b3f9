#include "client/managers/application/GameUpdatedScreen.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool GameUpdatedScreen::Show() {
    NotBuiltYet("update screen");
    return false;
}

void GameUpdatedScreen::Hide() {
    NotBuiltYet("update screen");
}

}  // namespace tl
