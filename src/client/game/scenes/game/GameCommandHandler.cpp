#include "client/game/scenes/game/GameCommandHandler.h"

#include "base/NotBuiltYet.h"

namespace tl {

void GameCommandHandler::StartListening() {
    NotBuiltYet("room command handlers");
}

void GameCommandHandler::StopListening() {
    NotBuiltYet("room command handlers");
}

}  // namespace tl
