#include "client/game/scenes/login/ui/LoginNewAccountDisplayer.h"

#include <utility>

#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/processes/LoginFormSteps.h"
#include "client/game/scenes/login/processes/ProcessLoginAccount.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/RestError.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/LoginHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* PASSWORD_RULE = "KT_NEW_ACCOUNT_PASSWORD_RULE";
constexpr const char* ROBOT_NOT_SAVED = "KT_NEW_ACCOUNT_ROBOT_NOT_SAVED";
// The platform's refusals of a login creation, by the "error" of their body.
constexpr const char* NAME_TAKEN = "USERNAME_TAKEN";
constexpr const char* NAME_REFUSED = "USERNAME_INVALID";
constexpr const char* PASSWORD_REFUSED = "PASSWORD_INVALID";

std::string RefusalOf(const Ref<RestError>& error) {
    if (!error || !error->data.isText()) {
        return {};
    }
    Result<Value> body = ParseJson(error->data.asText());
    return body && body.value().isMap() ? body.value().get("error").asText() : std::string();
}

}  // namespace

LoginNewAccountDisplayer::LoginNewAccountDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state,
                                                   const Ref<PlovetteJSONSprite>& layout)
    : LoginBaseDisplayer(scene, state),
      mFields(New<LoginFormFields>(
          layout,
          LoginFormFields::FieldNames{"create_account_user_name_text_input", "create_account_name_error_container",
                                      "create_account_name_error_message"},
          LoginFormFields::FieldNames{"create_account_password_text_input", "create_account_password_error_container",
                                      "create_account_password_error_message"})) {
    findComponents(layout);
}

void LoginNewAccountDisplayer::OnConstructed() {
    setForm(mContainer, mFields);
    ShowRememberChoice(mRememberBox);
}

void LoginNewAccountDisplayer::findComponents(const Ref<PlovetteJSONSprite>& layout) {
    if (!layout) {
        return;
    }
    mContainer = layout->GetComponentByName<DisplayObject>("create_account_container");
    mBackButton = layout->GetComponentByName<BaseButton>("create_account_cancel_button");
    mConfirmButton = layout->GetComponentByName<BaseButton>("create_account_confirm_button");
    mRememberBox = layout->GetComponentByName<BaseCheckBox>("create_account_save_password_checkbox");
    mFlagButton = layout->GetComponentByName<BaseButton>("create_account_flag_button");
    mFlag = New<FlagDisplayer>(layout->GetComponentByName<DynamicImage>("create_account_flag_icon"),
                               layout->GetComponentByName<TextField>("create_account_flag_text"));
}

void LoginNewAccountDisplayer::subscribe(bool on) {
    SubscribeTaps(mBackButton, Bind(this, &LoginBaseDisplayer::BackToPresentation), on);
    SubscribeTaps(mConfirmButton, Bind(this, &LoginNewAccountDisplayer::onConfirm), on);
    SubscribeTaps(mFlagButton, Bind(this, &LoginBaseDisplayer::OpenCountrySelection), on);
    mFields->SubscribeActions(on, Bind(this, &LoginNewAccountDisplayer::onPasswordAction));
}

void LoginNewAccountDisplayer::Enter() {
    subscribe(true);
    OnUpdateLocalizedContent();
    slideFormIn();
}

void LoginNewAccountDisplayer::Exit() {
    subscribe(false);
    slideFormOut();
}

void LoginNewAccountDisplayer::OnUpdate(double time, double deltaTime) {
    mFields->Update(time, deltaTime);
}

void LoginNewAccountDisplayer::OnUpdateLocalizedContent() {
    const std::string country = LoginHelper::pCountryPossibility.value_or("");
    if (mFlag && mFlag->pFlagId != country) {
        mFlag->ShowFlag(country);
    }
}

void LoginNewAccountDisplayer::onConfirm(const Ref<BaseButton>&) {
    Submit();
}

void LoginNewAccountDisplayer::onPasswordAction(Ref<SmartInputText>) {
    Submit();
}

void LoginNewAccountDisplayer::Submit() {
    const std::string country = LoginHelper::pCountryPossibility.value_or("");
    if (mWaiting || !GameIsAvailable(country)) {
        return;
    }
    const std::string name = mFields->typedName();
    const std::string password = mFields->typedPassword();
    if (name.empty()) {
        mFields->nameError()->ShowError(localize(EMPTY_NAME));
        return;
    }
    if (password.size() < MIN_PASSWORD_BYTES) {
        mFields->passwordError()->ShowError(localize(PASSWORD_RULE));
        return;
    }
    if (mRememberBox) {
        LoginHelper::pRememberPasswordChecked = mRememberBox->selected();
    }
    NativeDialogController::ShowSpinner(CONNECTING);
    mWaiting = true;
    if (mCreatedName == name && mCreatedPassword == password) {
        logIn(name, password);  // the login exists since an earlier try; only what followed it failed
        return;
    }
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!social) {
        onLoginFailed(ServerError::Unknown);
        return;
    }
    Weak<LoginNewAccountDisplayer> weak{Ref<LoginNewAccountDisplayer>(this)};
    social->HalvaneCreateAccount(name, password, country, "", "",
                                 Callback<void(const Value&)>([weak, name, password](const Value&) {
                                     if (Ref<LoginNewAccountDisplayer> form = weak.lock()) {
                                         form->onAccountCreated(name, password);
                                     }
                                 }),
                                 Callback<void(const Ref<RestError>&)>([weak](const Ref<RestError>& error) {
                                     if (Ref<LoginNewAccountDisplayer> form = weak.lock()) {
                                         form->onCreationRefused(error);
                                     }
                                 }),
                                 "");
}

Ref<ServerError> LoginNewAccountDisplayer::CreationErrorOf(const Ref<RestError>& error) {
    const std::string refusal = RefusalOf(error);
    if (refusal == NAME_TAKEN) {
        return ServerError::UserNameTaken;
    }
    if (refusal == NAME_REFUSED) {
        return ServerError::NonAllowedName;
    }
    return ServerError::Unknown;
}

void LoginNewAccountDisplayer::onAccountCreated(const std::string& name, const std::string& password) {
    if (!mWaiting) {
        return;
    }
    mCreatedName = name;
    mCreatedPassword = password;
    logIn(name, password);
}

void LoginNewAccountDisplayer::onCreationRefused(const Ref<RestError>& error) {
    if (!mWaiting) {
        return;
    }
    mWaiting = false;
    NativeDialogController::HideSpinner();
    if (RefusalOf(error) == PASSWORD_REFUSED) {
        mFields->passwordError()->ShowError(localize(PASSWORD_RULE));
        return;
    }
    showError(CreationErrorOf(error));
}

void LoginNewAccountDisplayer::logIn(const std::string& name, const std::string& password) {
    if (Ref<ProcessQueue> previous = std::exchange(mLoginQueue, nullptr)) {
        previous->Dispose();
    }
    const Ref<UserModel>& user = GameModels::pUser;
    // After a robot that was not stored, the player is still signed in: only the save is tried again.
    const bool signedIn = user && user->IsInitialized && user->UserName == name;
    mLoginQueue = New<ProcessQueue>();
    if (!signedIn) {
        if (user) {
            user->Clean();
        }
        // The lobby login meets a player without a game account with its code 40, makes the account and marks the
        // session as the first; the chain fetches the new player's data as any other's.
        mLoginQueue->Register(New<ProcessLoginAccount>(name, password, LoginHelper::pCountryPossibility.value_or(""),
                                                       "", "", false,
                                                       Bind(this, &LoginNewAccountDisplayer::onLoginFailed)));
    }
    mLoginQueue->Register(New<ProcessSaveFirstRobot>(scene(), Bind(this, &LoginNewAccountDisplayer::onRobotNotSaved)));
    const Ref<ProcessLoadContentStorageData> contentData = New<ProcessLoadContentStorageData>();
    mLoginQueue->Register(contentData);
    mLoginQueue->Start(Bind(this, &LoginNewAccountDisplayer::onLoggedIn));
    // The versioning data needs nothing of the login: it is fetched while the login's own requests are out.
    contentData->StartRefreshing();
}

void LoginNewAccountDisplayer::onLoggedIn() {
    mLoginQueue = nullptr;
    mWaiting = false;
    mCreatedName.reset();
    mCreatedPassword.clear();
    NativeDialogController::HideSpinner();
    LoginHelper::setAutoLogin(true);
    if (Ref<GameLoginScene> owner = scene()) {
        owner->ToNewUserIntro();
    }
}

void LoginNewAccountDisplayer::onLoginFailed(const Ref<ServerError>& error) {
    mWaiting = false;
    NativeDialogController::HideSpinner();
    showError(error);
}

void LoginNewAccountDisplayer::onRobotNotSaved(const Ref<ServerError>&) {
    mWaiting = false;
    NativeDialogController::HideSpinner();
    mFields->nameError()->ShowError(localize(ROBOT_NOT_SAVED));
}

void LoginNewAccountDisplayer::showError(const Ref<ServerError>& error) {
    mFields->nameError()->ShowError(localize(error ? error->locale : ServerError::Unknown->locale));
}

void LoginNewAccountDisplayer::Dispose() {
    subscribe(false);
    if (Ref<ProcessQueue> queue = std::exchange(mLoginQueue, nullptr)) {
        queue->Dispose();
    }
    mFields->Dispose();
    mCreatedPassword.clear();
    LoginBaseDisplayer::Dispose();
}

}  // namespace tl
