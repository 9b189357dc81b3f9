#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

/// The HUD of a chat room: the play HUD with a button back to the lobby and one to invite friends.
class ChatSceneHUD final : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "chat_room_hud_json_sprite";

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnComponentsCreated() override;
};

}  // namespace tl
