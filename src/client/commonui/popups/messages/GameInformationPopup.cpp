/*
 * Opens a news message in a popup whose layout the message itself names, fills in its texts and
 * runs its link. OpenWith puts the message into the popup's parameters and queues it; resourceId
 * reads it from there to choose the layout, and Enter keeps it in mMessage for the texts and the
 * action button.
 */
#include "client/commonui/popups/messages/GameInformationPopup.h"

#include "base/Log.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// A null message, a missing view id and an empty one all count as no layout. OpenWith and
// resourceId share this test, so a message that is queued also yields a layout id.
bool HasLayout(const Ref<MessagesKTZNewsSystemMessage>& message) {
    return message && message->ViewId && !message->ViewId->empty();
}

}  // namespace

void GameInformationPopup::OpenWith(const Ref<MessagesKTZNewsSystemMessage>& message) {
    if (!HasLayout(message)) {
        LogInfo("news: {} has no layout of its own to open in", message ? message->Id : std::string("nothing"));
        return;
    }
    Value params = Value::MakeMap();
    // Stored as a plain Object reference; resourceId and Enter turn it back with asObjectOf under
    // the same key.
    params.set(PARAM_MESSAGE, Value(Ref<Object>(message)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<GameInformationPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

// Every news message brings its own layout.
std::optional<std::string> GameInformationPopup::resourceId() const {
    // Read from the parameters, as mMessage is still empty until Enter has run.
    const Ref<MessagesKTZNewsSystemMessage> message =
        pParams.get(PARAM_MESSAGE).asObjectOf<MessagesKTZNewsSystemMessage>();
    return HasLayout(message) ? message->ViewId : std::nullopt;
}

void GameInformationPopup::OnComponentsCreated() {
    if (const Ref<BaseButton> action = GetComponentByName<BaseButton>("action_button")) {
        action->triggeredSignal()->add(Bind(this, &GameInformationPopup::onAction));
    }
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &GameInformationPopup::onClose));
    }
}

void GameInformationPopup::Enter() {
    mMessage = pParams.get(PARAM_MESSAGE).asObjectOf<MessagesKTZNewsSystemMessage>();
    if (!mMessage) {
        return;
    }
    if (const Ref<TextField> text = GetComponentByName<TextField>("message_text")) {
        text->setText(localize(mMessage->parsedMessage().value_or("")));
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(localize(mMessage->Title.value_or("")));
    }
    if (const Ref<BaseButton> action = GetComponentByName<BaseButton>("action_button")) {
        // A message without a button text clears the label, so the layout's placeholder doesn't
        // show.
        action->setText(mMessage->ShortcutText ? localize(*mMessage->ShortcutText) : std::string());
    }
}

// The link closes every popup first; without one the button only closes this popup.
void GameInformationPopup::onAction(const Ref<BaseButton>& /*button*/) {
    // This reference keeps the message alive through the call: if closing the popups disposes this
    // one, OnInnerDispose empties mMessage while the action's strings are still in use.
    const Ref<MessagesKTZNewsSystemMessage> message = mMessage;
    if (message && message->ShortcutAction && !message->ShortcutAction->empty()) {
        GameShortcut::ExecuteShortcutAction(*message->ShortcutAction, message->ShortcutParam);
    }
    CloseMe();
}

void GameInformationPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void GameInformationPopup::OnInnerDispose() {
    mMessage = nullptr;
}

}  // namespace tl
