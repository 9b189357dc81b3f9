/*
 * Looks up the parts of the login HUD, adds the two form panels and animates the titles and the
 * cross-login message. Title requests end in fadeTitles, which sets three opacities at once or
 * over a short fade and lets OnTitlesFaded hide whatever ended up transparent. The message slides
 * between two heights worked out when the components are created. One title fade and one message
 * slide at most are held at a time: a new one disposes of its predecessor, and OnDispose ends
 * both.
 */
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

// Starts from the target's present opacity, so a fade that replaces an unfinished one goes on
// without a jump. The target must not be null.
Ref<ITweenable> FadeTo(const Ref<DisplayObject>& target, double alpha, double ms) {
    return TweenAlpha::Create()->Tween(Ref<Object>(target), target->alpha(), alpha, ms, EasingFunctionLinear::Lerp);
}

}  // namespace

void GameLoginSceneHUD::OnComponentsCreated() {
    mTitleBackground = GetComponentByName<DisplayObject>("top_title_background");
    mWelcomeTitle = GetComponentByName<DisplayObject>("welcome_title_container");
    mConfirmTitle = GetComponentByName<DisplayObject>("login_confirm_action_title");
    pConfirmRobotButton = GetComponentByName<BaseButton>("login_confirm_action_button");
    pCreateButton = GetComponentByName<BaseButton>("create_account_button");
    mPrivacyButton = GetComponentByName<BaseButton>("privacy_policy_button");
    mCrossLoginMessage = GetComponentByName<DisplayObject>("main_login_message");
    // The steps from here on use the fields filled above, so the lookups come first.
    softenTitleBand();
    addPanels();
    placeCrossLoginMessage();
    setUpPrivacyButton();
}

void GameLoginSceneHUD::softenTitleBand() {
    // Full at the top edge and clear at the bottom one: the band melts into the valley instead of ending in a line.
    constexpr double BAND_VERTEX_ALPHAS[4] = {1, 1, 0, 0};
    if (mTitleBackground) {
        mTitleBackground->setVertexAlphaValues(BAND_VERTEX_ALPHAS);
    }
}

void GameLoginSceneHUD::addPanels() {
    pLoginPanel = New<LoginHudPanel>(LOGIN_PANEL);
    pCreateAccountPanel = New<LoginHudPanel>(CREATE_ACCOUNT_PANEL);
    addChild(pLoginPanel);
    addChild(pCreateAccountPanel);
}

// Takes the layout's own y as the shown place, so it has to run before anything moves the message.
// For example, y 700, height 60 and scale 2 in a browser give a shown y of 700 - 55 = 645 and a
// hidden one of 645 + 60 + 50 * 2 = 805.
void GameLoginSceneHUD::placeCrossLoginMessage() {
    if (!mCrossLoginMessage) {
        return;
    }
    mMessageShownY = mCrossLoginMessage->y() - (OSConfig::IsWeb() ? WEB_MESSAGE_LIFT : 0);
    mMessageHiddenY =
        mMessageShownY + mCrossLoginMessage->height() + MESSAGE_HIDDEN_GAP * ApplicationStateHandler::ScreenMinScale();
    mCrossLoginMessage->setY(mMessageHiddenY);
    mCrossLoginMessage->setVisible(false);
}

void GameLoginSceneHUD::setUpPrivacyButton() {
    if (!mPrivacyButton) {
        return;
    }
    // On other platforms the button stays hidden, though its handler is attached all the same.
    mPrivacyButton->setVisible(OSConfig::IsMobile() || OSConfig::IsDesktop());
    mPrivacyButton->triggeredSignal()->add(Bind(this, &GameLoginSceneHUD::OnPrivacyButton));
}

void GameLoginSceneHUD::OnPrivacyButton(const Ref<BaseButton>& /*button*/) {
    const std::optional<std::string>& address = CatalogsModel::pGameParameters->pPrivacyPoliciesURL;
    if (address && !address->empty()) {
        // The system browser opens http and https addresses only, whatever the parameter holds.
        SystemBrowser::Open(*address);
    }
}

// Titles.

bool GameLoginSceneHUD::inFirstSetup() {
    const Ref<GameLoginScene> scene = GameLoginScene::current();
    return scene && scene->pFirstSetup;
}

void GameLoginSceneHUD::ShowWelcomeTitle() {
    ShowTitle(mWelcomeTitle, mConfirmTitle);
}

void GameLoginSceneHUD::ShowConfirmRobotTitle() {
    ShowTitle(mConfirmTitle, mWelcomeTitle);
}

void GameLoginSceneHUD::ShowTitle(const Ref<DisplayObject>& shown, const Ref<DisplayObject>& hidden) {
    // fadeTitles uses all three parts unchecked, so a request is dropped when one is missing.
    if (!shown || !hidden || !mTitleBackground) {
        return;
    }
    // The welcome title gives band, welcome and confirmation opacities of 0.5, 1 and 0; the
    // confirmation title gives 0.5, 0 and 1.
    const bool welcome = shown == mWelcomeTitle;
    fadeTitles(BAND_ALPHA, welcome ? 1 : 0, welcome ? 0 : 1);
}

void GameLoginSceneHUD::HideTitle() {
    if (!mWelcomeTitle || !mConfirmTitle || !mTitleBackground) {
        return;
    }
    fadeTitles(0, 0, 0);
}

void GameLoginSceneHUD::fadeTitles(double bandAlpha, double welcomeAlpha, double confirmAlpha) {
    if (mTitleTween) {
        mTitleTween->Dispose();
        mTitleTween = nullptr;
    }
    // An earlier OnTitlesFaded may have hidden a part, and a hidden part could not be seen fading
    // in, so all three are made visible until the end.
    for (const Ref<DisplayObject>& part : {mTitleBackground, mWelcomeTitle, mConfirmTitle}) {
        part->setVisible(true);
    }
    if (inFirstSetup()) {
        mTitleBackground->setAlpha(bandAlpha);
        mWelcomeTitle->setAlpha(welcomeAlpha);
        mConfirmTitle->setAlpha(confirmAlpha);
        OnTitlesFaded();
        return;
    }
    Ref<TweenTimeline> fade = TweenTimeline::Create()->SetPrepare(false)->AppendThree(
        FadeTo(mTitleBackground, bandAlpha, TITLE_FADE_MS), FadeTo(mWelcomeTitle, welcomeAlpha, TITLE_FADE_MS),
        FadeTo(mConfirmTitle, confirmAlpha, TITLE_FADE_MS));
    fade->OnComplete(Bind(this, &GameLoginSceneHUD::OnTitlesFaded));
    mTitleTween = fade;
    fade->Start();
}

// Called straight from fadeTitles in the first set-up, otherwise when the fade completes. After a
// switch to the welcome title the band at 0.5 stays visible and the confirmation title at 0 is
// hidden.
void GameLoginSceneHUD::OnTitlesFaded() {
    mTitleTween = nullptr;
    for (const Ref<DisplayObject>& part : {mTitleBackground, mWelcomeTitle, mConfirmTitle}) {
        part->setVisible(part->alpha() != 0);
    }
}

// The cross-login message.

void GameLoginSceneHUD::ShowHideCrossLoginMessage(bool value) {
    if (!mCrossLoginMessage) {
        return;
    }
    if (mMessageTween) {
        mMessageTween->Dispose();
        mMessageTween = nullptr;
    }
    mCrossLoginMessage->setVisible(true);
    // Starting from the present y lets a slide in the other direction take over midway.
    const double from = mCrossLoginMessage->y();
    if (value) {
        mMessageTween = TweenY::Create()->Tween(Ref<Object>(mCrossLoginMessage), from, mMessageShownY, MESSAGE_SLIDE_MS,
                                                EasingFunctionQuintic::Out, MESSAGE_WAIT_MS);
        mMessageTween->OnComplete(
            [self = Ref<GameLoginSceneHUD>(this)](const Value&) { self->mMessageTween = nullptr; });
    } else {
        mMessageTween = TweenY::Create()->Tween(Ref<Object>(mCrossLoginMessage), from, mMessageHiddenY,
                                                MESSAGE_SLIDE_MS, EasingFunctionQuintic::Out);
        mMessageTween->OnComplete(Bind(this, &GameLoginSceneHUD::OnMessageHidden));
    }
    mMessageTween->Start();
}

void GameLoginSceneHUD::OnMessageHidden() {
    mMessageTween = nullptr;
    // Hidden only once the slide is done, so that the message is seen leaving.
    mCrossLoginMessage->setVisible(false);
}

void GameLoginSceneHUD::OnDispose() {
    // The tweens end first, so none is left moving parts of a HUD that is being torn down.
    for (Ref<ITweenable>* tween : {&mTitleTween, &mMessageTween}) {
        if (*tween) {
            (*tween)->Dispose();
            *tween = nullptr;
        }
    }
    for (Ref<DynamicSprite>* panel : {&pLoginPanel, &pCreateAccountPanel}) {
        if (*panel) {
            (*panel)->Dispose();
            *panel = nullptr;
        }
    }
    if (mPrivacyButton && mPrivacyButton->hasTriggeredSignal()) {
        // Removal goes by a newly bound callback with the same object and method as the one added.
        mPrivacyButton->triggeredSignal()->remove(Bind(this, &GameLoginSceneHUD::OnPrivacyButton));
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
