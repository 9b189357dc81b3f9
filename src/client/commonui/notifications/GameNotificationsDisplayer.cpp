#include "client/commonui/notifications/GameNotificationsDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

GameNotificationsDisplayer::GameNotificationsDisplayer(const Ref<DisplayObjectContainer>& layer, int32_t maxVisible)
    : mLayer(layer), mMaxVisible(maxVisible) {}

void GameNotificationsDisplayer::Enqueue(const Value& /*notification*/) {
    NotBuiltYet("game notifications");
}

void GameNotificationsDisplayer::Clean() {
    NotBuiltYet("game notifications");
}

void GameNotificationsDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("game notifications");
}

}  // namespace tl
