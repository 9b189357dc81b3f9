/*
 * Ties one e-mail input to one confirm button. Each text change runs the address check and sets
 * the button's colours and enabled state; a tap runs the check once more before it reaches
 * OnConfirmed, which a derived popup overrides.
 */
#include "client/commonui/popups/EmailRequiredBasePopup.h"

#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/services/UserPermissionsService.h"

namespace tl {

void EmailRequiredBasePopup::OnComponentsCreated() {
    mConfirmButton = GetComponentByName<ComposedButton>("confirm_button");
    mInputText = GetComponentByName<SmartInputText>("parent_email_input_text");
    if (mConfirmButton) {
        // The lambda holds the popup weakly, so the button, which the popup itself references,
        // does not keep the popup alive in a cycle.
        Weak<EmailRequiredBasePopup> weak{Ref<EmailRequiredBasePopup>(this)};
        mConfirmButton->triggeredSignal()->add(Callback<void(const Ref<BaseButton>&)>([weak](const Ref<BaseButton>&) {
            if (Ref<EmailRequiredBasePopup> self = weak.lock()) {
                self->onConfirm();
            }
        }));
    }
    if (mInputText) {
        mInputText->inputTextChangeSignal()->add(Bind(this, &EmailRequiredBasePopup::OnInputTextChanged));
    }
    // Gives the button its first state; without an input the check runs on an empty string.
    ValidateInput(IsValidEmail());
}

std::string EmailRequiredBasePopup::typedEmail() const {
    return mInputText ? mInputText->text().value_or("") : std::string();
}

bool EmailRequiredBasePopup::IsValidEmail() const {
    return UserPermissionsService::IsEmailValid(typedEmail());
}

void EmailRequiredBasePopup::OnInputTextChanged() {
    ValidateInput(IsValidEmail());
}

void EmailRequiredBasePopup::ValidateInput(bool isValid) {
    if (!mConfirmButton) {
        return;
    }
    mConfirmButton->SetColors(isValid ? SCHEME_VALID : SCHEME_INVALID);
    mConfirmButton->setEnabled(isValid);
}

void EmailRequiredBasePopup::onConfirm() {
    const bool valid = IsValidEmail();
    ValidateInput(valid);
    if (!valid) {
        return;
    }
    // The spinner goes up before OnConfirmed, so an override that fails at once can still hide it.
    NativeDialogController::ShowSpinner("");
    OnConfirmed(typedEmail());
}

}  // namespace tl
