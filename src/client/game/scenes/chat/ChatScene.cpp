/*
 * Sets up the chat room on top of the hub scene: its context, its HUD and the layout to preload
 * for that HUD.
 */
#include "client/game/scenes/chat/ChatScene.h"

#include <utility>

#include "client/game/scenes/chat/ChatSceneContext.h"
#include "client/game/scenes/chat/ui/ChatSceneHUD.h"

namespace tl {

ChatScene::ChatScene(Value params) : HubScene(std::move(params)) {}

void ChatScene::OnConstructed() {
    // Set before the base class's construction, so that it finds the room's context in place.
    mSceneContext = New<ChatSceneContext>();
    HubScene::OnConstructed();
}

Ref<ChatScene> ChatScene::current() {
    return As<ChatScene>(BaseScene::current());
}

Ref<ChatSceneHUD> ChatScene::pHud() const {
    return As<ChatSceneHUD>(hubHud());
}

Ref<GameSceneHUD> ChatScene::CreateHud() {
    return New<ChatSceneHUD>(Ref<GameScene>(this));
}

std::vector<std::string> ChatScene::HubPreloads() const {
    return {ChatSceneHUD::LAYOUT};
}

}  // namespace tl
