#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/BattleBaseScene.h"

namespace tl {

class BattleCommandHandler;
class BattleHUD;
class BattleRemoteRobotController;
class ProcessResourcesBundleLoading;
class ServerError;
class UserVehicleValueObject;

/// The online deathmatch: it prepares the world, the own robot and the battle interface, enters the room with
/// "ir" and then follows the server: the room state picks the round state, the deathmatch sub-state carries the
/// round's clock and the deathmatch events announce blasts and their scores.
class BattleScene final : public BattleBaseScene {
public:
    static constexpr const char* SCENE_NAME = "BattleScene";
    static constexpr int32_t GAME_MODE = 0;
    static constexpr double FIELD_OF_VIEW = 52;
    /// Where the camera waits over the arena before the round states take it.
    static constexpr double START_CAMERA_X = 60;
    static constexpr double START_CAMERA_Y = 60;
    static constexpr double START_CAMERA_Z = -100;
    static constexpr double START_LOOK_X = 60;
    static constexpr double START_LOOK_Z = 0;
    static constexpr int32_t STATE_LIMBO = -1;
    static constexpr int32_t STATE_IN_BATTLE = 0;
    static constexpr int32_t STATE_END = 1;
    static constexpr int32_t STATE_POST_BATTLE = 2;
    static constexpr const char* NEMESIS_PICTURE = "big_asset.nemesis_icon_02";
    static constexpr const char* LOADING_PARTICLE = "mesh_loading_effect";

    /// The camera settings that the battle changes and puts back when it ends.
    struct CameraConfig {
        double x = 0;
        double y = 0;
        double z = 0;
        double fieldOfView = 0;
        double farClip = 0;
        double nearClip = 0;
    };

    explicit BattleScene(Value params);
    void OnConstructed() override;

    /// The running scene as the battle, or null.
    static Ref<BattleScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }

    /// The resources that every battle loads first.
    static std::vector<std::string> PreloadList();

    /// The server's deathmatch sub-state and the time left (ms), stored with the frame clock's time now.
    void SetDeathmatchState(int32_t state, double timeleft);
    void StartServerListener();
    void StopServerListeners();
    void QuitBattleNow();
    /// The battle never enters its room again: it succeeds only while its connection still stands.
    void Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                   const Callback<void()>& fail) override;

    /// The round states by room state: -1 limbo, 0 in battle, 1 end, 2 post battle.
    void RegisterGameStates();
    bool gameStatesRegistered() const { return mStatesRegistered; }

    /// The step that builds the own robot from its record; false without one.
    bool OnPrepareUserVehicle();

    Ref<BattleHUD> battleHud() const;
    Ref<BattleRemoteRobotController> battleRoster() const;
    Ref<BattleCommandHandler> battleCommandHandler() const;
    const Ref<UserVehicleValueObject>& userVehicle() const { return mUserVO; }
    const std::optional<CameraConfig>& savedCamera() const { return mPrevConfig; }

    /// The deathmatch sub-state last reported; 2 while the round is in play.
    int32_t pDeathmatchState = 0;
    /// The time left (ms) as last reported, and the frame-clock time of that report; not a number until then.
    double pDeathmatchTime = std::numeric_limits<double>::quiet_NaN();
    double pDeathmatchUpdatedTime = std::numeric_limits<double>::quiet_NaN();
    /// Despite its name, the time left in the round (ms), worked out each frame by the in-battle state.
    double pElapsedTimeInBattle = 0;

protected:
    void OnPreInitialization() override;
    void InitCommandHandlers() override;
    void OnInitUI() override;
    void InitScene3D() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose3D() override;
    void OnDisposeUI() override;
    bool CanReconnect() const override { return false; }

private:
    /// The resources that the scene's first step loads.
    void OnPrepareResources();
    void OnVehicleLoaded(const Value& vehicle);
    void OnPrepareRobotAssets();
    void OnPrepareChunkData();
    void InitAvatarComplete();
    void OnEnterFailed(const Ref<ServerError>& error);
    void prepareBulletBatches();

    Ref<UserVehicleValueObject> mUserVO;
    std::optional<CameraConfig> mPrevConfig;
    int32_t mSelectedVehicleId = 0;
    Ref<ProcessResourcesBundleLoading> mRobotAssets;
    bool mStatesRegistered = false;
};

}  // namespace tl
