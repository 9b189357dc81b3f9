#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

class ServerError;

/// Logs the player in again with the remembered login, behind the loading screen and without a screen of its own:
/// a short wait, then the login chain. Success moves on to the first-robot creation, the introduction or the lobby;
/// a failure, to the login scene.
class AutoLoginScene final : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "AutoLoginScene";
    /// The wait before the chain starts, in milliseconds of frame time.
    static constexpr double START_DELAY_MS = 250;

    explicit AutoLoginScene(Value params);

    /// The running scene as this class, or null.
    static Ref<AutoLoginScene> current();

    std::string sceneName() const override { return SCENE_NAME; }

    /// The scene that follows a successful login: the first-robot creation for a player without a robot, else the
    /// introduction in a first session and the lobby otherwise.
    static int32_t NextSceneAfterLogin();

protected:
    void OnPreInitialization() override;
    void OnInitialized() override;

private:
    void endPreviousSession();
    void onLoginFailed(const Ref<ServerError>& error);
};

}  // namespace tl
