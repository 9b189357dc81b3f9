#pragma once

#include "client/game/scenes/game/states/GameSceneEndState.h"

namespace tl {

class BattleScene;

/// The deathmatch's end of round: its fanfare, the post-game music and the HUDs out of the camera's way.
class BattleSceneEndState final : public GameSceneEndState {
public:
    explicit BattleSceneEndState(const Ref<BattleScene>& scene);

protected:
    Ref<SoundConfig> endSound() const override;
    Ref<SoundConfig> postSound() const override;
    void OnPrepare() override;

private:
    Weak<BattleScene> mBattleScene;
};

}  // namespace tl
