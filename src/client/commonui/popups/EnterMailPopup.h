#pragma once

#include <string>

#include "client/commonui/popups/EmailRequiredBasePopup.h"

namespace tl {

class PopupQueueHandler;
class TextField;

/// Registers the player's first e-mail address on the service platform, or changes it, and then thanks the
/// player and says where the confirmation went.
class EnterMailPopup final : public EmailRequiredBasePopup {
public:
    static constexpr const char* PARAM_TITLE = "title";
    static constexpr const char* PARAM_MESSAGE = "message";
    static constexpr const char* PARAM_SECOND_MESSAGE = "second";
    static constexpr const char* PARAM_INPUT_TITLE = "inputtitle";
    static constexpr const char* PARAM_INPUT_DEFAULT = "default";
    static constexpr const char* PARAM_FIRST_MAIL = "first";
    /// The colour in which the current address is shown.
    static constexpr const char* CURRENT_ADDRESS_COLOUR = "#8cfffb";

    static Value CreateParams(bool firstEmail);
    static void OpenWith(bool firstEmail);
    static void OpenWithQueue(bool firstEmail, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.mailvalidation.enter_mail_popup_json_sprite";
    }
    std::string popupName() const override { return "EnterMailPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;
    void OnConfirmed(const std::string& email) override;

private:
    void onMailSet();
    void onMailFailed();
    void setText(const char* field, const char* param);

    bool mFirstMail = true;
    std::string mEnteredEmail;
};

/// A message about the player's safety: a title and a finished text, with a button that closes it.
class SafetyInformationPopup final {
public:
    static void OpenWith(const std::string& titleKey, const std::string& text);
};

}  // namespace tl
