#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

class GameModeUserData;
class GameSceneHUD;
class HubSceneContext;
class ServerError;
class UserVehicleValueObject;

/// What the social hubs that a room join opens (chat rooms, homes) share: the preparation that loads the room's
/// world and the player's robot, builds the arena, the roster and the controls, enters the room with "ir", and the
/// HUD with its health bar and chat log. A hub names its mode, its HUD, its record's state and where its robot
/// starts.
class HubScene : public GameScene {
public:
    static constexpr const char* LOADING_PARTICLE = "mesh_loading_effect";
    /// The player's state in the room until the room says otherwise.
    static constexpr int32_t ENTRY_PLAYER_STATE = 5;

    explicit HubScene(Value params);

    Ref<GameSceneHUD> hubHud() const { return mHud; }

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

    /// The hub's HUD, made during the UI step.
    virtual Ref<GameSceneHUD> CreateHud() = 0;
    /// The resources that the hub preloads besides those that every hub needs.
    virtual std::vector<std::string> HubPreloads() const { return {}; }
    /// Puts the own robot where the hub's robots start: the base on a random safe column, else the centre.
    virtual void PlaceOwnRobot();
    /// After the UI step, for what a hub sets up on its HUD.
    virtual void OnHudReady() {}

    Ref<HubSceneContext> hubContext() const;

private:
    void OnVehicleLoaded(const Value& vehicle);
    void BuildWorld();
    void OnRobotReady();
    void StartServerListener();
    void OnEnterFailed(const Ref<ServerError>& error);
    Ref<GameModeUserData> OwnRecord() const;

    Ref<GameSceneHUD> mHud;
    Ref<UserVehicleValueObject> mUserVO;
    int32_t mSelectedVehicleId = 0;
};

}  // namespace tl
