#include "client/online/game/GameJoinerFlow.h"

#include "base/NotBuiltYet.h"

namespace tl {

GameJoinerFlow::GameJoinerFlow(Ref<GameInstanceAggregate> aggregate, Callback<void()> onJoin, Callback<void()> onEnter,
                               Callback<void()> onFail, bool fetchLevel) {
    NotBuiltYet("room joins");
}

void GameJoinerFlow::Start() {
    NotBuiltYet("room joins");
}

void GameJoinerFlow::Dispose() {
    NotBuiltYet("room joins");
}

}  // namespace tl
