#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

struct Vec3;

/// Where a player who is not logged in arrives: the login arena in 3D, the robot on show and the login states,
/// which fly the camera between their views. Arriving here ends whatever session existed before.
class GameLoginScene final : public GameScene {
public:
    static constexpr int32_t STATE_PRESENTATION = 0;
    static constexpr int32_t STATE_LOGIN = 1;
    static constexpr int32_t STATE_LOGIN_WITH_USERS = 2;
    static constexpr int32_t STATE_NEW_ACCOUNT = 3;
    static constexpr int32_t STATE_CONFIRM_ROBOT = 4;
    static constexpr int32_t STATE_NEW_USER_INTRO = 5;
    /// The length of a camera flight between two state views.
    static constexpr double CAMERA_FLIGHT_TIME = 1000;

    explicit GameLoginScene(Value params);

    /// The running scene as this class, or null.
    static Ref<GameLoginScene> current();

    std::string sceneName() const override { return "GameLoginScene"; }

    void ToPresentation();
    void ToLogin();
    void ToNewAccount();
    void ToConfirmRobot();
    void ToNewUserIntro();

    /// Flies the camera to a view; during the first set-up the camera is placed at once and silently.
    void MoveCameraTo(const Vec3& position, const Vec3& lookAt, bool playSound = true);
    /// Removes a running camera flight.
    void StopCameraMovement();

    /// True while the first state is entered during preparation: moves jump to their end without sound.
    bool pFirstSetup = true;
    /// A new player's first robot waits for confirmation; reconnection runs meanwhile.
    bool pAwaitingConfirmation = false;

protected:
    void OnPreInitialization() override;
    void OnInitialized() override;

private:
    void createArena();
    void buildStates();
    void enterFirstState();
    void prepareGeometry();
    /// The id of the state that `ToLogin` opens.
    int32_t loginStateId() const;
    bool hasRememberedLogin() const;
    void endPreviousSession();
};

}  // namespace tl
