#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

/// The HUD of the VIP lobby: the play HUD with a button back to the lobby, and a welcome in the chat log.
class VipLobbySceneHUD final : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "vip_lobby_hud_json_sprite";
    static constexpr const char* WELCOME = "KT_CHATLOG_SYSTEM_WELCOME_VIP";

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnComponentsCreated() override;
};

}  // namespace tl
