#pragma once

#include "client/game/scenes/game/states/GameSceneInState.h"

namespace tl {

class BattleHUD;
class BattleScene;

/// The deathmatch in play: the HUD, the aim ring and the controls come back with the full round time on the
/// clock; once the server reports the round running, the mode's and the begun messages show and the clock counts
/// down from the server's figure.
class BattleSceneInBattleState final : public GameSceneInState {
public:
    static constexpr double OBJECTIVES_DELAY = 1000;
    static constexpr double BEGUN_DELAY = 3000;
    static constexpr int32_t SUBSTATE_IN_PLAY = 2;
    static constexpr double MS_PER_MINUTE = 60 * 1000;

    explicit BattleSceneInBattleState(const Ref<BattleScene>& scene);

    /// The round's full time from the game parameters, in ms.
    static double FullRoundTime();
    /// The time left at `now`: the reported time left less the frame time since the report.
    static double TimeLeftAt(double reportedTimeLeft, double reportedAt, double now);

    bool hasEnteredPlay() const { return mHasEnteredPlay; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(double time, double deltaTime) override;
    Ref<SoundConfig> startSound() const override;

private:
    Ref<BattleHUD> battleHud() const;
    static void cleanProjectiles(BattleScene& scene);

    Weak<BattleScene> mBattleScene;
    bool mHasEnteredPlay = false;
};

}  // namespace tl
