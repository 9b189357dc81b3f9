#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessDelay.h"

namespace tl {

class RobotAvatar;
class TweenTimeline;

/// Drives a robot in a straight line to a cell-exact point over a time, with its forward drive input on so that
/// its chassis moves and animates as driving. The tween system moves it, after the scene.
class IntroProcessMoveRobotTo final : public BaseEnqueableProcess {
public:
    static constexpr int32_t DEFAULT_DURATION = 1500;

    /// Fractional coordinates are cut towards zero.
    IntroProcessMoveRobotTo(const Ref<RobotAvatar>& robot, double x, double y, double z,
                            int32_t duration = DEFAULT_DURATION, bool setForwardSpeed = true);

    /// Stops a move still under way; the robot stays where it is.
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
    int32_t mDuration;
    bool mSetForwardSpeed;
    Ref<TweenTimeline> mTween;
};

/// Makes a robot say a text in its speech bubble, after an optional delay, and goes on 500 ms after the text shows.
class IntroProcessShowMessage final : public ProcessDelay {
public:
    static constexpr double AFTER_TEXT_MS = 500;
    static constexpr int32_t EXPRESSION_NONE = -1;
    static constexpr int32_t EXPRESSION_CHAT = 0;

    IntroProcessShowMessage(const Ref<RobotAvatar>& robot, std::string text, double delay = 0,
                            int32_t expression = EXPRESSION_CHAT);

protected:
    void OnExecute() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> mRobot;
    std::string mText;
    int32_t mExpression;
    double mCountdown = AFTER_TEXT_MS;
    bool mShown = false;
};

/// Shows or hides a robot, its shadow and its name tag, at once.
class IntroProcessRenderAvatar final : public BaseEnqueableProcess {
public:
    IntroProcessRenderAvatar(const Ref<RobotAvatar>& robot, bool visible);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
    bool mVisible;
};

/// Brings a robot to a point with a teleport effect: after a short wait the sparks rise where it arrives and it
/// stands there. It does not show a hidden robot; scripts do that with `IntroProcessRenderAvatar`.
class IntroProcessTeleportInRobot final : public BaseEnqueableProcess {
public:
    static constexpr double DEFAULT_DELAY = 300;
    static constexpr const char* EFFECT = "teleport_effect_01";

    /// `delay` is the wait in ms before the robot arrives.
    IntroProcessTeleportInRobot(const Ref<RobotAvatar>& robot, double x, double y, double z,
                                double delay = DEFAULT_DELAY);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void arrive();

    Ref<RobotAvatar> mRobot;
    double mX;
    double mY;
    double mZ;
    double mRemaining;
    bool mWaiting = false;
};

/// Takes a robot away with a teleport effect: it squeezes into a flash of sparks. With `hide` the step hides the
/// robot itself at the end; without, the caller hides it (and the robot keeps its shape for later).
class IntroProcessTeleportOutRobot final : public BaseEnqueableProcess {
public:
    static constexpr double DURATION = 350;
    /// The robot is squeezed to this share of its width and stretched by the inverse of its height.
    static constexpr double SQUEEZE = 0.2;

    IntroProcessTeleportOutRobot(const Ref<RobotAvatar>& robot, bool hide);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void end();

    Ref<RobotAvatar> mRobot;
    bool mHide;
    double mElapsed = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mScaleZ = 1;
    bool mRunning = false;
};

}  // namespace tl
