#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"
#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;
class GameAction;
class IntroTriggeredEventFlow;
class IntroCameraLookAtHolder;
class IProcess;
class Pivot3D;
class RobotAvatar;
class TutorialDisplayer;

/// Allows or forbids skipping the running cut-scene, and goes on at once.
class IntroProcessEnableCutsceneSkip final : public BaseEnqueableProcess {
public:
    IntroProcessEnableCutsceneSkip(const Ref<IntroTriggeredEventFlow>& flow, bool value);

protected:
    void onExecute() override;

private:
    Weak<IntroTriggeredEventFlow> mFlow;
    bool mValue;
};

/// Turns the camera in place, over a time, to look at a node raised by a height, where the node stands when the
/// step starts.
class IntroProcessCameraLookAtPivot final : public BaseEnqueableProcess {
public:
    IntroProcessCameraLookAtPivot(const Ref<Pivot3D>& node, double height, double duration);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onTurned();

    Ref<Pivot3D> mNode;
    double mHeight;
    double mDuration;
    Vec3 mPoint;
    Ref<IProcess> mTurn;
};

/// Keeps the camera looking at a node raised by a height, blended by a weight (1: fully), as the node moves, for a
/// time; then goes on.
class IntroProcessCameraTrackPivot final : public BaseEnqueableProcess {
public:
    IntroProcessCameraTrackPivot(const Ref<Pivot3D>& node, double height, double weight, double duration);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    Ref<Pivot3D> mNode;
    double mHeight;
    double mWeight;
    double mDuration;
    double mElapsed = 0;
    bool mTracking = false;
};

/// Starts every intro robot group of the running world, and goes on at once.
class IntroProcessStartBehaviors final : public BaseEnqueableProcess {
protected:
    void onExecute() override;
};

/// On a Chromebook, shows the arrow-keys hint for five seconds; goes on at once everywhere.
class IntroProcessChromebookControls final : public BaseEnqueableProcess {
public:
    static constexpr double HINT_MS = 5000;
    static constexpr const char* HINT_TEXT = "KT_INTRO_CHROMEBOOK_CONTROLS";

protected:
    void onExecute() override;
};

/// Teleports the robots of every intro robot group out of the world and stops their scenes, and goes on at once.
class IntroProcessRemoveNPCs final : public BaseEnqueableProcess {
protected:
    void onExecute() override;
};

/// Marks as completed every guided-tutorial step that an action completes, and goes on at once.
class IntroProcessCompleteQuestByAction final : public BaseEnqueableProcess {
public:
    explicit IntroProcessCompleteQuestByAction(const Ref<GameAction>& action);

protected:
    void onExecute() override;

private:
    Ref<GameAction> mAction;
};

/// Shows the jump hint (the space key, or a tap on the on-screen jump button) until the player jumps or a time
/// runs out.
class IntroProcessJumpHint final : public BaseEnqueableProcess {
public:
    static constexpr double HINT_MS = 6000;
    static constexpr const char* HINT_TEXT = "KT_INTRO_JUMP_HINT";
    static constexpr const char* SENDER = "Vuz ZeVid";

    IntroProcessJumpHint();

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onJump(const Ref<GameAction>& action, const Value& params);
    void end();

    Ref<TutorialDisplayer> mDisplayer;
    double mRemaining = HINT_MS;
    bool mShowing = false;
};

/// The guide's double hop: two quick rises, each with a burst of flame under it, and the fall back down.
class IntroProcessDoubleHop final : public BaseEnqueableProcess {
public:
    static constexpr double RISE = 48;
    static constexpr double RISE_MS = 350;
    static constexpr double FALL_MS = 450;
    static constexpr int32_t HOPS = 2;
    static constexpr const char* FLAME = "flame_effect";

    explicit IntroProcessDoubleHop(const Ref<RobotAvatar>& robot);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void startHop();

    Ref<RobotAvatar> mRobot;
    double mStartY = 0;
    double mElapsed = 0;
    int32_t mHop = 0;
    bool mHopping = false;
};

}  // namespace tl
