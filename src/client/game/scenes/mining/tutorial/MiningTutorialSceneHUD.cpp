/*
 * Adds to the mining HUD what the walkthrough controls: the objective line, the cinematic bars,
 * the bit helper's notices and a lock on the social button. Named parts are looked up at each use,
 * and one that the layout lacks is passed over. The lock is a remembered flag, which
 * SetVisibleByName sets and RestoreSocialHudButton applies.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"

#include <utility>

#include "base/Log.h"

#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void MiningTutorialSceneHUD::OnComponentsCreated() {
    MiningSceneHUD::OnComponentsCreated();
    mBlackBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
    SetObjectiveText("");
    // Applies the lock from the start, so the button does not depend on how the layout shows it.
    RestoreSocialHudButton();
}

void MiningTutorialSceneHUD::SetVisibleByName(const std::string& name, bool visible, bool /*animate*/) {
    if (name == SOCIAL_HUD_NAME) {
        // The flag is stored even if the button is not found, so a later restore still applies the
        // choice.
        mSocialItemsUnlocked = visible;
    }
    if (const Ref<DisplayObject> part = GetComponentByName<DisplayObject>(name)) {
        part->setVisible(visible);
    }
}

void MiningTutorialSceneHUD::RestoreSocialHudButton() {
    if (const Ref<DisplayObject> bag = GetComponentByName<DisplayObject>(SOCIAL_HUD_NAME)) {
        bag->setVisible(mSocialItemsUnlocked);
    }
}

void MiningTutorialSceneHUD::SetObjectiveText(const std::string& html) {
    mObjective = html;
    // Empty text clears the line without a log entry.
    if (!html.empty()) {
        LogInfo("mining training: the objective is now \"{}\"", html);
    }
    if (const Ref<TextField> objective = GetComponentByName<TextField>("objective_textfield")) {
        objective->setHtmlText(html);
    }
}

void MiningTutorialSceneHUD::ShowHelperAsFull() {
    if (pBitHelperDisplayer) {
        pBitHelperDisplayer->ShowAsFull(false);
    }
}

void MiningTutorialSceneHUD::ShowHelperAsEmpty() {
    if (pBitHelperDisplayer) {
        pBitHelperDisplayer->ShowAsEmpty(false);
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
    // Taking the bars out of the field first turns later Show and Hide calls into no-ops. They are
    // disposed before the HUD they were built on.
    if (Ref<CinematicBlackBarsDisplayer> bars = std::move(mBlackBars)) {
        bars->Dispose();
    }
    MiningSceneHUD::OnDispose();
}

}  // namespace tl
