/*
 * Shows a message with one OK button and tells the caller when the popup has gone. The static
 * calls pack texts, style and callback into one parameter map and give it to the popup manager or
 * to a caller's queue. Once the popup exists, OnComponentsCreated finds its controls, and OnEnter
 * fills them from the map and unwraps the callback. The button only closes; the callback waits for
 * OnExit.
 */
#include "client/commonui/popups/SimpleTextPopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/utils/errors/ServerError.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Value SimpleTextPopup::ParamsFor(const std::string& message, const std::string& title, const Closed& callback,
                                 int32_t style, const std::string& buttonLabel) {
    Value params = Value::MakeMap();
    // An empty title is not looked up but stored as a default Value.
    params.set(PARAM_TITLE, title.empty() ? Value() : Value(localize(title)));
    params.set(PARAM_MESSAGE, localize(message));
    params.set(PARAM_POPUP_STYLE, style);
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void()>::Wrap(callback));
    // The label is stored as given, unlike the title and the message; OnEnter localises it.
    params.set(PARAM_TEXT_LABEL, buttonLabel.empty() ? Value() : Value(buttonLabel));
    return params;
}

void SimpleTextPopup::OpenWith(const std::string& message, const std::string& title, const Closed& callback,
                               int32_t style, const std::string& buttonLabel) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<SimpleTextPopup>(), ClassOf<BasePopupTransition>(),
                                              ParamsFor(message, title, callback, style, buttonLabel),
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void SimpleTextPopup::OpenWithQueue(const std::string& message, const Ref<PopupQueueHandler>& popupQueue,
                                    const std::string& title, const Closed& callback, int32_t style,
                                    const std::string& buttonLabel) {
    // Without a queue the request is dropped, so the callback never runs.
    if (!popupQueue) {
        return;
    }
    popupQueue->AddPopup(ClassOf<BasePopup>::Of<SimpleTextPopup>(), ClassOf<BasePopupTransition>(),
                         ParamsFor(message, title, callback, style, buttonLabel), PopupManager::TOP_LAYER,
                         PopupManager::DOCK_CENTER);
}

void SimpleTextPopup::ShowError(const Ref<ServerError>& error, const Closed& callback) {
    // A null error opens nothing, and the callback is not called either.
    if (!error) {
        return;
    }
    OpenWith(error->locale, error->title, callback, POPUP_WARNING);
}

void SimpleTextPopup::ShowErrorById(int32_t errorId, const Closed& callback) {
    ShowError(ServerError::FromServerValue(errorId), callback);
}

void SimpleTextPopup::OnComponentsCreated() {
    mText = GetComponentByName<TextField>("message_text");
    mOkButton = GetComponentByName<BaseButton>("ok_button");
    if (mOkButton) {
        mOkButton->triggeredSignal()->add(Bind(this, &SimpleTextPopup::OnOkButton));
    }
}

void SimpleTextPopup::OnEnter() {
    ShowTextOrHide(mText, textParam(PARAM_MESSAGE));
    const std::string label = textParam(PARAM_TEXT_LABEL);
    // Without a label the button keeps the text it has from the layout.
    if (!label.empty() && mOkButton && mOkButton->textfield()) {
        mOkButton->textfield()->setText(localize(label));
    }
    mCallback = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_CALLBACK));
}

void SimpleTextPopup::OnOkButton(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void SimpleTextPopup::OnExit() {
    // The exchange empties mCallback before the call, so a further OnExit, even one caused by the
    // callback itself, finds nothing to run.
    if (Closed callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
}

}  // namespace tl
