#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/HubScene.h"

namespace tl {

class ChatSceneHUD;

/// A chat room: a player's world as a meeting place, where players walk round with their robots without weapons,
/// chat, use social items and pets, and invite friends. Entered once the game connection of mode 3 has joined a
/// room.
class ChatScene final : public HubScene {
public:
    static constexpr int32_t GAME_MODE = 3;
    static constexpr const char* SCENE_NAME = "ChatScene";
    /// Where the chat lines typed in this scene are said to appear, for their moderation.
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatChatroom";

    explicit ChatScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<ChatScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    Ref<ChatSceneHUD> pHud() const;

protected:
    Ref<GameSceneHUD> CreateHud() override;
    std::vector<std::string> HubPreloads() const override;
};

}  // namespace tl
