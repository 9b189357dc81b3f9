#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/scenes/game/BattleBaseScene.h"

namespace tl {

class Behavior;
class BattleTutorialBehavior;
class FakeProjectileHandlerBase;
class NpcHandlerTutorial;
class SoundConfig;
class WorldItemBehavior;

/// The battle training: an offline battle in a fixed training world, where the guide walks a new player through
/// driving, aiming and shooting at ducks, and at last at herself. Its walkthrough is the scene's flow; it always
/// leads back to the lobby.
class BattleTutorialScene final : public BattleBaseScene {
public:
    static constexpr const char* SCENE_NAME = "BattleTutorialScene";
    static constexpr const char* VOXELS_LOADING_MESSAGE = "KT_LOADING_STEP_PROCESSING_VOXELS";
    static constexpr const char* WORLD_PARAMETER = "current_battle_tutorial_file";
    static constexpr const char* ARENA_PREFIX = "arena.";
    /// World-item ids that the scene searches its world for.
    static constexpr int32_t START_SPOT = 21;
    static constexpr int32_t GUIDE_SPOT = 804;
    static constexpr int32_t GUIDE_WALK_NODE = 33;
    static constexpr int32_t TARGET_WALK_NODE = 34;
    static constexpr int32_t STATIC_TARGET_SPOT = 28;
    static constexpr int32_t MOVING_TARGET_SPOT = 29;
    static constexpr int32_t DUCK_SPOT = 30;
    static constexpr int32_t REENTRY_SPOT = 32;
    /// The guide registers as this world-item id with the handler of computer-controlled robots.
    static constexpr int32_t GUIDE_ITEM_ID = 20;
    static constexpr int32_t GUIDE_NPC_TYPE = 0;
    static constexpr double PLAYER_HEALTH = 1000;
    static constexpr int32_t STEP_SOUND_COUNT = 4;
    static constexpr const char* STEP_SOUND_PREFIX = "sound.battle_tutorial.giant_step_";

    explicit BattleTutorialScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<BattleTutorialScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return 0; }

    void SetControlsType(int32_t type) override;
    /// Applies the stored controls type again, so that the weapon the training mounted aims as it says.
    void OnTutorialWeaponSelected();
    /// The first world-item behaviour of the type id in the arena, or null.
    Ref<WorldItemBehavior> GetBehaviorById(int32_t id) const;

    /// The giant steps of Duckie, made once a run of the program.
    static std::vector<Ref<SoundConfig>> STEP_SOUNDS;

    Ref<RobotAvatar> pAnchorCharacter;
    Ref<FakeProjectileHandlerBase> pFakeProjectiles;
    Ref<NpcHandlerTutorial> pNpcHandler;
    int32_t pControlType = CROSSHAIR_CONTROLS;
    std::vector<Ref<Behavior>> pAnchorWalkNodes;
    std::vector<Ref<Behavior>> pNpcWalkNodes;
    std::vector<Ref<Behavior>> pStaticTargets;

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
    static std::string worldResourceId();
    void preprocessChunks();
    void CreateUserRobot();
    void CreateAnchorCharacter();
    void collectSpots();
    static void fillStepSounds();

    Ref<BattleTutorialBehavior> mBattleBehavior;
};

}  // namespace tl
