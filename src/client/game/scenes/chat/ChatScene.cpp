#include "client/game/scenes/chat/ChatScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

ChatScene::ChatScene(Value params) : BaseScene(std::move(params)) {}

Ref<ChatScene> ChatScene::current() {
    return As<ChatScene>(BaseScene::current());
}

void ChatScene::OnPreInitialization() {
    NotBuiltYet("a chat room");
}

}  // namespace tl
