#pragma once

#include <cstdint>

#include "base/Value.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class GameAction;
class HordeScene;
class HordeWaveData;
class ProcessQueue;

/// The base of the horde's states that play a script: the scene and one queue of steps, driven while it lives, and
/// the cut-scene switch.
class HordeSceneProcessQueueState : public SceneState {
public:
    static constexpr double CAMERA_RETURN = 750;

    explicit HordeSceneProcessQueueState(const Ref<HordeScene>& scene);

    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void Dispose() override;

protected:
    /// A new queue, the earlier one disposed.
    void NewQueue();
    /// Registers the steps that switch the cut-scene mode on or off.
    void Cinema(bool enabled, double cameraReturn = CAMERA_RETURN);

    Weak<HordeScene> mScene;
    Ref<ProcessQueue> mQueue;
};

/// State 0: a new attempt, the guide's introduction the first time, and the weapon choice.
class HordeSceneStartupState final : public HordeSceneProcessQueueState {
public:
    using HordeSceneProcessQueueState::HordeSceneProcessQueueState;
    void Enter() override;

    bool playedIntro() const { return mPlayedIntro; }

private:
    void addIntroduction();
    void onDone();

    bool mPlayedIntro = false;
};

/// State 1: the coming wave announced, with the guide's advice.
class HordeScenePreWaveState final : public HordeSceneProcessQueueState {
public:
    using HordeSceneProcessQueueState::HordeSceneProcessQueueState;
    void Enter() override;

private:
    void fillHud();
    void showTitleCard();
};

/// The base of the horde's states 2 to 5.
class HordeSceneBaseState : public SceneState {
public:
    explicit HordeSceneBaseState(const Ref<HordeScene>& scene) : mScene(scene) {}

protected:
    Weak<HordeScene> mScene;
};

/// State 2: the wave's enemies appear on the circle one after another, and the wave ends when all are blasted or
/// its time runs out.
class HordeSceneWaveState final : public HordeSceneBaseState {
public:
    static constexpr double GOLDEN_STEP = 1.61803;
    static constexpr int32_t PLACEMENTS = 100;
    static constexpr double SPAWN_HEIGHT = 16;

    explicit HordeSceneWaveState(const Ref<HordeScene>& scene);
    void OnConstructed() override;

    void Enter() override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void Dispose() override;

    int32_t livingEnemies() const { return mLivingEnemies; }
    int32_t waveTimer() const { return mWaveTimer; }

private:
    void spawn(int32_t index);
    void onNpcDied(const Ref<GameAction>& action, const Value& params);

    Ref<HordeWaveData> mCurrentWaveInfo;
    int32_t mWaveTimer = 0;
    int32_t mSpawnTimer = 0;
    int32_t mSpawnIndex = 0;
    int32_t mEnemyCount = 0;
    int32_t mLivingEnemies = 0;
    int32_t mDelayCount = 0;
    int32_t mLastDelay = 0;
    double mCurrentSpawnRotation = 0;
    bool mActive = false;
    bool mListening = false;
};

/// State 3: the wave is cleared; after a pause the next is announced.
class HordeScenePostWaveState final : public HordeSceneBaseState {
public:
    static constexpr int32_t TWEEN_TIME = 5500;

    using HordeSceneBaseState::HordeSceneBaseState;
    void Enter() override;
    void Update(double time, double deltaTime) override;
    void Exit() override;

private:
    int32_t mTimer = 0;
};

/// The end of an attempt, states 4 and 5: every enemy stands still, the result shows, the robot and the camera rest.
class HordeSceneEndState : public HordeSceneBaseState {
public:
    using HordeSceneBaseState::HordeSceneBaseState;
    void Enter() override;
    void LateUpdate(double time, double deltaTime) override;

protected:
    virtual void OnEnter() {}

private:
    bool mDone = false;
};

/// State 4: the wave's time ran out.
class HordeSceneTimesUpState final : public HordeSceneEndState {
public:
    using HordeSceneEndState::HordeSceneEndState;
};

/// State 5: the player's robot was blasted.
class HordeSceneGameOverState final : public HordeSceneEndState {
public:
    using HordeSceneEndState::HordeSceneEndState;

protected:
    void OnEnter() override;
};

}  // namespace tl
