/*
 * Asks the player for a short text and hands the trimmed result to a single callback. OpenWith
 * packs the callback into the popup's parameters, and OnComponentsCreated takes it out again and
 * wires the field and buttons. The buttons only record an answer and close; OnExit delivers it, so
 * confirming and giving up report through the same place.
 */
#include "client/commonui/ui/socialitems/SocialItemTextPopup.h"

#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/popups/PopupManager.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

constexpr const char* TEXT_POPUP_CONFIRM_BUTTON = "confirm_button";
constexpr const char* TEXT_POPUP_CANCEL_BUTTON = "cancel_button";
constexpr const char* TEXT_POPUP_CLOSE_BUTTON = "close_button";
/// The confirm button's colours while the message may go up, and while it may not.
constexpr const char* TEXT_POPUP_READY_SCHEME = "green";
constexpr const char* TEXT_POPUP_EMPTY_SCHEME = "gray";

}  // namespace

void SocialItemTextPopup::OpenWith(const Answered& callback) {
    Value params = Value::MakeMap();
    // The signature given to the holder here must match the one that OnComponentsCreated unwraps
    // with.
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(const std::optional<std::string>&)>::Wrap(callback));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<SocialItemTextPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

// A missing field or unset text counts as empty: "  hi " gives "hi", and "   " gives an empty
// string.
std::string SocialItemTextPopup::message() const {
    const std::string typed = mInput ? mInput->text().value_or("") : std::string();
    return std::string(Text::TrimWhitespace(typed));
}

void SocialItemTextPopup::OnComponentsCreated() {
    mInput = GetComponentByName<SmartInputText>(INPUT);
    mConfirmButton = GetComponentByName<ComposedButton>(TEXT_POPUP_CONFIRM_BUTTON);
    if (mConfirmButton) {
        mConfirmButton->triggeredSignal()->add(Bind(this, &SocialItemTextPopup::onConfirm));
    }
    for (const char* name : {TEXT_POPUP_CANCEL_BUTTON, TEXT_POPUP_CLOSE_BUTTON}) {
        if (const Ref<BaseButton> button = GetComponentByName<BaseButton>(name)) {
            button->triggeredSignal()->add(Bind(this, &SocialItemTextPopup::onCancel));
        }
    }
    if (mInput) {
        mInput->inputTextChangeSignal()->add(Bind(this, &SocialItemTextPopup::onTextChanged));
    }
    mCallback = PopupCallbackHolder<void(const std::optional<std::string>&)>::Unwrap(pParams.get(PARAM_CALLBACK));
    mAnswer = std::nullopt;
    // Run once by hand, since the player has typed nothing yet: the confirm button would otherwise
    // keep the layout's own look and state until the first change.
    onTextChanged();
}

void SocialItemTextPopup::OnEntered() {
    if (mInput) {
        mInput->AssignFocus();
    }
    LogInfo("social items: the text popup asks for a message");
}

void SocialItemTextPopup::onTextChanged() {
    if (!mConfirmButton) {
        return;
    }
    const bool ready = !message().empty();
    mConfirmButton->SetColors(ready ? TEXT_POPUP_READY_SCHEME : TEXT_POPUP_EMPTY_SCHEME);
    mConfirmButton->setEnabled(ready);
}

void SocialItemTextPopup::onConfirm() {
    const std::string typed = message();
    // The text is checked again rather than relying on the disabled button. A second tap while the
    // popup closes finds mAnswer set and does nothing.
    if (typed.empty() || mAnswer) {
        return;
    }
    mAnswer = typed;
    CloseMe();
}

void SocialItemTextPopup::onCancel() {
    mAnswer = std::nullopt;
    CloseMe();
}

void SocialItemTextPopup::OnExit() {
    // The callback is moved out of the member before the call, so it runs at most once even if
    // OnExit is entered again.
    if (Answered callback = std::exchange(mCallback, nullptr)) {
        callback(mAnswer);
    }
}

}  // namespace tl
