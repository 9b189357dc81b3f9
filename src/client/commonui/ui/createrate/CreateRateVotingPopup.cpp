/*
 * Connects the voting layout to a CreateRateVotingGame and passes taps, updates and disposal on to
 * it. OnComponentsCreated hands the game its displayers, and only OnEntered starts it, so the
 * first pair finds them in place. A pick goes to the game, which returns whether it agreed with
 * most votes, and the popup marks the picked card accordingly. The popup closes through its button
 * or through the game's callback, and mStopSent keeps the stop message to the lobby from being
 * sent twice.
 */
#include "client/commonui/ui/createrate/CreateRateVotingPopup.h"

#include "client/commonui/ui/createrate/CreateRateVotingDisplayers.h"
#include "client/commonui/ui/createrate/CreateRateVotingGame.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

CreateRateVotingPopup::CreateRateVotingPopup() {
    // Created in the constructor so that the later hooks can use the game without a null check.
    mGame = New<CreateRateVotingGame>(Bind(this, &CreateRateVotingPopup::closeFromGame));
}

void CreateRateVotingPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<CreateRateVotingPopup>(),
                                              ClassOf<BasePopupTransition>(), Value(), PopupManager::BOTTOM_LAYER);
}

void CreateRateVotingPopup::OnComponentsCreated() {
    const Ref<PlovetteJSONSprite> layout(this);
    mLeft = New<CreateRateVotingItemDisplayer>(layout, "_left", true);
    mRight = New<CreateRateVotingItemDisplayer>(layout, "_right", false);
    mProgress = New<CreateRateVotingProgressDisplayer>(layout);
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &CreateRateVotingPopup::onClose));
    }
    for (const Ref<CreateRateVotingItemDisplayer>& side : {mLeft, mRight}) {
        if (side->pButton) {
            // Both cards share one handler, which finds the side by comparing buttons.
            side->pButton->triggeredSignal()->add(Bind(this, &CreateRateVotingPopup::onPick));
        }
    }
    mGame->SetupDisplayers(mLeft, mRight);
    // The popup keeps no reference to the result displayers; the game holds them and drops them
    // when it is disposed.
    mGame->SetupResults(New<CreateRateVotingResultDisplayer>(layout, "_left"),
                        New<CreateRateVotingResultDisplayer>(layout, "_right"));
    mGame->SetupProgress(mProgress);
    mGame->SetupFeedback(GetComponentByName<TextField>("title_text"), GetComponentByName<TextField>("correct_text"),
                         GetComponentByName<TextField>("round_text"));
}

void CreateRateVotingPopup::OnEntered() {
    mGame->BeginGame();
}

void CreateRateVotingPopup::onPick(const Ref<BaseButton>& button) {
    // Falls back to the right side when the left does not match, so the next check is needed to
    // reject a button that belongs to neither.
    const Ref<CreateRateVotingItemDisplayer>& side = mLeft && mLeft->pButton == button ? mLeft : mRight;
    if (!side || side->pButton != button) {
        return;
    }
    const bool right = side->pLeft ? mGame->VoteLeft() : mGame->VoteRight();
    // The mark stays on the picked card until the game shows the next pair there, which clears it.
    side->ShowResult(right);
}

void CreateRateVotingPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void CreateRateVotingPopup::closeFromGame() {
    CloseMe();
}

void CreateRateVotingPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    // Drives the pause between pairs; without this call the game would stay on the first result.
    mGame->Update(time, deltaTime);
}

// Whatever closes the screen, and however early, the lobby hears once that voting stopped.
void CreateRateVotingPopup::OnExit() {
    // The flag is set only when the message is really sent, so a call made without a content
    // service leaves a later one free to send it.
    if (!mStopSent && ServiceManager::pContentService) {
        mStopSent = true;
        ServiceManager::pContentService->StopVoting();
    }
}

void CreateRateVotingPopup::OnInnerDispose() {
    // Covers a popup disposed without having exited; after a normal exit the flag makes this call
    // do nothing.
    OnExit();
    // Loops over the members' addresses, so that the members themselves are cleared and not copies
    // of them.
    for (Ref<CreateRateVotingItemDisplayer>* side : {&mLeft, &mRight}) {
        if (*side) {
            (*side)->Dispose();
            *side = nullptr;
        }
    }
    if (mProgress) {
        mProgress->Dispose();
        mProgress = nullptr;
    }
    if (mGame) {
        // Tells the game to ignore an answer still on its way, which could otherwise reach it
        // after the screen is gone.
        mGame->Dispose();
    }
}

}  // namespace tl
