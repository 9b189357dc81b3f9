#pragma once

#include "client/game/scenes/game/states/GameSceneBaseState.h"

namespace tl {

class SoundConfig;

/// The round in play: every robot active and reset, the play camera back on the own robot, the controls shown,
/// the music stopped and the mode's start sound played.
class GameSceneInState : public GameSceneBaseState {
public:
    using GameSceneBaseState::GameSceneBaseState;

protected:
    void OnEnter() override;
    void OnExit() override;
    /// Played on entry; none in the base.
    virtual Ref<SoundConfig> startSound() const { return nullptr; }
};

}  // namespace tl
