/*
 * Runs the e-mail form from its parameters to the platform's answer. CreateParams prepares the
 * texts for both ways of queuing, OnComponentsCreated puts them into the layout, and a confirmed
 * address goes to SetUserMail. One of two callbacks then ends the flow, and both hide the spinner
 * that the base class raised and close the popup. The first-mail flag picks the wording and is
 * also passed to the platform.
 */
#include "client/commonui/popups/EnterMailPopup.h"

#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/errors/ServerError.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* PLACEHOLDER = "{0}";

// Returns a reference in both cases, so the empty value is a static that outlives the call. A
// missing user reads as no address, but a user that is set must have its Halvane set too.
const std::optional<std::string>& CurrentEmail() {
    static const std::optional<std::string> none;
    return GameModels::pUser ? GameModels::pUser->Halvane->UserEmail : none;
}

}  // namespace

// The texts are localized before they are stored, so setText shows them as they are. With
// firstEmail false, the title is the text of HLV_CHANGE_EMAIL_TITLE and PARAM_FIRST_MAIL carries
// false.
Value EnterMailPopup::CreateParams(bool firstEmail) {
    return Value::MakeMap({
        {PARAM_TITLE, localize(firstEmail ? "REGISTER_EMAIL" : "HLV_CHANGE_EMAIL_TITLE")},
        {PARAM_MESSAGE, localize(firstEmail ? "HLV_REG_EMAIL_DESCRIPTION" : "HLV_CHANGE_EMAIL_DESCRIPTION")},
        {PARAM_SECOND_MESSAGE, localize(firstEmail ? "HLV_WILL_NOT_SHARE_EMAIL" : "HLV_EXISTING_EMAIL")},
        {PARAM_INPUT_TITLE, localize(firstEmail ? "HLV_EMAIL" : "HLV_REG_ANOTHER_EMAIL")},
        {PARAM_INPUT_DEFAULT, localize(firstEmail ? "HLV_WRITE_EMAIL" : "HLV_WRITE_NEW_EMAIL")},
        {PARAM_FIRST_MAIL, Value(firstEmail)},
    });
}

void EnterMailPopup::OpenWith(bool firstEmail) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EnterMailPopup>(), ClassOf<BasePopupTransition>(),
                                              CreateParams(firstEmail), PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void EnterMailPopup::OpenWithQueue(bool firstEmail, const Ref<PopupQueueHandler>& popupQueue) {
    // A null queue means that nothing is shown; there is no fallback to the popup manager.
    if (popupQueue) {
        popupQueue->AddPopup(ClassOf<BasePopup>::Of<EnterMailPopup>(), ClassOf<BasePopupTransition>(),
                             CreateParams(firstEmail), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

void EnterMailPopup::setText(const char* field, const char* param) {
    if (Ref<TextField> text = GetComponentByName<TextField>(field)) {
        text->setText(pParams.get(param).asText());
    }
}

void EnterMailPopup::OnComponentsCreated() {
    // The base call comes first because it finds mInputText, which is used below.
    EmailRequiredBasePopup::OnComponentsCreated();
    mFirstMail = pParams.get(PARAM_FIRST_MAIL).asBool();
    setText("title_text", PARAM_TITLE);
    setText("message_text", PARAM_MESSAGE);
    setText("email_title", PARAM_INPUT_TITLE);
    setText("second_message_text", PARAM_SECOND_MESSAGE);
    if (mInputText && mInputText->defaultText()) {
        mInputText->defaultText()->setText(pParams.get(PARAM_INPUT_DEFAULT).asText());
    }
    const Ref<TextField> current = GetComponentByName<TextField>("personal_email_text");
    if (!current) {
        return;
    }
    // Only a change of an address already on record makes this field visible again; a first
    // registration leaves it hidden.
    current->setVisible(false);
    if (!mFirstMail && CurrentEmail()) {
        // The address is the player's own typing: it is shown as text, never as markup.
        current->setHtmlText(" <FONT COLOR=\"" + std::string(CURRENT_ADDRESS_COLOUR) + "\">" +
                             Text::EscapeMarkup(*CurrentEmail()) + "</FONT>");
        current->setVisible(true);
    }
}

void EnterMailPopup::OnConfirmed(const std::string& email) {
    // Kept because onMailSet gets no address from the platform and may need this one for its
    // message.
    mEnteredEmail = email;
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    if (!platform || !platform->isInitialized()) {
        // Nobody would answer: the busy screen must not stay up.
        onMailFailed();
        return;
    }
    platform->SetUserMail(email, mFirstMail, Bind(this, &EnterMailPopup::onMailSet),
                          Bind(this, &EnterMailPopup::onMailFailed));
}

// Serves both as the platform's failure callback and as the direct answer when no initialized
// platform exists.
void EnterMailPopup::onMailFailed() {
    NativeDialogController::HideSpinner();
    SimpleTextPopup::ShowError(ServerError::Unknown);
    CloseMe();
}

void EnterMailPopup::onMailSet() {
    NativeDialogController::HideSpinner();
    CloseMe();
    // A first registration names the typed address. A change names the one that the user model
    // holds at this moment, and the typed one only if the model holds none.
    const std::string text = mFirstMail ? Text::ReplaceFirst(localize("HLV_REG_MAIL_SENT"), PLACEHOLDER, mEnteredEmail)
                                        : Text::ReplaceFirst(localize("HLV_CHANGE_MAIL_SENT"), PLACEHOLDER,
                                                             CurrentEmail().value_or(mEnteredEmail));
    SafetyInformationPopup::OpenWith("HLV_THANK_YOU", text);
}

void SafetyInformationPopup::OpenWith(const std::string& titleKey, const std::string& text) {
    // The text arrives finished, with the address already filled in, while the title is still a
    // key.
    SimpleTextPopup::OpenWith(text, titleKey, nullptr, SimpleTextPopup::POPUP_INFO);
}

}  // namespace tl
