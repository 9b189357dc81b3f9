#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class ComposedButton;
class SmartInputText;

/// Asks for the message of a text sign: one entry field, a button that puts the sign up, which takes taps only while
/// the message holds more than spaces, and one that gives it up. Its callback gets the message, or none when the
/// player gave up or closed the popup, once the popup has left.
class SocialItemTextPopup final : public BasePopup {
public:
    using Answered = Callback<void(const std::optional<std::string>&)>;
    static constexpr const char* PARAM_CALLBACK = "callback";
    static constexpr const char* INPUT = "message_input_text";

    static void OpenWith(const Answered& callback);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.socialitems.social_item_text_popup_json_sprite";
    }
    std::string popupName() const override { return "SocialItemTextPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    /// The message typed so far, without the spaces round it.
    std::string message() const;

protected:
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnExit() override;

private:
    void onConfirm();
    void onCancel();
    void onTextChanged();

    Ref<SmartInputText> mInput;
    Ref<ComposedButton> mConfirmButton;
    Answered mCallback;
    std::optional<std::string> mAnswer;
};

}  // namespace tl
