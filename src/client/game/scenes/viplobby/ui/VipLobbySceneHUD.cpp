/*
 * After the base HUD has made its components, posts the welcome where a chat log exists and hooks
 * up the lobby button.
 */
#include "client/game/scenes/viplobby/ui/VipLobbySceneHUD.h"

#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"

namespace tl {

void VipLobbySceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    if (pChatLogDisplayer) {
        pChatLogDisplayer->LogSystemMessage(WELCOME, true);
    }
    ConnectButton("lobby_button", [](const Ref<BaseButton>&) { AskToLeaveForLobby(); });
}

}  // namespace tl
