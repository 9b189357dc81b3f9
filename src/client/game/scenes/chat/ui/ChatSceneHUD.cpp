/*
 * Wires the room's two buttons, leaving for the lobby and inviting friends, once the base
 * components exist.
 */
#include "client/game/scenes/chat/ui/ChatSceneHUD.h"

namespace tl {

void ChatSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    ConnectButton("lobby_button", [](const Ref<BaseButton>&) { AskToLeaveForLobby(); });
    ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
}

}  // namespace tl
