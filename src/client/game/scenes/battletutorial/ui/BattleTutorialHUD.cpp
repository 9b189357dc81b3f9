/*
 * Builds the training HUD's parts, passes each frame on to the aim ring and gives the parts up
 * again on disposal. The ring exists only if the scene already has its remote robot controller at
 * construction, while the bars and the objective line come once the components exist, so their
 * users check for null first.
 */
#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"

#include <utility>

#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BattleTutorialHUD::BattleTutorialHUD(const Ref<BattleBaseScene>& scene) : BattleHUDBase(scene) {
    if (scene && scene->pRemoteRobotController) {
        pReticule = New<BattleReticule>(scene->pRemoteRobotController);
    }
}

void BattleTutorialHUD::OnComponentsCreated() {
    BattleHUDBase::OnComponentsCreated();
    mBlackBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
    pObjectiveText = GetComponentByName<TextField>(OBJECTIVE_TEXT);
    if (pObjectiveText) {
        pObjectiveText->setVisible(false);
        // The registration is with a manager shared beyond this HUD, so OnDispose has to withdraw
        // it.
        TooltipManager::GetInstance()->KeepReadingClearOf(pObjectiveText);
    }
}

void BattleTutorialHUD::ShowBlackBars(double duration) {
    setLeaveButtonsVisible(false);
    if (mBlackBars) {
        mBlackBars->Show(duration);
    }
}

void BattleTutorialHUD::HideBlackBars(double duration) {
    setLeaveButtonsVisible(true);
    if (mBlackBars) {
        mBlackBars->Hide(duration);
    }
}

void BattleTutorialHUD::setLeaveButtonsVisible(bool visible) {
    // Either button may be null, so each is checked by itself.
    for (const Ref<BaseButton>& button : {pLobbyButton, pOptionsButton}) {
        if (button) {
            button->setVisible(visible);
        }
    }
}

void BattleTutorialHUD::OnUpdate(double time, double deltaTime) {
    BattleHUDBase::OnUpdate(time, deltaTime);
    if (pReticule) {
        pReticule->Update(time, deltaTime);
    }
}

void BattleTutorialHUD::OnDispose() {
    // Taking the reference out of the member first means that an update or a second disposal finds
    // nothing left to work on.
    if (Ref<CinematicBlackBarsDisplayer> bars = std::move(mBlackBars)) {
        bars->Dispose();
    }
    if (Ref<BattleReticule> reticule = std::move(pReticule)) {
        reticule->Dispose();
    }
    if (Ref<TextField> objective = std::move(pObjectiveText)) {
        TooltipManager::GetInstance()->StopKeepingReadingClearOf(objective);
    }
    BattleHUDBase::OnDispose();
}

}  // namespace tl
