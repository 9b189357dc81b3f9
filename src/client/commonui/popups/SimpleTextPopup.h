#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class BaseButton;
class PopupQueueHandler;
class ServerError;

/// The message popup: a title, a text and one OK button. Its callback runs, without an argument, once the popup
/// has left the screen; a tap outside does not close it.
class SimpleTextPopup : public BaseInformationPopup {
public:
    using Closed = Callback<void()>;

    static constexpr const char* PARAM_TEXT_LABEL = "label";

    /// Shows the popup with the localised texts of the keys (texts that are no keys stay as they are).
    static void OpenWith(const std::string& message, const std::string& title = "", const Closed& callback = nullptr,
                         int32_t style = POPUP_NORMAL, const std::string& buttonLabel = "");
    /// The same request, appended to a queue of popups.
    static void OpenWithQueue(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                              const std::string& title = "", const Closed& callback = nullptr,
                              int32_t style = POPUP_NORMAL, const std::string& buttonLabel = "");
    /// The error's message under its title, in warning colours.
    static void ShowError(const Ref<ServerError>& error, const Closed& callback = nullptr);
    /// `ShowError` of the registered error of a code; an unknown code gives the general error.
    static void ShowErrorById(int32_t errorId, const Closed& callback = nullptr);

    std::optional<std::string> resourceId() const override { return "jsonsprite.simple_text_popup_json_sprite"; }
    std::string popupName() const override { return "SimpleTextPopup"; }

protected:
    static Value ParamsFor(const std::string& message, const std::string& title, const Closed& callback, int32_t style,
                           const std::string& buttonLabel);

    void OnComponentsCreated() override;
    void OnEnter() override;
    virtual void OnOkButton(const Ref<BaseButton>& button);
    /// Runs the callback, once.
    void OnExit() override;

    Ref<TextField> mText;
    Ref<BaseButton> mOkButton;

private:
    Closed mCallback;
};

}  // namespace tl
