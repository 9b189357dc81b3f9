#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class BaseButton;
class PopupQueueHandler;

/// The question popup: a text, a confirm and a cancel button. Its callback gets the answer once the popup has left:
/// 0 confirmed, 1 cancelled, 2 closed otherwise (a tap outside closes it).
class SimpleYesNoPopup : public BaseInformationPopup {
public:
    using Answered = Callback<void(int32_t)>;

    static constexpr int32_t RESPONSE_YES = 0;
    static constexpr int32_t RESPONSE_NO = 1;
    static constexpr int32_t RESPONSE_CLOSED = 2;

    static void OpenWith(const std::string& message, const std::string& title = "", const Answered& callback = nullptr,
                         int32_t style = POPUP_NORMAL);
    /// The message in the text field's HTML subset.
    static void OpenWithHTML(const std::string& message, const std::string& title = "",
                             const Answered& callback = nullptr, int32_t style = POPUP_NORMAL);
    static void OpenWithQueue(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                              const std::string& title = "", const Answered& callback = nullptr,
                              int32_t style = POPUP_NORMAL);
    static void OpenWithQueueHTML(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                                  const std::string& title = "", const Answered& callback = nullptr,
                                  int32_t style = POPUP_NORMAL);

    std::optional<std::string> resourceId() const override { return "jsonsprite.simple_yes_no_popup_json_sprite"; }
    std::string popupName() const override { return "SimpleYesNoPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    static Value ParamsFor(const std::string& message, bool html, const std::string& title, const Answered& callback,
                           int32_t style);

    void OnComponentsCreated() override;
    void OnEnter() override;
    virtual void OnYesButton(const Ref<BaseButton>& button);
    virtual void OnNoButton(const Ref<BaseButton>& button);
    /// Gives the answer to the callback, once.
    void OnExit() override;

    /// Records the first answer and closes; later taps change nothing.
    void answerAndClose(int32_t answer);

    Ref<TextField> mMessageText;
    Ref<TextField> mHtmlMessageText;
    int32_t mAnswer = RESPONSE_CLOSED;

private:
    Answered mCallback;
    bool mAnswered = false;
};

}  // namespace tl
