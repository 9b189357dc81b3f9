/*
 * Runs the round from entry to exit. Entering clears projectiles, shows the HUD with a full clock
 * and re-arms a one-time latch. Updates add nothing to the base's until the scene's deathmatch
 * state is in play; then they queue the two opening messages once and recompute the clock on each
 * frame. Leaving clears projectiles again. The scene is held weakly and the HUD is reached through
 * it, so both are looked up at each use.
 */
#include "client/game/scenes/battle/states/BattleSceneInBattleState.h"

#include "base/Log.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/ui/BattleHUD.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"
#include "client/game/scenes/game/states/GameSceneMessage.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl {

BattleSceneInBattleState::BattleSceneInBattleState(const Ref<BattleScene>& scene)
    : GameSceneInState(scene), mBattleScene(scene) {}

double BattleSceneInBattleState::FullRoundTime() {
    return CatalogsModel::pGameParameters->pDeathmatchRoundTime * MS_PER_MINUTE;
}

// With 60000 ms reported at frame time 5000, a frame at 7000 gives 60000 - 2000 = 58000. Both
// times must come from the same clock. The result is not clamped and turns negative once the
// reported time has run out.
double BattleSceneInBattleState::TimeLeftAt(double reportedTimeLeft, double reportedAt, double now) {
    return reportedTimeLeft - (now - reportedAt);
}

Ref<SoundConfig> BattleSceneInBattleState::startSound() const {
    return SoundConfig::BATTLE_STARTED_FANFARE();
}

Ref<BattleHUD> BattleSceneInBattleState::battleHud() const {
    const Ref<BattleScene> scene = mBattleScene.lock();
    return scene ? scene->battleHud() : nullptr;
}

void BattleSceneInBattleState::cleanProjectiles(BattleScene& scene) {
    if (scene.pBulletManager) {
        scene.pBulletManager->Clean();
    }
}

void BattleSceneInBattleState::OnEnter() {
    GameSceneInState::OnEnter();
    const Ref<BattleScene> scene = mBattleScene.lock();
    if (!scene) {
        return;
    }
    // Each entry must queue the opening messages anew, so the latch is dropped here and set by the
    // first in-play update.
    mHasEnteredPlay = false;
    cleanProjectiles(*scene);
    if (const Ref<BattleHUD> hud = battleHud()) {
        if (hud->pTimerDisplayer) {
            hud->pTimerDisplayer->setRemainingMilliseconds(FullRoundTime());
        }
        hud->Show();
        if (hud->pReticule) {
            hud->pReticule->setVisible(true);
        }
    }
    scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    scene->sceneContext()->ShowUI();
}

void BattleSceneInBattleState::OnUpdate(double time, double deltaTime) {
    GameSceneInState::OnUpdate(time, deltaTime);
    const Ref<BattleScene> scene = mBattleScene.lock();
    if (!scene || scene->pDeathmatchState != SUBSTATE_IN_PLAY) {
        return;
    }
    if (!mHasEnteredPlay) {
        mHasEnteredPlay = true;
        LogInfo("battle: the round is in play with {:.0f} ms left", scene->pDeathmatchTime);
        QueueMessage(OBJECTIVES_DELAY, GameSceneMessage::TYPE_OBJECTIVES);
        QueueMessage(BEGUN_DELAY, GameSceneMessage::TYPE_BEGUN);
    }
    // Computed from the last report instead of being lowered by deltaTime, so frame errors do not
    // add up and a newer report takes effect at once.
    scene->pElapsedTimeInBattle = TimeLeftAt(scene->pDeathmatchTime, scene->pDeathmatchUpdatedTime, time);
    if (const Ref<BattleHUD> hud = battleHud(); hud && hud->pTimerDisplayer) {
        hud->pTimerDisplayer->setRemainingMilliseconds(scene->pElapsedTimeInBattle);
    }
}

void BattleSceneInBattleState::OnExit() {
    GameSceneInState::OnExit();
    if (const Ref<BattleScene> scene = mBattleScene.lock()) {
        cleanProjectiles(*scene);
    }
}

}  // namespace tl
