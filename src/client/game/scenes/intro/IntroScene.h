#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

class IntroSceneHUD;
class ProcessResourcesBundleLoading;
class RobotAvatar;

/// The first-session introduction: the player's robot in a world of its own, where the guide Vuz waits at each
/// event item and a cut-scene plays as the robot reaches it, until a portal, or the skip button, leads to the lobby.
/// It runs on the client alone.
class IntroScene final : public GameScene {
public:
    static constexpr const char* SCENE_NAME = "IntroScene";
    /// The event item on which the player's robot starts.
    static constexpr const char* WELCOME_TRIGGER_ID = "intro_event_welcome";
    static constexpr const char* VOXELS_LOADING_MESSAGE = "KT_LOADING_STEP_PROCESSING_VOXELS";

    explicit IntroScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<IntroScene> current();

    std::string sceneName() const override { return SCENE_NAME; }

    /// The guide character who leads the player through the introduction; null while it is not there.
    Ref<RobotAvatar> pAnchorCharacter;
    Ref<IntroSceneHUD> pHud;

protected:
    void OnPreInitialization() override;
    void InitScene3D() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose3D() override;
    void OnDisposeUI() override;

private:
    void buildWorld();
    void createOwnRobot();
    void createAnchorCharacter();
    /// The avatar step: the chassis models and shadows of the guide, the groups' robots and the own robot, loaded
    /// under the loading screen so that the intro starts with its robots complete.
    Ref<ProcessResourcesBundleLoading> prepareRobotModels() const;
};

}  // namespace tl
