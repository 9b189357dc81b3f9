#pragma once

#include <string>

#include "client/commonui/popups/EmailRequiredBasePopup.h"

namespace tl {

class BaseButton;

/// Asks the service platform for a new password: the player gives the name and the e-mail address of the account,
/// and the platform mails a link to that address when the two belong together. The popup says so either way.
class ResetPasswordPopup final : public EmailRequiredBasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.login.reset_password_popup_json_sprite";
    static constexpr const char* PARAM_USER_NAME = "userName";
    static constexpr const char* PARAM_COUNTRY = "country";

    /// Opens over the login form, with the name that the form holds.
    static void Open(const std::string& userName, const std::string& country);

    std::optional<std::string> resourceId() const override { return LAYOUT; }
    std::string popupName() const override { return "ResetPasswordPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;
    /// A reset needs the account's name beside a well-formed address.
    bool IsValidEmail() const override;
    void OnConfirmed(const std::string& email) override;

private:
    std::string typedName() const;
    void onNameChanged();
    void onSent();
    void onRefused();
    void onCancel(const Ref<BaseButton>& button);

    Ref<SmartInputText> mNameInput;
    Ref<BaseButton> mCancelButton;
};

}  // namespace tl
