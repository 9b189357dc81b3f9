/*
 * Names the scoreboard and post-round popup classes for the base state, hands the popup its
 * starting time, and on entry puts away what the battle left active: weapon targets, HUD, reticule
 * and kill cam. The roster, HUD, reticule and kill cam are checked separately, since one may be
 * absent while the others still need handling.
 */
#include "client/game/scenes/battle/states/BattleScenePostBattleState.h"

#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/popups/BattlePostRoundPopup.h"
#include "client/game/scenes/battle/popups/BattleRankingPopup.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/KillCamHUD.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

BattleScenePostBattleState::BattleScenePostBattleState(const Ref<BattleScene>& scene)
    : GameScenePostRoundState(scene), mBattleScene(scene) {}

ClassOf<BasePopup> BattleScenePostBattleState::rankingPopupClass() const {
    return ClassOf<BasePopup>::Of<BattleRankingPopup>();
}

ClassOf<BasePopup> BattleScenePostBattleState::postRoundPopupClass() const {
    return ClassOf<BasePopup>::Of<BattlePostRoundPopup>();
}

void BattleScenePostBattleState::OnEnter() {
    GameScenePostRoundState::OnEnter();
    const Ref<BattleScene> scene = mBattleScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<BaseRemoteRobotController>& roster = scene->pRemoteRobotController) {
        // The loop walks a copy of the avatar list, so a change to the roster's own list while
        // targets are being cleared cannot invalidate the iteration.
        for (const Ref<RobotAvatar>& robot : std::vector<Ref<RobotAvatar>>(roster->pAvatarList)) {
            for (const Ref<Behavior>& weapon : robot->GetBehaviorList<WeaponBehavior>(true)) {
                As<WeaponBehavior>(weapon)->CleanTarget();
            }
        }
    }
    if (scene->pHud) {
        scene->pHud->Hide();
        if (scene->pHud->pReticule) {
            scene->pHud->pReticule->setVisible(false);
        }
    }
    if (scene->pKillCamHud) {
        scene->pKillCamHud->Hide();
    }
}

void BattleScenePostBattleState::FillPostRoundParams(Value& params) {
    // Stored under the popup's own key constant, which keeps the parameter's name in one place for
    // both sides.
    params.set(BattlePostRoundPopup::STATE_CHANGE_TIME, Value(mStateChangeTime));
}

}  // namespace tl
