/*
 * Lets the player rename a creation in a text field and hands the accepted name to a callback.
 * Both buttons and the field's own input action lead to Confirm, which trims and checks the name,
 * then asks the content service to rename, or finishes at once when there is nothing to send. The
 * service answers through onRenamed or onRenameFailed, and finish closes the popup and calls back.
 * Enter fills the field found by OnComponentsCreated, so the components must exist before it runs.
 */
#include "client/commonui/ui/editor/EditorNameUpdatePopup.h"

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void EditorNameUpdatePopup::OpenWith(const Ref<UserContentValueObject>& content, const Named& callback) {
    if (!content) {
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<EditorNameUpdatePopup>(), ClassOf<BasePopupTransition>(),
        Value::MakeMap({{PARAM_CONTENT, Value(content)},
                        {PARAM_CALLBACK, PopupCallbackHolder<void(const std::string&, bool)>::Wrap(callback)}}),
        PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

Ref<ServerError> EditorNameUpdatePopup::ValidateContentName(const std::string& typed) {
    const std::string name(Text::Trim(typed));
    // The shared check's verdict stands unless it is about invalid characters; that one is set
    // aside and judged again below against the character set for content.
    if (const Ref<ServerError> verdict = ModerationService::ValidateName(name);
        verdict && verdict != ServerError::NamingInvalidCharacters) {
        return verdict;
    }
    // A creation's name may hold the punctuation of texts, which a player's name may not.
    if (ModerationService::USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP.matchesAny(name)) {
        return ServerError::NamingInvalidCharacters;
    }
    // Counted in UTF-16 units, not bytes: 32 pass here and 33 do not. An emoji outside the basic
    // plane takes two units, so 16 of them fit, while 17 make 34 and are too long.
    if (Text::Utf16Length(name) > MAX_NAME_UNITS) {
        return ServerError::NamingTooLong;
    }
    return nullptr;
}

void EditorNameUpdatePopup::OnComponentsCreated() {
    mInput = GetComponentByName<SmartInputText>("name_input_text_input");
    if (mInput) {
        mInput->inputActionSignal()->add(Bind(this, &EditorNameUpdatePopup::onInputAction));
    }
    if (Ref<BaseButton> confirm = GetComponentByName<BaseButton>("confirm_button")) {
        confirm->triggeredSignal()->add(Bind(this, &EditorNameUpdatePopup::onConfirm));
    }
    if (Ref<BaseButton> share = GetComponentByName<BaseButton>("share_button")) {
        share->triggeredSignal()->add(Bind(this, &EditorNameUpdatePopup::onShare));
    }
    if (Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &EditorNameUpdatePopup::onClose));
    }
}

void EditorNameUpdatePopup::Enter() {
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    mCallback = PopupCallbackHolder<void(const std::string&, bool)>::Unwrap(pParams.get(PARAM_CALLBACK));
    // Without content the field keeps the text it has, and Confirm does nothing.
    if (mInput && mContent) {
        mInput->setText(mContent->ContentName);
    }
}

void EditorNameUpdatePopup::Confirm() {
    if (!mContent || !mInput || mSending) {
        return;
    }
    const std::string name(Text::Trim(mInput->text().value_or("")));
    // The check comes before the comparison with the old name, so an unchanged name that breaks
    // the rules is refused as well.
    if (const Ref<ServerError> refused = ValidateContentName(name)) {
        SimpleTextPopup::ShowError(refused);
        return;
    }
    // An unchanged name needs no request: " Rover " is trimmed to "Rover", and if that is the
    // stored name the caller gets it straight away.
    if (name == mContent->ContentName || !ServiceManager::pContentService) {
        finish(name);
        return;
    }
    // Set before the call, so that a repeated tap cannot send a second request and an answer given
    // during the call is not overwritten.
    mSending = true;
    // The callbacks hold this reference, so the object outlives its disposal while an answer is
    // pending; mDisposed tells the handlers that the popup is gone.
    const Ref<EditorNameUpdatePopup> self(this);
    ServiceManager::pContentService->UpdateContentName(
        mContent, name,
        ContentService::SuccessCallback([self, name](const Value& accepted) { self->onRenamed(name, accepted); }),
        ContentService::ErrorCallback([self](const Ref<ServerError>& error) { self->onRenameFailed(error); }));
}

void EditorNameUpdatePopup::onRenameFailed(const Ref<ServerError>& error) {
    mSending = false;
    if (!mDisposed) {
        SimpleTextPopup::ShowError(error);
    }
}

void EditorNameUpdatePopup::onRenamed(const std::string& name, const Value& accepted) {
    mSending = false;
    if (mDisposed) {
        return;
    }
    if (!accepted.asBool()) {
        // The server's own rules refused the name: the player may try another.
        SimpleTextPopup::ShowError(ServerError::NamingInvalidCharacters);
        return;
    }
    LogInfo("editor: creation {} is named anew", mContent ? mContent->ContentId : -1);
    finish(name);
}

void EditorNameUpdatePopup::finish(const std::string& name) {
    // Callback and flag are taken out before CloseMe, because disposal clears mCallback. The
    // exchange also keeps a second finish from calling back again.
    const Named callback = std::exchange(mCallback, nullptr);
    const bool share = mShare;
    CloseMe();
    if (callback) {
        callback(name, share);
    }
}

void EditorNameUpdatePopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    mShare = false;
    Confirm();
}

void EditorNameUpdatePopup::onShare(const Ref<BaseButton>& /*button*/) {
    mShare = true;
    Confirm();
}

void EditorNameUpdatePopup::onInputAction(Ref<SmartInputText> /*input*/) {
    Confirm();
}

void EditorNameUpdatePopup::onClose(const Ref<BaseButton>& /*button*/) {
    // Dropping the callback means that the caller hears nothing after a close, even if a rename is
    // still answered.
    mCallback = nullptr;
    CloseMe();
}

void EditorNameUpdatePopup::OnInnerDispose() {
    mDisposed = true;
    mCallback = nullptr;
    mContent = nullptr;
}

}  // namespace tl
