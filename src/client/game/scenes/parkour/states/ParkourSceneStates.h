#pragma once

#include "base/ClassOf.h"
#include "client/game/scenes/game/states/GameScenePostRoundState.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class BasePopup;
class ParkourScene;

/// Before the room's first countdown, and after the scene is set up: the clock reads 0 and the player waits.
class ParkourSceneLimboState final : public SceneState {
public:
    explicit ParkourSceneLimboState(const Ref<ParkourScene>& scene) : mScene(scene) {}
    void Enter() override;

private:
    Weak<ParkourScene> mScene;
};

/// The room's countdown: the own robot is frozen on its place and the player can only look around while the
/// banner says "Ready..." and "Set...". The clock shows where the run will go on from: the checkpoint's time, or 0.
class ParkourSceneCountDownState final : public SceneState {
public:
    static constexpr int32_t FREEZE_REASON = 2;

    explicit ParkourSceneCountDownState(const Ref<ParkourScene>& scene) : mScene(scene) {}
    void Enter() override;
    void Exit() override;

private:
    Weak<ParkourScene> mScene;
};

/// The run: the robot is free and the clock counts up from the checkpoint's time. The clock is the player's view
/// alone; the time that counts is the room's, which comes with the finish.
class ParkourSceneInParkourState final : public SceneState {
public:
    explicit ParkourSceneInParkourState(const Ref<ParkourScene>& scene) : mScene(scene) {}
    void Enter() override;
    void Update(double time, double deltaTime) final;

    /// The run's clock in ms.
    double currentTime() const { return mCurrentTime; }

private:
    Weak<ParkourScene> mScene;
    double mCurrentTime = 0;
};

/// The run is over: the mode's post-round popup with the times, the finish sound and the post-game music, and the
/// player's controls rest until the next countdown.
class ParkourSceneEndParkourState final : public GameScenePostRoundState {
public:
    ParkourSceneEndParkourState(const Ref<ParkourScene>& scene, ClassOf<BasePopup> postRoundPopup);

protected:
    void OnEnter() override;
    ClassOf<BasePopup> postRoundPopupClass() const override { return mPostRoundPopup; }

private:
    Weak<ParkourScene> mParkourScene;
    ClassOf<BasePopup> mPostRoundPopup;
};

}  // namespace tl
