#pragma once

#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class ComposedButton;
class SmartInputText;

/// The base of the popups that ask for an e-mail address: one input whose text is checked at every change,
/// and a confirm button that takes taps only while the address is well formed.
class EmailRequiredBasePopup : public BasePopup {
public:
    static constexpr const char* SCHEME_VALID = "green";
    static constexpr const char* SCHEME_INVALID = "gray";

protected:
    void OnComponentsCreated() override;
    /// A well-formed address was confirmed; the busy screen is up, and the derived popup hides it.
    virtual void OnConfirmed(const std::string& email) {}
    virtual void OnInputTextChanged();
    virtual void ValidateInput(bool isValid);
    virtual bool IsValidEmail() const;
    std::string typedEmail() const;

    Ref<SmartInputText> mInputText;
    Ref<ComposedButton> mConfirmButton;

private:
    void onConfirm();
};

}  // namespace tl
