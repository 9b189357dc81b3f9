/*
 * Picks the two sounds of the round's end and, in the prepare step, hides the kill cam and the
 * battle HUD where they exist. The scene is held weakly, so it is locked before use and nothing is
 * hidden once it is gone.
 */
#include "client/game/scenes/battle/states/BattleSceneEndState.h"

#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/ui/KillCamHUD.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

BattleSceneEndState::BattleSceneEndState(const Ref<BattleScene>& scene)
    : GameSceneEndState(scene), mBattleScene(scene) {}

Ref<SoundConfig> BattleSceneEndState::endSound() const {
    return SoundConfig::BATTLE_ENDED_FANFARE();
}

Ref<SoundConfig> BattleSceneEndState::postSound() const {
    return SoundConfig::POST_GAME_MUSIC();
}

void BattleSceneEndState::OnPrepare() {
    const Ref<BattleScene> scene = mBattleScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pKillCamHud) {
        scene->pKillCamHud->Hide();
    }
    if (scene->pHud) {
        scene->pHud->Hide();
    }
}

}  // namespace tl
