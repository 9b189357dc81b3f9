#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

class BaseSeasonCatalogItemValueObject;
class VipLobbySceneContext;
class VipLobbySceneHUD;

/// The VIP lobby: a second social hub for VIP players, the season's VIP world shipped with the game, where players
/// drive round, chat and meet beside the butler and the bouncer. It joins a room of its game mode by the mode
/// alone while it is prepared, whatever it was given.
class VipLobbyScene final : public GameScene {
public:
    static constexpr int32_t GAME_MODE = 6;
    static constexpr const char* SCENE_NAME = "VipLobbyScene";
    /// Where the chat lines typed in this scene are said to appear, for their moderation.
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatVipNexus";
    static constexpr double FIELD_OF_VIEW = 52;
    /// The world items by whose types the own robot is placed and turned.
    static constexpr int32_t TYPE_SPAWN_POINT = 10;
    static constexpr int32_t TYPE_LOOK_AT = 40;
    /// The player's state in the room until the room says otherwise.
    static constexpr int32_t ENTRY_PLAYER_STATE = 1;

    explicit VipLobbyScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<VipLobbyScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    /// Puts the own robot on the world's spawn point, facing its look-at point; without both it stays put.
    void SetLocalSpawnPosition();

    Ref<VipLobbySceneHUD> pHud;

protected:
    void OnPreInitialization() override;
    void InitCommandHandlers() override;
    void OnInitUI() override;
    void InitScene3D() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    bool CanReconnect() const override { return true; }
    void OnDisposeUI() override;
    void OnDispose3D() override;

private:
    void preloadAll();
    void buildWorld();
    void createOwnRobot();
    /// A season that ended while the scene was being prepared sends the player back to the lobby.
    void checkSeason();
    void joinRoom();
    void onRoomEntered();
    void onJoinFailed();
    void processVoxels();
    void onSeasonPromptClosed();

    Ref<VipLobbySceneContext> vipContext() const;

    Ref<BaseSeasonCatalogItemValueObject> mSeasonWhenBuilt;
};

}  // namespace tl
