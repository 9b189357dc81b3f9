/*
 * Slides the welcome panel in and out over the login scene and turns its two buttons into scene
 * changes. The constructor looks the components up in the scene's HUD, notes the panel's resting
 * height and hides it; Enter and Exit then share one slide routine, which keeps at most one tween
 * in mTween. That pointer also tells that the panel is moving, and the create button is ignored
 * while it is set.
 */
#include "client/game/scenes/login/ui/LoginPresentationDisplayer.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

LoginPresentationDisplayer::LoginPresentationDisplayer(const Ref<GameLoginScene>& scene,
                                                       const Ref<LoginStateBase>& state)
    : LoginBaseDisplayer(scene, state) {
    const Ref<GameLoginSceneHUD>& hud = scene->pHud;
    // Without a HUD the component members stay null, and slide() then returns before touching
    // anything.
    if (!hud) {
        return;
    }
    mContainer = hud->GetComponentByName<DisplayObject>(CONTAINER);
    mLoginButton = hud->GetComponentByName<BaseButton>(LOGIN_BUTTON);
    mCreateButton = hud->pCreateButton;
    if (mContainer) {
        mShownY = mContainer->y();
        mContainer->setVisible(false);
    }
    if (mLoginButton) {
        mLoginButton->triggeredSignal()->add(Bind(this, &LoginPresentationDisplayer::OnLoginButton));
    }
    if (mCreateButton) {
        mCreateButton->triggeredSignal()->add(Bind(this, &LoginPresentationDisplayer::OnCreateButton));
    }
}

void LoginPresentationDisplayer::Enter() {
    slide(true);
}

void LoginPresentationDisplayer::Exit() {
    slide(false);
}

void LoginPresentationDisplayer::OnLoginButton(const Ref<BaseButton>& /*button*/) {
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->ToLogin();
    }
}

void LoginPresentationDisplayer::OnCreateButton(const Ref<BaseButton>& /*button*/) {
    const Ref<GameLoginScene> owner = scene();
    // The button is the HUD's; it makes an account only while the welcome panel is up.
    if (owner && mContainer && mContainer->visible() && !mTween) {
        owner->ToNewAccount();
    }
}

void LoginPresentationDisplayer::slide(bool shown) {
    if (!mContainer) {
        return;
    }
    // A slide still running is stopped first, so that two tweens never move the same panel.
    if (mTween) {
        mTween->Dispose();
        mTween = nullptr;
    }
    const double scale = ApplicationStateHandler::ScreenMinScale();
    // A larger y is further down: with mShownY 100 and a scale of 0.5 the panel hides at 100 + 220
    // * 0.5 = 210.
    const double hiddenY = mShownY + HIDDEN_DROP * scale;
    const Ref<GameLoginScene> owner = scene();
    const bool wasVisible = mContainer->visible();
    mContainer->setVisible(true);
    // No tween is made here, so mTween stays null and the create button works as soon as the panel
    // is shown.
    if (owner && owner->pFirstSetup) {
        mContainer->setY(shown ? mShownY : hiddenY);
        mContainer->setVisible(shown);
        return;
    }
    // Only a hidden panel starts from hiddenY. One caught halfway out, say at 160, turns back from
    // 160 instead of jumping.
    const double from = shown && !wasVisible ? hiddenY : mContainer->y();
    mTween = TweenY::Create()->Tween(Ref<Object>(mContainer), from, shown ? mShownY : hiddenY, SLIDE_MS,
                                     shown ? EasingFunctionBack::Out : EasingFunctionQuintic::In);
    if (shown) {
        mTween->OnComplete([self = Ref<LoginPresentationDisplayer>(this)](const Value&) { self->mTween = nullptr; });
    } else {
        // The panel must stay visible until it has slid out, so hiding it is left to the end of
        // the tween.
        mTween->OnComplete(Bind(this, &LoginPresentationDisplayer::OnSlidOut));
    }
    mTween->Start();
}

void LoginPresentationDisplayer::OnSlidOut() {
    mTween = nullptr;
    mContainer->setVisible(false);
}

void LoginPresentationDisplayer::Dispose() {
    if (mTween) {
        mTween->Dispose();
        mTween = nullptr;
    }
    if (mLoginButton && mLoginButton->hasTriggeredSignal()) {
        mLoginButton->triggeredSignal()->remove(Bind(this, &LoginPresentationDisplayer::OnLoginButton));
    }
    if (mCreateButton && mCreateButton->hasTriggeredSignal()) {
        mCreateButton->triggeredSignal()->remove(Bind(this, &LoginPresentationDisplayer::OnCreateButton));
    }
    mContainer = nullptr;
    mLoginButton = nullptr;
    mCreateButton = nullptr;
    LoginBaseDisplayer::Dispose();
}

}  // namespace tl
