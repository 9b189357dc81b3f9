#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class CameraController;
class InputScheme;
class LobbyRobotBaseNPCBehavior;
class LobbyScene;
class ProcessQueue;
class RobotAvatar;

/// The first lobby visit of a player's first session: the lobby title fades in and out under cinematic bars, the
/// player's robot is teleported in and the guide greets the player by name. The player cannot move or touch the
/// interface meanwhile; the completion callback runs at the end.
class LobbyIntroFlow final : public virtual Object {
public:
    /// The guide character's world item, by catalogue unique id.
    static constexpr int32_t GUIDE_UNIQUE_ID = 39;
    static constexpr int32_t HIDDEN_BY_INTRO = 2;
    static constexpr double TITLE_FADE_IN_MS = 2000;
    static constexpr double TITLE_FADE_IN_DELAY_MS = 2000;
    static constexpr double CAMERA_FLIGHT_MS = 6000;
    static constexpr double TITLE_FADE_OUT_MS = 750;
    static constexpr double CAMERA_RETURN_MS = 2000;
    static constexpr double GREETING_HOLD_MS = 500;
    static constexpr double BETWEEN_GREETINGS_MS = 2000;
    static constexpr double BARS_FADE_MS = 750;
    static constexpr double SHOW_HUD_MS = 1000;

    LobbyIntroFlow();

    void Execute(const Callback<void()>& callback);
    bool isRunning() const { return mRunning; }
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    void Dispose();

    /// The first greeting, with the player's name escaped for markup.
    static std::string FirstGreeting(const std::string& userName);

private:
    void takeControlsAway();
    void buildSteps();
    void say(const std::string& text);
    void showOwnRobot(bool visible);
    void onEnded();

    Weak<LobbyScene> mScene;
    Ref<InputScheme> mInputScheme;
    Ref<CameraController> mCamera;
    Ref<RobotAvatar> mRobot;
    Ref<LobbyRobotBaseNPCBehavior> mGuide;
    Callback<void()> mCallback;
    bool mRunning = false;
    Ref<ProcessQueue> mQueue;
};

}  // namespace tl
