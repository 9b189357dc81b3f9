#pragma once

#include <cstdint>
#include <vector>

#include "client/managers/scene/SceneState.h"

namespace tl {

class GameScene;
class GameSceneHUD;
class GameSceneMessage;

/// The base of the round states of a play scene: it keeps the time the state was entered and a queue of timed
/// centre messages, which it shows on a message clock that starts at the state's first update in the scene and is
/// never restarted, so that in later rounds a queued message shows at the first update after it was queued.
class GameSceneBaseState : public SceneState {
public:
    static constexpr double NO_CLOCK = -1;

    explicit GameSceneBaseState(const Ref<GameScene>& scene);

    void Enter() final;
    void Exit() final;
    void Update(double time, double deltaTime) final;
    void LateUpdate(double time, double deltaTime) final;
    void Dispose() final;

    const std::vector<Ref<GameSceneMessage>>& messages() const { return mMessages; }
    double stateChangeTime() const { return mStateChangeTime; }

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnLateUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}

    void QueueMessage(double delay, int32_t type);
    Ref<GameScene> scene() const { return mScene.lock(); }
    /// The scene's HUD, when it has one.
    Ref<GameSceneHUD> hud() const;

    double mStateChangeTime = 0;

private:
    void displayMessage(int32_t type);
    /// The first line always; the winner line in the scenes that rank their rounds, when the ranking has one.
    void displayWinner(GameSceneHUD& hud, bool withWinner, bool mining);

    Weak<GameScene> mScene;
    std::vector<Ref<GameSceneMessage>> mMessages;
    double mMessageClockStart = NO_CLOCK;
};

}  // namespace tl
