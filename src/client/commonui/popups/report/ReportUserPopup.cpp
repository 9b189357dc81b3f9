#include "client/commonui/popups/report/ReportUserPopup.h"

#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* TITLE = "KT_REPORT_USER_TITLE";
constexpr const char* THANKS_TITLE = "KT_REPORT_THANKS_TITLE";
constexpr const char* THANKS_TEXT = "KT_REPORT_THANKS_TEXT";
constexpr const char* ALREADY_TITLE = "KT_REPORT_ALREADY_TITLE";
constexpr const char* ALREADY_TEXT = "KT_REPORT_ALREADY_TEXT_USER";
constexpr const char* ERROR_TEXT = "KT_GENERAL_ERROR";
constexpr const char* REASON_BUTTON_PREFIX = "reason_button_";
constexpr const char* REASON_MARK_PREFIX = "reason_mark_";

std::string Numbered(const char* prefix, size_t index) {
    return prefix + std::to_string(index + 1);
}

}  // namespace

const std::array<ReportReason, ReportUserPopup::REASON_COUNT>& ReportUserPopup::Reasons() {
    static const std::array<ReportReason, REASON_COUNT> reasons = {{
        {1, "BULLYING"},
        {2, "INAPPROPRIATE_LANGUAGE"},
        {3, "PERSONAL_INFORMATION"},
        {4, "INAPPROPRIATE_NAME"},
        {5, "CHEATING"},
        {6, "OTHER"},
    }};
    return reasons;
}

void ReportUserPopup::OpenWith(const std::string& profileId, const std::string& name, const std::string& country) {
    if (profileId.empty()) {
        return;
    }
    const Ref<ReportConfiguration> configuration = ReportConfiguration::ForUser(profileId, name, country);
    if (configuration->AlreadyReported()) {
        SimpleTextPopup::OpenWith(ALREADY_TEXT, ALREADY_TITLE);
        return;
    }
    Value params = Value::MakeMap();
    params.set(PARAM_CONFIGURATION, Value(Ref<Object>(configuration)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ReportUserPopup>(), ClassOf<BasePopupTransition>(),
                                              params, PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void ReportUserPopup::OnComponentsCreated() {
    for (size_t index = 0; index < REASON_COUNT; ++index) {
        mReasonButtons[index] = GetComponentByName<BaseButton>(Numbered(REASON_BUTTON_PREFIX, index));
        if (mReasonButtons[index]) {
            mReasonButtons[index]->triggeredSignal()->add(Bind(this, &ReportUserPopup::onReason));
        }
    }
    mSendButton = GetComponentByName<BaseButton>("send_button");
    if (mSendButton) {
        mSendButton->triggeredSignal()->add(Bind(this, &ReportUserPopup::onSend));
    }
    for (const char* name : {"cancel_button", "close_button"}) {
        if (const Ref<BaseButton> cancel = GetComponentByName<BaseButton>(name)) {
            cancel->triggeredSignal()->add(Bind(this, &ReportUserPopup::onCancel));
        }
    }
    mComment = GetComponentByName<SmartInputText>("comment_input");
}

void ReportUserPopup::Enter() {
    mConfiguration = pParams.get(PARAM_CONFIGURATION).asObjectOf<ReportConfiguration>();
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(localizeWithParams(TITLE, {mConfiguration ? mConfiguration->pOwnerUsername : std::string()}));
    }
    mChosen = -1;
    mSent = false;
    showChoice();
}

void ReportUserPopup::ChooseReason(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= REASON_COUNT) {
        return;
    }
    mChosen = index;
    showChoice();
}

// The chosen reason wears its mark; sending waits for a reason.
void ReportUserPopup::showChoice() {
    for (size_t index = 0; index < REASON_COUNT; ++index) {
        if (const Ref<DisplayObject> mark = GetComponentByName<DisplayObject>(Numbered(REASON_MARK_PREFIX, index))) {
            mark->setVisible(static_cast<int32_t>(index) == mChosen);
        }
    }
    if (mSendButton) {
        mSendButton->setEnabled(mChosen >= 0 && !mSent);
    }
}

std::optional<std::string> ReportUserPopup::comment() const {
    const std::optional<std::string> typed = mComment ? mComment->text() : std::nullopt;
    if (!typed) {
        return std::nullopt;
    }
    return std::string(Text::TruncateUtf16(*typed, MAX_COMMENT_UNITS));
}

void ReportUserPopup::Send() {
    if (mChosen < 0 || mSent || !mConfiguration) {
        return;
    }
    mSent = true;
    showChoice();
    mConfiguration->Report(Reasons()[static_cast<size_t>(mChosen)], comment(),
                           Callback<void()>(&ReportUserPopup::OnTaken), Callback<void()>(&ReportUserPopup::OnRefused));
    CloseMe();
}

void ReportUserPopup::OnTaken() {
    SimpleTextPopup::OpenWith(THANKS_TEXT, THANKS_TITLE);
}

void ReportUserPopup::OnRefused() {
    SimpleTextPopup::OpenWith(ERROR_TEXT, "", nullptr, SimpleTextPopup::POPUP_WARNING);
}

void ReportUserPopup::onReason(const Ref<BaseButton>& button) {
    for (size_t index = 0; index < REASON_COUNT; ++index) {
        if (mReasonButtons[index] == button) {
            ChooseReason(static_cast<int32_t>(index));
        }
    }
}

void ReportUserPopup::onSend(const Ref<BaseButton>& /*button*/) {
    Send();
}

void ReportUserPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void ReportUserPopup::OnInnerDispose() {
    mConfiguration = nullptr;
    mReasonButtons = {};
    mSendButton = nullptr;
    mComment = nullptr;
}

}  // namespace tl
