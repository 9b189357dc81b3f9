/*
 * Collects an account name and an e-mail address, asks the platform to reset the password and
 * reports the outcome. Open queues the popup with the name and country as parameters; the name is
 * read back when the components are created, the country when the request is sent. The base class
 * passes the address to OnConfirmed. A sent request closes the popup, while a refused one leaves
 * it open.
 */
#include "client/game/scenes/login/ui/ResetPasswordPopup.h"

#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/social/MingleronHandler.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

constexpr const char* SENT_TITLE = "KT_RESET_PASSWORD_SENT_TITLE";
constexpr const char* SENT_TEXT = "KT_RESET_PASSWORD_SENT";
constexpr const char* REFUSED_TEXT = "KT_RESET_PASSWORD_REFUSED";

}  // namespace

void ResetPasswordPopup::Open(const std::string& userName, const std::string& country) {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<ResetPasswordPopup>(), ClassOf<BasePopupTransition>(),
        Value::MakeMap({{PARAM_USER_NAME, Value(userName)}, {PARAM_COUNTRY, Value(country)}}), PopupManager::TOP_LAYER,
        PopupManager::DOCK_CENTER);
}

void ResetPasswordPopup::OnComponentsCreated() {
    mNameInput = GetComponentByName<SmartInputText>("reset_password_name_input_text");
    if (mNameInput) {
        // The text is set before the handler is added, so filling in the name does not count as
        // typing.
        mNameInput->setText(pParams.get(PARAM_USER_NAME).asText());
        mNameInput->inputTextChangeSignal()->add(Bind(this, &ResetPasswordPopup::onNameChanged));
    }
    mCancelButton = GetComponentByName<BaseButton>("reset_password_cancel_button");
    if (mCancelButton) {
        mCancelButton->triggeredSignal()->add(Bind(this, &ResetPasswordPopup::onCancel));
    }
    // Called last, so that any validity check made there already sees the name filled in above.
    EmailRequiredBasePopup::OnComponentsCreated();
}

// Validity depends on the name as well as the address, so a changed name takes the base class's
// path for changed input.
void ResetPasswordPopup::onNameChanged() {
    OnInputTextChanged();
}

std::string ResetPasswordPopup::typedName() const {
    // Blanks around the name are dropped: " anna " gives "anna", and a name of blanks alone
    // becomes empty and fails IsValidEmail.
    return mNameInput ? std::string(Text::Trim(mNameInput->text().value_or(""))) : std::string();
}

bool ResetPasswordPopup::IsValidEmail() const {
    return !typedName().empty() && EmailRequiredBasePopup::IsValidEmail();
}

void ResetPasswordPopup::OnConfirmed(const std::string& email) {
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    // A platform that is absent or not ready counts as a refusal, so the spinner is hidden and the
    // player gets an answer.
    if (!platform || !platform->isInitialized()) {
        onRefused();
        return;
    }
    platform->ResetPassword(typedName(), std::string(Text::Trim(email)), pParams.get(PARAM_COUNTRY).asText(),
                            Bind(this, &ResetPasswordPopup::onSent), Bind(this, &ResetPasswordPopup::onRefused));
}

void ResetPasswordPopup::onSent() {
    NativeDialogController::HideSpinner();
    CloseMe();
    SimpleTextPopup::OpenWith(SENT_TEXT, SENT_TITLE, nullptr, SimpleTextPopup::POPUP_INFO);
}

void ResetPasswordPopup::onRefused() {
    // The popup stays, so that a mistyped name or address can be put right.
    NativeDialogController::HideSpinner();
    SimpleTextPopup::OpenWith(REFUSED_TEXT);
}

void ResetPasswordPopup::onCancel(const Ref<BaseButton>&) {
    CloseMe();
}

}  // namespace tl
