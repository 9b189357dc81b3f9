/*
 * Switches the intro between play and cut-scene. ShowBlackBars brings the bars in and takes the
 * skip button away; HideBlackBars reverses both. The button's touch state changes at once while
 * its alpha follows through one shared tween, which each new fade replaces. A press opens a yes/no
 * popup, and only a yes changes the scene to the lobby.
 */
#include "client/game/scenes/intro/ui/IntroSceneHUD.h"

#include <utility>

#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

IntroSceneHUD::IntroSceneHUD() = default;

void IntroSceneHUD::OnComponentsCreated() {
    // Any earlier bars are disposed first, so that running this again does not leave two sets on
    // the sprite.
    if (Ref<CinematicBlackBarsDisplayer> previous = std::exchange(mBars, nullptr)) {
        previous->Dispose();
    }
    mBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
    pSkipButton = GetComponentByName<BaseButton>("skip_button");
    if (pSkipButton) {
        pSkipButton->triggeredSignal()->add(Bind(this, &IntroSceneHUD::onSkip));
        // The button ignores touches until the first HideBlackBars.
        pSkipButton->touchable = false;
    }
    pSkipCutSceneMessage = GetComponentByName<TextField>("skip_cutscene_message");
    if (pSkipCutSceneMessage) {
        // A Chromebook gets the tap wording although it need not count as mobile.
        const bool touch = OSConfig::IsMobile() || OSConfig::IsChromeBook();
        pSkipCutSceneMessage->setText(localize(touch ? SKIP_HINT_TAP : SKIP_HINT_CLICK));
        pSkipCutSceneMessage->setAlpha(0);
        pSkipCutSceneMessage->setVisible(false);
    }
    pSkipCutSceneBlocker = GetComponentByName<DisplayObject>("skip_cutscene_blocker");
    if (pSkipCutSceneBlocker) {
        pSkipCutSceneBlocker->setVisible(false);
    }
}

void IntroSceneHUD::onSkip(const Ref<BaseButton>& /*button*/) {
    SimpleYesNoPopup::OpenWith(SKIP_TEXT, SKIP_TITLE, Bind(this, &IntroSceneHUD::onSkipAnswered));
}

void IntroSceneHUD::onSkipAnswered(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
    }
}

void IntroSceneHUD::ShowBlackBars(double duration) {
    if (mBars) {
        mBars->Show(duration);
    }
    if (pSkipButton) {
        pSkipButton->touchable = false;
    }
    fadeSkipButton(0, 0);
}

void IntroSceneHUD::HideBlackBars(double duration) {
    if (mBars) {
        mBars->Hide(duration);
    }
    // The button answers at once; it only looks back a little later.
    if (pSkipButton) {
        pSkipButton->touchable = true;
    }
    // With a delay of 1000 ms and a fade of 250 ms, the button is fully visible after 1250 ms.
    fadeSkipButton(1, SKIP_SHOW_DELAY_MS);
}

// The old fade is stopped before a new one starts, otherwise both would write the same alpha. The
// new one begins at the current alpha: a fade-out broken off at 0.4 turns back from 0.4 without a
// jump.
void IntroSceneHUD::fadeSkipButton(double alpha, double delay) {
    if (Ref<TweenBase> running = std::exchange(mSkipFade, nullptr)) {
        running->Dispose();
    }
    if (!pSkipButton) {
        return;
    }
    mSkipFade = TweenAlpha::Create()->Tween(Ref<Object>(pSkipButton), pSkipButton->alpha(), alpha, SKIP_FADE_MS,
                                            &EasingFunctionLinear::Lerp, delay);
    mSkipFade->Start();
}

void IntroSceneHUD::OnDispose() {
    // The fade goes first, since it still acts on a button of this sprite.
    if (Ref<TweenBase> running = std::exchange(mSkipFade, nullptr)) {
        running->Dispose();
    }
    if (Ref<CinematicBlackBarsDisplayer> bars = std::exchange(mBars, nullptr)) {
        bars->Dispose();
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
