#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class CameraController;
class InputScheme;
class LobbyRobotBaseNPCBehavior;
class LobbyScene;
class ProcessQueue;
class RobotAvatar;

/// The first lobby visit of a player's first session: under cinematic bars the camera flies over the plaza from
/// high above the guide while the lobby title fades in and out, comes back to the player's robot, which is
/// teleported in, and the guide greets the player by name. The player cannot move or touch the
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
    /// Where the flight starts: this far from the guide, away from the player's robot, swung up and round.
    static constexpr double ORBIT_DISTANCE = 1250;
    static constexpr double ORBIT_YAW = 25;
    static constexpr double ORBIT_PITCH = 30;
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
    /// The guide and its turning towards the player, switched off while the camera flies.
    void setGuideActive(bool active);
    void onEnded();

    Weak<LobbyScene> mScene;
    Ref<InputScheme> mInputScheme;
    Ref<CameraController> mCamera;
    Ref<RobotAvatar> mRobot;
    Ref<LobbyRobotBaseNPCBehavior> mGuide;
    Callback<void()> mCallback;
    bool mRunning = false;
    Ref<ProcessQueue> mQueue;
    /// Read by the camera set-up when it runs.
    Vec3 mGuidePosition;
    Vec3 mOwnPosition;
};

}  // namespace tl
