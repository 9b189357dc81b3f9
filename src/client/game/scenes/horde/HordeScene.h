#pragma once

#include <cstdint>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/scenes/game/BattleBaseScene.h"

namespace tl {

class FakePowerupHandler;
class FakeProjectileHandlerHorde;
class HordeModeWaveHandler;
class NpcHandlerHorde;
class WorldItemBehavior;

/// The horde: the player's robot defends itself on a round arena against endless waves of computer-controlled
/// robots, whose strength rises with every cycle of twenty waves. Everything is simulated on the client.
class HordeScene final : public BattleBaseScene {
public:
    static constexpr const char* SCENE_NAME = "HordeScene";
    static constexpr const char* WORLD = "arena.battle_tutorial_02";
    static constexpr const char* VOXELS_LOADING_MESSAGE = "KT_LOADING_STEP_PROCESSING_VOXELS";
    static constexpr int32_t START_SPOT = 21;
    static constexpr int32_t GUIDE_SPOT = 804;
    static constexpr int32_t GUIDE_PARAM = 20;
    static constexpr int32_t GUIDE_NPC_TYPE = 0;
    static constexpr double PLAYER_HEALTH = 2000;
    static constexpr double HEALTH_BAR_SHIELD = 100;
    static constexpr int32_t STATE_STARTUP = 0;
    static constexpr int32_t STATE_PRE_WAVE = 1;
    static constexpr int32_t STATE_WAVE = 2;
    static constexpr int32_t STATE_POST_WAVE = 3;
    static constexpr int32_t STATE_TIMES_UP = 4;
    static constexpr int32_t STATE_GAME_OVER = 5;

    explicit HordeScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<HordeScene> current();

    std::string sceneName() const override { return SCENE_NAME; }

    /// A new attempt: enemies, guide and drops gone, wave 1, full health on the start spot, a new guide.
    void InitializeScene();
    void SetControlsType(int32_t type) override;
    void OnTutorialWeaponSelected();
    Ref<WorldItemBehavior> GetBehaviorById(int32_t id) const;
    /// Gives the player's robot its own weapon back, then leaves for the lobby.
    void QuitBattleNow() override;

    /// Fixed for the scene's life when it was made on the first of April.
    static inline bool pIsAprilFirst = false;

    Ref<RobotAvatar> pAnchorCharacter;
    Ref<FakeProjectileHandlerHorde> pFakeProjectiles;
    Ref<FakePowerupHandler> pFakePowerups;
    Ref<NpcHandlerHorde> pNpcHandler;
    Ref<HordeModeWaveHandler> pWaveHandler;
    int32_t pControlType = CROSSHAIR_CONTROLS;
    int32_t pCircleRadius = 500;
    Vec3 pCenterPos;

protected:
    void OnPreInitialization() override;
    void InitScene3D() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose3D() override;
    void OnDisposeUI() override;
    bool CanReconnect() const override { return true; }

private:
    static bool TodayIsAprilFirst();
    void buildWorld();
    void CreateUserRobot();
    void CreateAnchorCharacter();
    void placeOnStart();
};

}  // namespace tl
