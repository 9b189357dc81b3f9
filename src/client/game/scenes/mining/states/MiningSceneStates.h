#pragma once

#include "client/game/scenes/game/states/GameSceneEndState.h"
#include "client/game/scenes/game/states/GameSceneInState.h"
#include "client/game/scenes/game/states/GameSceneLimboState.h"
#include "client/game/scenes/game/states/GameScenePostRoundState.h"

namespace tl {

class Behavior;
class MiningScene;

/// Between the mine's rounds: the camera turns two chunk layers under the surface in the middle of the mine, and
/// when limbo ends the room is asked for the next round's mine.
class MiningSceneLimboState final : public GameSceneLimboState {
public:
    explicit MiningSceneLimboState(const Ref<MiningScene>& scene);

protected:
    void OnExit() override;
    void GetLimboCameraPosition(Vec3& out) override;

private:
    Weak<MiningScene> mMiningScene;
};

/// The round runs: the own robot comes in on the surface with the round's dynamite, the interface and the surface's
/// music come back.
class MiningSceneInState final : public GameSceneInState {
public:
    explicit MiningSceneInState(const Ref<MiningScene>& scene);

protected:
    void OnEnter() override;
    Ref<SoundConfig> startSound() const override;

private:
    Weak<MiningScene> mMiningScene;
};

/// The round is over: the winner is shown while the HUD's read-outs rest and take no touches.
class MiningSceneEndState final : public GameSceneEndState {
public:
    explicit MiningSceneEndState(const Ref<MiningScene>& scene);

protected:
    void OnEnter() override;
    void OnExit() override;
    Ref<SoundConfig> endSound() const override;
    Ref<SoundConfig> postSound() const override;

private:
    /// The own pet's offer to go searching, which rests while the round is over; null without an own pet.
    Ref<Behavior> ownPetOffer() const;

    Weak<MiningScene> mMiningScene;
};

/// After the round: the players by score, then the post-round screen with the own place, score and rewards.
class MiningScenePostState final : public GameScenePostRoundState {
public:
    explicit MiningScenePostState(const Ref<MiningScene>& scene);

protected:
    void OnEnter() override;
    void OnExit() override;
    ClassOf<BasePopup> rankingPopupClass() const override;
    ClassOf<BasePopup> postRoundPopupClass() const override;
    void FillPostRoundParams(Value& params) override;

private:
    Weak<MiningScene> mMiningScene;
    double mEnteredAt = 0;
};

}  // namespace tl
