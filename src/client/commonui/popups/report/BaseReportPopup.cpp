/*
 * Runs a report popup: the player picks one of reasons(), may add a comment, and the report goes
 * out through the ReportConfiguration passed in the params. OnComponentsCreated finds and wires
 * the components; Enter then takes the configuration and resets the state. mChosen and mSent
 * decide together whether sending is possible, and showChoice() brings the marks and the send
 * button in line after either changes. The popup closes without waiting for the answer, which is
 * shown in a popup of its own.
 */
#include "client/commonui/popups/report/BaseReportPopup.h"

#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/popups/PopupManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* THANKS_TITLE = "KT_REPORT_THANKS_TITLE";
constexpr const char* THANKS_TEXT = "KT_REPORT_THANKS_TEXT";
constexpr const char* ERROR_TEXT = "KT_GENERAL_ERROR";
constexpr const char* REASON_BUTTON_PREFIX = "reason_button_";
constexpr const char* REASON_MARK_PREFIX = "reason_mark_";

// Component names count from 1 while indices count from 0: index 0 gives "reason_button_1" and
// "reason_mark_1".
std::string Numbered(const char* prefix, size_t index) {
    return prefix + std::to_string(index + 1);
}

}  // namespace

void BaseReportPopup::Enqueue(const ClassOf<BasePopup>& popupClass, const Ref<ReportConfiguration>& configuration) {
    Value params = Value::MakeMap();
    params.set(PARAM_CONFIGURATION, Value(Ref<Object>(configuration)));
    PopupManager::GetInstance()->EnqueuePopup(popupClass, ClassOf<BasePopupTransition>(), params,
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void BaseReportPopup::OnComponentsCreated() {
    mReasonButtons.clear();
    for (size_t index = 0; index < reasons().size(); ++index) {
        // A missing button is stored as null, not skipped, so that position and reason index stay
        // equal. Without "reason_button_2" the third button still sits at index 2 and picks the
        // third reason.
        mReasonButtons.push_back(GetComponentByName<BaseButton>(Numbered(REASON_BUTTON_PREFIX, index)));
        if (mReasonButtons.back()) {
            mReasonButtons.back()->triggeredSignal()->add(Bind(this, &BaseReportPopup::onReason));
        }
    }
    mSendButton = GetComponentByName<BaseButton>("send_button");
    if (mSendButton) {
        mSendButton->triggeredSignal()->add(Bind(this, &BaseReportPopup::onSend));
    }
    for (const char* name : {"cancel_button", "close_button"}) {
        if (const Ref<BaseButton> cancel = GetComponentByName<BaseButton>(name)) {
            cancel->triggeredSignal()->add(Bind(this, &BaseReportPopup::onCancel));
        }
    }
    mComment = GetComponentByName<SmartInputText>("comment_input");
}

void BaseReportPopup::Enter() {
    mConfiguration = pParams.get(PARAM_CONFIGURATION).asObjectOf<ReportConfiguration>();
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(titleText());
    }
    // -1 stands for no choice: it matches no index, so showChoice() hides the marks and disables
    // sending.
    mChosen = -1;
    mSent = false;
    showChoice();
}

void BaseReportPopup::ChooseReason(int32_t index) {
    // An index outside the list leaves the earlier choice standing; with three reasons, 0 to 2 are
    // taken and 3 is ignored. This keeps mChosen fit to index reasons() in Send().
    if (index < 0 || static_cast<size_t>(index) >= reasons().size()) {
        return;
    }
    mChosen = index;
    showChoice();
}

// The chosen reason wears its mark; sending waits for a reason.
void BaseReportPopup::showChoice() {
    for (size_t index = 0; index < reasons().size(); ++index) {
        if (const Ref<DisplayObject> mark = GetComponentByName<DisplayObject>(Numbered(REASON_MARK_PREFIX, index))) {
            mark->setVisible(static_cast<int32_t>(index) == mChosen);
        }
    }
    if (mSendButton) {
        mSendButton->setEnabled(mChosen >= 0 && !mSent);
    }
}

// Gives none when the field is missing or has no text. The limit counts UTF-16 units, in which an
// emoji usually takes two or more.
std::optional<std::string> BaseReportPopup::comment() const {
    const std::optional<std::string> typed = mComment ? mComment->text() : std::nullopt;
    if (!typed) {
        return std::nullopt;
    }
    return std::string(Text::TruncateUtf16(*typed, MAX_COMMENT_UNITS));
}

void BaseReportPopup::Send() {
    if (mChosen < 0 || mSent || !mConfiguration) {
        return;
    }
    // Set before the report leaves, so a second tap returns at the check above. Nothing but
    // Enter() clears it.
    mSent = true;
    showChoice();
    // The comment is read while the input still exists, as closing comes after. Both callbacks are
    // static functions that need no popup, so the answer can arrive after this one is gone.
    mConfiguration->Report(reasons()[static_cast<size_t>(mChosen)], comment(),
                           Callback<void()>(&BaseReportPopup::OnTaken), Callback<void()>(&BaseReportPopup::OnRefused));
    CloseMe();
}

void BaseReportPopup::OnTaken() {
    SimpleTextPopup::OpenWith(THANKS_TEXT, THANKS_TITLE);
}

void BaseReportPopup::OnRefused() {
    SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
}

// One handler serves all the reason buttons and finds the reason by the button's position in
// mReasonButtons.
void BaseReportPopup::onReason(const Ref<BaseButton>& button) {
    for (size_t index = 0; index < mReasonButtons.size(); ++index) {
        if (mReasonButtons[index] == button) {
            ChooseReason(static_cast<int32_t>(index));
        }
    }
}

void BaseReportPopup::onSend(const Ref<BaseButton>& /*button*/) {
    Send();
}

void BaseReportPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

// Lets go of the configuration and the components. A later Send() would stop at the null
// configuration, and the null checks on the button and the comment field hold as well.
void BaseReportPopup::OnInnerDispose() {
    mConfiguration = nullptr;
    mReasonButtons.clear();
    mSendButton = nullptr;
    mComment = nullptr;
}

}  // namespace tl
