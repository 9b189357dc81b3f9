#include "client/game/scenes/mining/ui/MiningTutorialSceneHUD.h"

#include <utility>

#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void MiningTutorialSceneHUD::OnComponentsCreated() {
    MiningSceneHUD::OnComponentsCreated();
    mBlackBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
    SetObjectiveText("");
}

void MiningTutorialSceneHUD::SetObjectiveText(const std::string& html) {
    if (const Ref<TextField> objective = GetComponentByName<TextField>("objective_textfield")) {
        objective->setHtmlText(html);
    }
}

void MiningTutorialSceneHUD::ShowBlackBars(double duration) {
    if (mBlackBars) {
        mBlackBars->Show(duration);
    }
}

void MiningTutorialSceneHUD::HideBlackBars(double duration) {
    if (mBlackBars) {
        mBlackBars->Hide(duration);
    }
}

void MiningTutorialSceneHUD::OnLobbyButton() {
    AskToLeaveForLobby(LEAVE_TEXT, LEAVE_TITLE);
}

void MiningTutorialSceneHUD::OnDispose() {
    if (Ref<CinematicBlackBarsDisplayer> bars = std::move(mBlackBars)) {
        bars->Dispose();
    }
    MiningSceneHUD::OnDispose();
}

}  // namespace tl
