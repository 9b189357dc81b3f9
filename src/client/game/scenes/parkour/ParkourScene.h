#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

class BasePopup;
class Behavior;
class GameModeUserData;
class ParkourCommandHandler;
class ParkourSceneHUD;
class ServerError;

/// The parkour: players share a room on one world and each runs its course from the start item to the end item
/// against the clock. The room decides when a countdown begins, when the clock starts, when a checkpoint is
/// reached and when the run is over; the scene freezes and frees the own robot, shows the countdown and the
/// running clock, lights the checkpoints and shows the results. Its round messages concern the own player alone.
class ParkourScene : public GameScene {
public:
    static constexpr const char* SCENE_NAME = "ParkourScene";
    static constexpr int32_t GAME_MODE = 4;
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatParkour";
    static constexpr int32_t STATE_LIMBO = -1;
    static constexpr int32_t STATE_COUNTDOWN = 3;
    static constexpr int32_t STATE_RUN = 0;
    static constexpr int32_t STATE_END = 1;
    static constexpr int32_t PLAYER_STATE_SPAWNED = 5;
    static constexpr const char* HEALTH_STAT = "Health";
    static constexpr int32_t DESKTOP_CONTROLS = 1;

    explicit ParkourScene(Value params);
    void OnConstructed() override;

    /// The running scene as a parkour scene (the training's included), or null.
    static Ref<ParkourScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    /// Every checkpoint goes dark, the own checkpoint data is cleared and the round is over for the rest of the game.
    void CleanCheckpointData();
    /// Enters a round state that the room or the scene itself announced; one announced before the states exist is
    /// kept and entered as soon as they do.
    void ChangeRoundState(int32_t state);
    /// The state announced before the states existed, if any.
    const std::optional<int32_t>& pendingRoundState() const { return mPendingRoundState; }
    bool statesRegistered() const { return mStatesRegistered; }

    /// What every sender of "sgr" does first: the own robot's session effects of the run come off. Nothing when
    /// the running scene has no parkour handler.
    static void OnRunRestarting();
    /// Sends "sgr" on the active game connection: true respawns at the last checkpoint, false restarts the course.
    static void SendStartRound(bool fromCheckpoint);

    /// The resources that every parkour scene loads first.
    static std::vector<std::string> PreloadList();

    /// The own player's participant record on the roster, or null before the roster has it.
    Ref<GameModeUserData> ownParticipant() const;
    /// The behaviour of the course's start item, or null in a world without one.
    Ref<Behavior> startItemBehavior() const;

    Ref<ParkourSceneHUD> pHud;
    Ref<ParkourCommandHandler> parkourCommandHandler() const;

protected:
    void InitCommandHandlers() override;
    void OnPreInitialization() override;
    void InitScene3D() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnReconnectedSuccess() override;
    void OnDisposeUI() override;
    bool CanReconnect() const override { return true; }

    // Hooks that the training replaces.
    virtual void InitializeQueue();
    virtual Ref<ParkourSceneHUD> CreateHud();
    virtual void RegisterGameStates();
    /// The post-round popup that the end state opens.
    virtual ClassOf<BasePopup> postRoundPopupClass() const;
    /// Builds the own participant record and the own robot from the selected robot.
    void CreateUserRobot();
    /// The world of the session's selected level, built and hung under the 3D view.
    void BuildWorld();
    /// The room's pushes about the own player, which come from the entry on, find its record on the roster: the
    /// roster has it before the room is entered.
    void addOwnRobotToRoster();
    /// The scheme of the platform, bound to the own robot before the roster gives the robot its behaviours.
    void createInputScheme();

private:
    void onEnterFailed(const Ref<ServerError>& error);
    void startListening();

    std::optional<int32_t> mPendingRoundState;
    bool mStatesRegistered = false;
};

}  // namespace tl
