#pragma once

#include <cstdint>

#include "base/ClassOf.h"
#include "base/Value.h"
#include "client/game/scenes/game/states/GameSceneBaseState.h"

namespace tl {

class BasePopup;

/// After the round: the scoreboard, frozen, for the game parameter's scoreboard time, then the mode's post-round
/// popup with the rewards. Leaving it ends the round for everything that keeps per-round state.
class GameScenePostRoundState : public GameSceneBaseState {
public:
    static constexpr int32_t INNER_STATE_SHOWING_SCOREBOARD = 0;
    static constexpr int32_t INNER_STATE_SHOWING_POST_BATTLE = 1;
    static constexpr int32_t NO_INNER_STATE = -1;

    explicit GameScenePostRoundState(const Ref<GameScene>& scene);

    int32_t innerState() const { return mInnerState; }
    double scoreboardDuration() const { return mScoreboardDuration; }

protected:
    void OnEnter() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    /// The scoreboard popup; none shows no scoreboard.
    virtual ClassOf<BasePopup> rankingPopupClass() const { return {}; }
    virtual ClassOf<BasePopup> postRoundPopupClass() const { return {}; }
    /// The mode adds what its post-round popup needs.
    virtual void FillPostRoundParams(Value& /*params*/) {}

private:
    void switchInnerState(int32_t state);
    void showScoreboard();
    void showPostRound();

    int32_t mInnerState = NO_INNER_STATE;
    double mScoreboardDuration;
};

}  // namespace tl
