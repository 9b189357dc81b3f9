/*
 * Routes the buttons and field signals of the chat input row into one send path and decides when
 * the row is open. The send button and the field's input action both end in send(), which hands
 * over to the chat log with two callbacks: onCanSend() locks the row, onOutcome() unlocks it and
 * closes it or leaves it open. Closing goes through a frame countdown in mHideIn that Update()
 * runs down, while opening takes effect at once. InitComponents() has to run first, because the
 * button and field are null until then and most steps skip a null component.
 */
#include "client/commonui/ui/chatlog/ChatLogInputHandler.h"

#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/social/UserBehaviorResult.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

ChatLogInputHandler::ChatLogInputHandler(const Ref<ChatLogDisplayer>& chatLog) : mChatLog(chatLog) {}

void ChatLogInputHandler::InitComponents() {
    const Ref<ChatLogDisplayer> chatLog = mChatLog.lock();
    if (!chatLog) {
        return;
    }
    pSendButton = chatLog->GetComponentByName<BaseButton>("send_button");
    pInputText = chatLog->GetComponentByName<SmartInputText>("chat_input_text_input");
    if (pSendButton) {
        // The row starts without text to send; onTextChanged() turns the button on once there is
        // some.
        pSendButton->setEnabled(false);
        pSendButton->triggeredSignal()->add(Bind(this, &ChatLogInputHandler::onSendPressed));
    }
    if (pInputText) {
        if (const Ref<TextField>& placeholder = pInputText->defaultText()) {
            placeholder->setText(localize(OSConfig::IsMobile() ? "QT_CHAT_ENTER_TEXT" : "KT_PRESS_ENTER_TO_TYPE"));
        }
        pInputText->inputActionSignal()->add(Bind(this, &ChatLogInputHandler::onInputAction));
        pInputText->inputTextFocusIn()->add(Bind(this, &ChatLogInputHandler::onFocusIn));
        pInputText->inputTextFocusOut()->add(Bind(this, &ChatLogInputHandler::onFocusOut));
        pInputText->inputTextChangeSignal()->add(Bind(this, &ChatLogInputHandler::onTextChanged));
        // rowOpen() reads this flag, so the row counts as closed from the start.
        pInputText->pVisible = false;
    }
    if (chatLog->pChatButton) {
        chatLog->pChatButton->triggeredSignal()->add(Bind(this, &ChatLogInputHandler::onChatPressed));
    }
    if (chatLog->pCancelChatButton) {
        chatLog->pCancelChatButton->triggeredSignal()->add(Bind(this, &ChatLogInputHandler::onCancelPressed));
    }
}

bool ChatLogInputHandler::rowOpen() const {
    return pInputText && pInputText->pVisible;
}

void ChatLogInputHandler::Show() {
    const Ref<ChatLogDisplayer> chatLog = mChatLog.lock();
    if (!chatLog) {
        return;
    }
    // Drops a countdown still running, or a row reopened right after Hide() would close again
    // within two frames.
    mHideIn = NO_HIDE_PENDING;
    if (chatLog->pInputContainer) {
        chatLog->pInputContainer->setVisible(true);
    }
    if (pInputText) {
        pInputText->pVisible = true;
        pInputText->AssignFocus();
    }
    if (chatLog->pChatButton) {
        chatLog->pChatButton->setVisible(false);
    }
    if (chatLog->pCancelChatButton) {
        chatLog->pCancelChatButton->setVisible(true);
    }
}

void ChatLogInputHandler::Hide() {
    // Only the first request starts the count, so repeated calls cannot put the hiding off.
    if (mHideIn == NO_HIDE_PENDING) {
        mHideIn = HIDE_DELAY_FRAMES;
    }
}

void ChatLogInputHandler::Update() {
    if (mHideIn == NO_HIDE_PENDING) {
        return;
    }
    // Hide() sets 2: the first Update() leaves 1 and does nothing, the second reaches 0 and hides
    // the row.
    if (--mHideIn <= 0) {
        mHideIn = NO_HIDE_PENDING;
        hideNow();
    }
}

void ChatLogInputHandler::hideNow() {
    const Ref<ChatLogDisplayer> chatLog = mChatLog.lock();
    if (!chatLog) {
        return;
    }
    if (chatLog->pInputContainer) {
        chatLog->pInputContainer->setVisible(false);
    }
    if (pInputText) {
        pInputText->pVisible = false;
        pInputText->RemoveFocus();
    }
    if (chatLog->pChatButton) {
        chatLog->pChatButton->setVisible(true);
    }
    if (chatLog->pCancelChatButton) {
        chatLog->pCancelChatButton->setVisible(false);
    }
}

void ChatLogInputHandler::onSendPressed(const Ref<BaseButton>&) {
    send();
}

void ChatLogInputHandler::onInputAction(const Ref<SmartInputText>&) {
    send();
}

void ChatLogInputHandler::send() {
    const Ref<ChatLogDisplayer> chatLog = mChatLog.lock();
    // A disabled button means either an empty text or a send still out. Enter closes the row in
    // the first case and does nothing in the second, so a line cannot go out twice.
    if (!chatLog || !pSendButton || !pSendButton->enabled() || !pInputText) {
        // With an empty text the send button is off; Enter on an empty row closes it.
        if (chatLog && pInputText && pInputText->text().value_or("").empty()) {
            Hide();
        }
        return;
    }
    if (pInputText->text().value_or("").empty()) {
        Hide();
        return;
    }
    // A hide asked for just before must not close the row while the line is being checked.
    mHideIn = NO_HIDE_PENDING;
    chatLog->Send(Bind(this, &ChatLogInputHandler::onCanSend), Bind(this, &ChatLogInputHandler::onOutcome));
}

// Runs only once the text has passed the chat log's checks, so a refused text leaves the row
// unlocked.
void ChatLogInputHandler::onCanSend() {
    if (pSendButton) {
        pSendButton->setEnabled(false);
    }
    if (pInputText) {
        pInputText->disableUserInput();
    }
}

void ChatLogInputHandler::onOutcome(const Ref<UserBehaviorResult>& outcome) {
    if (pInputText) {
        pInputText->enableUserInput();
    }
    if (pSendButton) {
        // The button follows the text again, as in onTextChanged(): on with text left in the
        // field, off with none.
        pSendButton->setEnabled(pInputText && !pInputText->text().value_or("").empty());
    }
    // A null outcome stands for a failure and is treated like an unsafe verdict: the row stays
    // open.
    if (outcome && outcome->isSafe) {
        Hide();
        return;
    }
    // The row stays open for another try: the field had to let go of the keys while the line was checked, and takes
    // them back, so that what the player types next goes into it.
    if (pInputText && pInputText->pVisible) {
        pInputText->AssignFocus();
    }
}

void ChatLogInputHandler::onTextChanged() {
    if (pSendButton && pInputText) {
        pSendButton->setEnabled(!pInputText->text().value_or("").empty());
    }
}

// The activity is reported only when the user model exists, but the focus signal goes out either
// way.
void ChatLogInputHandler::onFocusIn() {
    if (GameModels::pUser && GameModels::pUser->Activity) {
        GameModels::pUser->Activity->ChangeCurrentActivity(ACTIVITY_TYPING);
    }
    GameAction::CHAT_FOCUS_CHANGED->Dispatch();
}

void ChatLogInputHandler::onFocusOut() {
    if (GameModels::pUser && GameModels::pUser->Activity) {
        GameModels::pUser->Activity->ChangeCurrentActivity(ACTIVITY_NONE);
    }
}

void ChatLogInputHandler::onChatPressed(const Ref<BaseButton>&) {
    Show();
}

void ChatLogInputHandler::onCancelPressed(const Ref<BaseButton>&) {
    Hide();
}

// Removes the field and send button handlers by binding the same object and methods again, then
// drops both references. An outcome that arrives later finds them null and touches neither.
void ChatLogInputHandler::Dispose() {
    mHideIn = NO_HIDE_PENDING;
    if (pSendButton) {
        pSendButton->triggeredSignal()->remove(Bind(this, &ChatLogInputHandler::onSendPressed));
    }
    if (pInputText) {
        pInputText->inputActionSignal()->remove(Bind(this, &ChatLogInputHandler::onInputAction));
        pInputText->inputTextFocusIn()->remove(Bind(this, &ChatLogInputHandler::onFocusIn));
        pInputText->inputTextFocusOut()->remove(Bind(this, &ChatLogInputHandler::onFocusOut));
        pInputText->inputTextChangeSignal()->remove(Bind(this, &ChatLogInputHandler::onTextChanged));
    }
    pSendButton = nullptr;
    pInputText = nullptr;
}

}  // namespace tl
