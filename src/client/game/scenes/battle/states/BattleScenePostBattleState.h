#pragma once

#include "client/game/scenes/game/states/GameScenePostRoundState.h"

namespace tl {

class BattleScene;

/// The deathmatch after its round: the battle's scoreboard, then its post-round popup, which counts down to the
/// next round from the moment this state began; the HUDs, the aim ring and every robot's aim are put away.
class BattleScenePostBattleState final : public GameScenePostRoundState {
public:
    explicit BattleScenePostBattleState(const Ref<BattleScene>& scene);

protected:
    void OnEnter() override;
    ClassOf<BasePopup> rankingPopupClass() const override;
    ClassOf<BasePopup> postRoundPopupClass() const override;
    void FillPostRoundParams(Value& params) override;

private:
    Weak<BattleScene> mBattleScene;
};

}  // namespace tl
