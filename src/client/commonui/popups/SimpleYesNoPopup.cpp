/*
 * Asks a question and gives the caller one answer code after the popup has left. The static calls
 * differ in two ways: plain or HTML text, and popup manager or caller's queue; all build their map
 * with ParamsFor. OnEnter shows the text field that fits the map and resets the answer. The
 * buttons go through answerAndClose, which only records the answer and closes, and OnExit then
 * delivers it.
 */
#include "client/commonui/popups/SimpleYesNoPopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Value SimpleYesNoPopup::ParamsFor(const std::string& message, bool html, const std::string& title,
                                  const Answered& callback, int32_t style) {
    Value params = Value::MakeMap();
    params.set(PARAM_TITLE, title.empty() ? Value() : Value(localize(title)));
    // Just one of the two message keys is set, and OnEnter picks the text field by the key it
    // finds. With html false the text goes under PARAM_MESSAGE and appears in mMessageText.
    params.set(html ? PARAM_MESSAGE_HTML : PARAM_MESSAGE, localize(message));
    params.set(PARAM_POPUP_STYLE, style);
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(int32_t)>::Wrap(callback));
    return params;
}

void SimpleYesNoPopup::OpenWith(const std::string& message, const std::string& title, const Answered& callback,
                                int32_t style) {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<SimpleYesNoPopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(message, false, title, callback, style), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void SimpleYesNoPopup::OpenWithHTML(const std::string& message, const std::string& title, const Answered& callback,
                                    int32_t style) {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<SimpleYesNoPopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(message, true, title, callback, style), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void SimpleYesNoPopup::OpenWithQueue(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                                     const std::string& title, const Answered& callback, int32_t style) {
    // Without a queue no popup is made and the callback never gets an answer.
    if (popupQueue) {
        popupQueue->AddPopup(ClassOf<BasePopup>::Of<SimpleYesNoPopup>(), ClassOf<BasePopupTransition>(),
                             ParamsFor(message, false, title, callback, style), PopupManager::TOP_LAYER,
                             PopupManager::DOCK_CENTER);
    }
}

void SimpleYesNoPopup::OpenWithQueueHTML(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                                         const std::string& title, const Answered& callback, int32_t style) {
    if (popupQueue) {
        popupQueue->AddPopup(ClassOf<BasePopup>::Of<SimpleYesNoPopup>(), ClassOf<BasePopupTransition>(),
                             ParamsFor(message, true, title, callback, style), PopupManager::TOP_LAYER,
                             PopupManager::DOCK_CENTER);
    }
}

void SimpleYesNoPopup::OnComponentsCreated() {
    mMessageText = GetComponentByName<TextField>("message_text");
    mHtmlMessageText = GetComponentByName<TextField>("html_message_text");
    // Both fields start hidden, as the parameters decide only in OnEnter which one is used. A
    // layout may lack either, hence the null checks.
    for (const Ref<TextField>& field : {mMessageText, mHtmlMessageText}) {
        if (field) {
            field->setVisible(false);
        }
    }
    if (Ref<BaseButton> confirm = GetComponentByName<BaseButton>("confirm_button")) {
        confirm->triggeredSignal()->add(Bind(this, &SimpleYesNoPopup::OnYesButton));
    }
    if (Ref<BaseButton> cancel = GetComponentByName<BaseButton>("cancel_button")) {
        cancel->triggeredSignal()->add(Bind(this, &SimpleYesNoPopup::OnNoButton));
    }
}

void SimpleYesNoPopup::OnEnter() {
    // Hides both again so that a text from an earlier entry cannot stay beside the new one.
    for (const Ref<TextField>& field : {mMessageText, mHtmlMessageText}) {
        if (field) {
            field->setVisible(false);
        }
    }
    // The plain message wins if both keys are present. If its field is missing from the layout, no
    // text is shown, as the HTML key is then not tried.
    if (pParams.has(PARAM_MESSAGE)) {
        if (mMessageText) {
            mMessageText->setText(localize(textParam(PARAM_MESSAGE)));
            mMessageText->setVisible(true);
        }
    } else if (pParams.has(PARAM_MESSAGE_HTML) && mHtmlMessageText) {
        mHtmlMessageText->setHtmlText(localize(textParam(PARAM_MESSAGE_HTML)));
        mHtmlMessageText->setVisible(true);
    }
    mCallback = PopupCallbackHolder<void(int32_t)>::Unwrap(pParams.get(PARAM_CALLBACK));
    // This default is what the callback gets when the popup goes without a button: a tap outside
    // leaves 2 in place.
    mAnswer = RESPONSE_CLOSED;
    mAnswered = false;
}

void SimpleYesNoPopup::answerAndClose(int32_t answer) {
    // The buttons can still be tapped between CloseMe and the exit. Confirm followed by cancel
    // records 0, the second call returns here, and the callback gets 0.
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    // The answer must be stored before CloseMe, since OnExit reads it.
    mAnswer = answer;
    CloseMe();
}

void SimpleYesNoPopup::OnYesButton(const Ref<BaseButton>& /*button*/) {
    answerAndClose(RESPONSE_YES);
}

void SimpleYesNoPopup::OnNoButton(const Ref<BaseButton>& /*button*/) {
    answerAndClose(RESPONSE_NO);
}

void SimpleYesNoPopup::OnExit() {
    // Taking the callback out of the member first means that a repeated OnExit cannot answer
    // twice.
    if (Answered callback = std::exchange(mCallback, nullptr)) {
        callback(mAnswer);
    }
}

}  // namespace tl
