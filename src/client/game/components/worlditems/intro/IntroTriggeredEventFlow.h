#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Arena;
class AnchorCharacterPositionWorldItemBehavior;
class CameraController;
class Gesture;
class GestureState;
class InputScheme;
class IntroScene;
class IntroTriggeredEventWorldItemBehavior;
class ITweenable;
class ProcessQueue;
class RobotAvatar;
class RobotAvatarDynamicCameraBehavior;

/// One cut-scene of the introduction, run by its event item: it freezes the player's controls, takes the camera,
/// plays its queue of script steps and gives everything back when done. Two taps on the HUD's blocker, the second
/// between one and three seconds after the first, skip the rest of it.
class IntroTriggeredEventFlow : public virtual Object {
public:
    /// A second tap counts from this long after the first.
    static constexpr double SKIP_SECOND_TAP_MS = 1000;
    static constexpr double HINT_FADE_MS = 500;
    static constexpr double HINT_HOLD_MS = 2000;
    /// The lock reason of a previous event item switched off after this flow.
    static constexpr int32_t PREVIOUS_EVENT_REASON = 2;
    static constexpr double SKIP_CAMERA_RETURN_MS = 750;
    static constexpr double SKIP_BARS_MS = 1000;
    static constexpr double LINE_HEIGHT = 8;

    IntroTriggeredEventFlow(const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
                            const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition);

    /// Starts the cut-scene; without a guide it reports done at once and does nothing else.
    void Execute(const Callback<void()>& callback);
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    /// Allows or forbids the two taps that skip the running cut-scene.
    void setCutsceneSkipEnable(bool value);
    bool cutsceneSkipEnable() const { return mSkipEnabled; }
    /// The blocker was tapped.
    void OnBlockerTap();
    void Dispose();

    /// A line of the guide's with the player's name in place of its "{0}".
    static std::string LineWithName(const std::string& key);

protected:
    /// The flow's own catch-up steps after a skip.
    virtual void OnSkip(const Ref<ProcessQueue>& /*queue*/) {}
    /// The flow's steps, registered in order.
    virtual void RegisterProcesses() {}
    virtual void OnDone() {}
    /// Per-frame work of the flow's own beside its queue's.
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}

    Weak<IntroTriggeredEventWorldItemBehavior> mTrigger;
    Ref<AnchorCharacterPositionWorldItemBehavior> mAnchorPosition;
    Ref<CameraController> mCameraController;
    Weak<Arena> mArena;
    Ref<InputScheme> mInputScheme;
    Ref<RobotAvatar> mMainUserRobot;
    Weak<IntroScene> mIntroScene;
    Ref<RobotAvatar> mAnchorCharacter;
    Ref<ProcessQueue> mProcessQueue;

private:
    void Done();
    void skip();
    void onTap(const Ref<Gesture>& gesture, const GestureState& from, const GestureState& to);
    void hideHint();
    void onHintFaded();
    void switchOffPrevious();
    std::string triggerName() const;

    Callback<void()> mCallback;
    bool mSkipEnabled = false;
    Ref<Gesture> mTap;
    double mFirstTapTime = -1;
    Ref<ITweenable> mHintTween;
    Ref<RobotAvatarDynamicCameraBehavior> mDynamicCamera;
    bool mDone = false;
};

}  // namespace tl
