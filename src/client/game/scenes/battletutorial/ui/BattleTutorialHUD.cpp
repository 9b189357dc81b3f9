#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"

#include <utility>

#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void BattleTutorialHUD::OnComponentsCreated() {
    BattleHUDBase::OnComponentsCreated();
    mBlackBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
}

void BattleTutorialHUD::ShowBlackBars(double duration) {
    if (mBlackBars) {
        mBlackBars->Show(duration);
    }
    setLeaveButtonsVisible(false);
}

void BattleTutorialHUD::HideBlackBars(double duration) {
    if (mBlackBars) {
        mBlackBars->Hide(duration);
    }
    setLeaveButtonsVisible(true);
}

void BattleTutorialHUD::setLeaveButtonsVisible(bool visible) {
    for (const Ref<BaseButton>& button : {pLobbyButton, pOptionsButton}) {
        if (button) {
            button->setVisible(visible);
        }
    }
}

void BattleTutorialHUD::OnDispose() {
    if (Ref<CinematicBlackBarsDisplayer> bars = std::move(mBlackBars)) {
        bars->Dispose();
    }
    BattleHUDBase::OnDispose();
}

}  // namespace tl
