/*
 * Runs the name and password form: it fills the fields from the stored login, checks what was
 * typed and drives a queue of login steps that ends in a scene change or an error message. The
 * login button and the password field's action key both lead to Login. mLoginQueue holds the
 * current attempt, so that a new attempt or Dispose can end it. The country comes from
 * LoginHelper, and the flag and logos follow it. A second class puts the same form beside the
 * cross-login message.
 */
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/processes/LoginFormSteps.h"
#include "client/game/scenes/login/processes/ProcessLoginAccount.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"
#include "client/game/scenes/login/ui/ResetPasswordPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/LoginHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* EMPTY_PASSWORD = "KT_ENTER_PASSWORD";
constexpr const char* SPANISH_SITE = "es";

}  // namespace

LoginUserLoginDisplayer::LoginUserLoginDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state,
                                                 const Ref<PlovetteJSONSprite>& layout)
    : LoginBaseDisplayer(scene, state),
      mFields(New<LoginFormFields>(
          layout,
          LoginFormFields::FieldNames{"login_top_part_user_name_text_input", "login_name_error_container",
                                      "login_name_error_message"},
          LoginFormFields::FieldNames{"login_top_part_password_text_input", "login_password_error_container",
                                      "login_password_error_message"})) {
    findComponents(layout);
}

void LoginUserLoginDisplayer::OnConstructed() {
    setForm(mContainer, mFields);
    // The password comes from the keyring, where it is kept only while the choice to remember it was on.
    if (LoginHelper::pIsValidData) {
        // A stored login may lack either part; the missing one leaves its field blank.
        mFields->Fill(LoginHelper::pUserName.value_or(""), LoginHelper::pUserPassword.value_or(""));
    }
    ShowRememberChoice(mRememberBox);
}

void LoginUserLoginDisplayer::findComponents(const Ref<PlovetteJSONSprite>& layout) {
    // Without a layout the components stay null, mFlag included, so code that uses them has to
    // test first.
    if (!layout) {
        return;
    }
    mContainer = layout->GetComponentByName<DisplayObject>("login_container");
    mBackButton = layout->GetComponentByName<BaseButton>("login_top_part_cancel_button");
    mLoginButton = layout->GetComponentByName<BaseButton>("login_top_part_login_button");
    mResetButton = layout->GetComponentByName<BaseButton>("reset_password_button");
    mFlagButton = layout->GetComponentByName<BaseButton>("login_account_flag_button");
    mLogo = layout->GetComponentByName<DynamicImage>("login_with_dlv");
    mRememberBox = layout->GetComponentByName<BaseCheckBox>("save_password_checkbox");
    mFlag = New<FlagDisplayer>(layout->GetComponentByName<DynamicImage>("login_account_flag_icon"),
                               layout->GetComponentByName<TextField>("flag_text"));
}

void LoginUserLoginDisplayer::FillInfo(const std::string& userName, const std::string& country,
                                       const std::string& password) {
    UpdateLocalizedContent(country);
    mFields->Fill(userName, password);
}

// One list serves both directions, so a handler added here is also taken off here. Exit and
// Dispose both call it with false, so switching off may happen twice in a row.
void LoginUserLoginDisplayer::subscribe(bool on) {
    SubscribeTaps(mBackButton, Bind(this, &LoginBaseDisplayer::BackToPresentation), on);
    SubscribeTaps(mLoginButton, Bind(this, &LoginUserLoginDisplayer::onLoginButton), on);
    SubscribeTaps(mFlagButton, Bind(this, &LoginBaseDisplayer::OpenCountrySelection), on);
    mFields->SubscribeActions(on, Bind(this, &LoginUserLoginDisplayer::onPasswordAction));
}

void LoginUserLoginDisplayer::Enter() {
    subscribe(true);
    if (mResetButton) {
        // The reset button follows the game parameter, which is read again on each Enter.
        mResetButton->setVisible(CatalogsModel::pGameParameters->pEmailValidationEnabled);
        mResetButton->triggeredSignal()->add(Bind(this, &LoginUserLoginDisplayer::onResetButton));
    }
    // The flag and logo are brought up to date before the form slides into view.
    OnUpdateLocalizedContent();
    slideFormIn();
}

void LoginUserLoginDisplayer::Exit() {
    subscribe(false);
    slideFormOut();
}

void LoginUserLoginDisplayer::OnUpdate(double time, double deltaTime) {
    mFields->Update(time, deltaTime);
}

void LoginUserLoginDisplayer::OnUpdateLocalizedContent() {
    const std::string country = LoginHelper::pCountryPossibility.value_or("");
    // Images are loaded only on a change: with "es" already shown, another "es" does nothing,
    // while "fr" replaces both the flag and the logo.
    if (mFlag && mFlag->pFlagId != country) {
        showCountry(country);
    }
}

// Needs mFlag to be set; the caller has tested it. The logo is optional, and only "es" selects the
// Spanish one.
void LoginUserLoginDisplayer::showCountry(const std::string& country) {
    mFlag->ShowFlag(country);
    if (mLogo) {
        mLogo->Load(country == SPANISH_SITE ? LOGO_IMAGE_SPANISH : LOGO_IMAGE);
    }
}

void LoginUserLoginDisplayer::onResetButton(const Ref<BaseButton>&) {
    // The name typed so far is passed on, so the player need not enter it again in the popup.
    ResetPasswordPopup::Open(mFields->typedName(), LoginHelper::pCountryPossibility.value_or(""));
}

void LoginUserLoginDisplayer::onPasswordAction(Ref<SmartInputText>) {
    Login();
}

void LoginUserLoginDisplayer::onLoginButton(const Ref<BaseButton>&) {
    Login();
}

// The checks run in order and the first that fails ends the attempt, before any login state is
// touched. With both fields empty only the name's error appears; the password's turn comes once a
// name is there.
void LoginUserLoginDisplayer::Login() {
    const std::string country = LoginHelper::pCountryPossibility.value_or("");
    if (!GameIsAvailable(country)) {
        return;
    }
    // Only emptiness is judged here: a name of blanks goes to the server, which decides.
    const std::string name = mFields->typedName();
    const std::string password = mFields->typedPassword();
    if (name.empty()) {
        mFields->nameError()->ShowError(localize(EMPTY_NAME));
        return;
    }
    if (password.empty()) {
        mFields->passwordError()->ShowError(localize(EMPTY_PASSWORD));
        return;
    }
    // The choice is stored before the chain starts, so it is already in place whenever the steps
    // finish.
    if (mRememberBox) {
        LoginHelper::pRememberPasswordChecked = mRememberBox->selected();
    }
    NativeDialogController::ShowSpinner(CONNECTING);
    // A failed attempt leaves its queue in the member, and this is where it is dropped. The
    // exchange empties the member before the old queue is disposed, so nothing called during
    // disposal finds it there.
    if (Ref<ProcessQueue> previous = std::exchange(mLoginQueue, nullptr)) {
        previous->Dispose();
    }
    // Data left from an earlier attempt is cleared, so the new login does not build on another
    // user's state.
    if (GameModels::pUser) {
        GameModels::pUser->Clean();
    }
    const Ref<GameLoginScene> owner = scene();
    // The login step and the robot step report through the same handler; the content step is given
    // none.
    const LoginChainFailure failed = Bind(this, &LoginUserLoginDisplayer::onLoginFailed);
    mLoginQueue = New<ProcessQueue>();
    mLoginQueue->Register(New<ProcessLoginAccount>(name, password, country, "", "", false, failed));
    mLoginQueue->Register(New<ProcessConfirmInitialRobot>(owner, failed));
    // Kept in a local because it is used twice: it takes its place at the end of the queue and is
    // also started early, below.
    const Ref<ProcessLoadContentStorageData> contentData = New<ProcessLoadContentStorageData>();
    mLoginQueue->Register(contentData);
    mLoginQueue->Start(Bind(this, &LoginUserLoginDisplayer::onLoginSucceeded));
    // The versioning data needs nothing of the login: it is fetched while the login's own requests are out.
    contentData->StartRefreshing();
}

// Runs once the whole queue is done, so the account, the robot and the content data are ready
// before the scene moves on.
void LoginUserLoginDisplayer::onLoginSucceeded() {
    mLoginQueue = nullptr;
    NativeDialogController::HideSpinner();
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot(); root && root->pActivityBar) {
        root->pActivityBar->LoadUserSnapshot(false);
    }
    // Automatic login is switched on only here, after a complete success, so a failed attempt does
    // not enable it.
    LoginHelper::setAutoLogin(true);
    if (Ref<GameLoginScene> owner = scene()) {
        owner->ToNewUserIntro();
    }
}

// The spinner that Login showed is hidden first, because each of the paths below returns to a form
// the player must be able to use.
void LoginUserLoginDisplayer::onLoginFailed(const Ref<ServerError>& error) {
    NativeDialogController::HideSpinner();
    // This error gets a popup rather than a message under a field.
    if (error == ServerError::ForceNameChangeUnHandled) {
        SimpleTextPopup::ShowError(error);
        return;
    }
    if (error == ServerError::UserLocked) {
        return;  // the moderation warning says it already
    }
    // The remaining errors all appear under the name, even if the password was at fault. A null
    // error is shown with the text of Unknown.
    mFields->nameError()->ShowError(localize(error ? error->locale : ServerError::Unknown->locale));
}

void LoginUserLoginDisplayer::Dispose() {
    subscribe(false);
    if (mResetButton) {
        mResetButton->triggeredSignal()->remove(Bind(this, &LoginUserLoginDisplayer::onResetButton));
    }
    // The queue goes before the fields, since its failure handler writes into the name's error
    // bubble.
    if (Ref<ProcessQueue> queue = std::exchange(mLoginQueue, nullptr)) {
        queue->Dispose();
    }
    mFields->Dispose();
    LoginBaseDisplayer::Dispose();
}

LoginUserLoginWithUsersDisplayer::LoginUserLoginWithUsersDisplayer(const Ref<GameLoginScene>& scene,
                                                                   const Ref<LoginStateBase>& state,
                                                                   const Ref<PlovetteJSONSprite>& layout)
    : LoginUserLoginDisplayer(scene, state, layout),
      mMessageLogo(layout ? layout->GetComponentByName<DynamicImage>("main_login_message_dlv") : nullptr) {}

// The base step comes first: it registers the container and the fields as the form, which is then
// placed to the side.
void LoginUserLoginWithUsersDisplayer::OnConstructed() {
    LoginUserLoginDisplayer::OnConstructed();
    placeFormToTheSide();
}

// The base Enter calls the virtual OnUpdateLocalizedContent, which lands in the override below, so
// the message's logo is requested before the message is shown.
void LoginUserLoginWithUsersDisplayer::Enter() {
    LoginUserLoginDisplayer::Enter();
    showCrossLoginMessage(true);
}

void LoginUserLoginWithUsersDisplayer::Exit() {
    LoginUserLoginDisplayer::Exit();
    showCrossLoginMessage(false);
}

void LoginUserLoginWithUsersDisplayer::showCrossLoginMessage(bool value) {
    // Both the scene and its HUD may be gone by the time the form leaves; the message is then left
    // alone.
    if (const Ref<GameLoginScene> owner = scene(); owner && owner->pHud) {
        owner->pHud->ShowHideCrossLoginMessage(value);
    }
}

void LoginUserLoginWithUsersDisplayer::OnUpdateLocalizedContent() {
    LoginUserLoginDisplayer::OnUpdateLocalizedContent();
    if (mMessageLogo) {
        // Unlike the flag, this logo is loaded on every call, with no test for a change. An unset
        // country does not equal "es" and so gets the standard logo.
        mMessageLogo->Load(LoginHelper::pCountryPossibility == SPANISH_SITE ? LOGO_IMAGE_SPANISH : LOGO_IMAGE);
    }
}

}  // namespace tl
