#pragma once

#include <cstdint>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class TextField;

/// The base of the message and question popups: it draws the title and colours the popup by its style.
class BaseInformationPopup : public BasePopup {
public:
    static constexpr const char* PARAM_TITLE = "title";
    static constexpr const char* PARAM_MESSAGE = "message";
    static constexpr const char* PARAM_MESSAGE_HTML = "message_html";
    static constexpr const char* PARAM_CALLBACK = "callback";
    static constexpr const char* PARAM_POPUP_STYLE = "popupStyle";

    static constexpr int32_t POPUP_NORMAL = 0;
    static constexpr int32_t POPUP_WARNING = 1;
    static constexpr int32_t POPUP_INFO = 2;

    /// Title and style, then the derived class's own `OnEnter`.
    void Enter() final;

protected:
    /// The derived classes' enter step; each chains to its base first.
    virtual void OnEnter() {}
    /// The text of a parameter, empty when absent or not a text.
    std::string textParam(const char* key) const;
    /// Shows a text field with a text, or hides it when the text is empty.
    static void ShowTextOrHide(const Ref<TextField>& field, const std::string& text);

    Ref<TextField> mTitle;

private:
    void applyStyle();
};

}  // namespace tl
