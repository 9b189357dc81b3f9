#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlow.h"

namespace tl {

class IntroProcessJumpHint;
class SoundConfig;

/// The welcome: the camera finds the guide from afar, the player's robot beams in and is greeted by name, and the
/// camera flies to the portal at the end of the way before it hands over to the player; the ambience and the music
/// start.
class IntroTriggeredWelcomeEventFlow final : public IntroTriggeredEventFlow {
public:
    using IntroTriggeredEventFlow::IntroTriggeredEventFlow;

protected:
    void RegisterProcesses() override;
    void OnSkip(const Ref<ProcessQueue>& queue) override;
    void OnDispose() override;

private:
    Ref<SoundConfig> mMusic;
    Ref<SoundConfig> mAmbience;
    Vec3 mOwnPosition;
    Vec3 mAnchorPosition;
    Vec3 mAnchorHead;
    Vec3 mOwnHead;
    Vec3 mPortalLook;
    Vec3 mPortalSpot;
};

/// The jumps: the guide and the player face each other, the guide explains, the camera shows the next item, and a
/// hint teaches the jump. The double jump's guide shows its double hop.
class IntroTriggeredJumpEventFlow : public IntroTriggeredEventFlow {
public:
    static constexpr double BARS_MS = 750;
    static constexpr double TURN_MS = 500;
    static constexpr double CAMERA_TURN_MS = 1200;
    static constexpr double SECOND_LINE_MS = 1500;
    static constexpr double WAIT_MS = 2500;

protected:
    IntroTriggeredJumpEventFlow(const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
                                const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition,
                                const char* linePrefix, bool doubleHop);
    void RegisterProcesses() override;
    /// With the controls back, the hint teaches the jump.
    void OnDone() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<IntroProcessJumpHint> mJumpHint;
    const char* mLinePrefix;
    bool mDoubleHop;
    Vec3 mNextItem;
};

class IntroTriggeredSingleJumpEventFlow final : public IntroTriggeredJumpEventFlow {
public:
    IntroTriggeredSingleJumpEventFlow(const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
                                      const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition);
};

class IntroTriggeredDoubleJumpEventFlow final : public IntroTriggeredJumpEventFlow {
public:
    IntroTriggeredDoubleJumpEventFlow(const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
                                      const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition);
};

/// The end: the guide points the player to the portal, and the steps that moving, jumping and turning the camera
/// complete are marked done.
class IntroTriggeredEndEventFlow final : public IntroTriggeredEventFlow {
public:
    using IntroTriggeredEventFlow::IntroTriggeredEventFlow;

protected:
    void RegisterProcesses() override;
    void OnSkip(const Ref<ProcessQueue>& queue) override;

private:
    static void registerCatchUp(const Ref<ProcessQueue>& queue);
};

}  // namespace tl
