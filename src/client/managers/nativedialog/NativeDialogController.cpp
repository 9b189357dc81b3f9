#include "client/managers/nativedialog/NativeDialogController.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/INativeDialog.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "platform/storage/SaveFileDialog.h"

namespace tl {
namespace {

constexpr const char* SAVED_TEXT = "KT_SHARE_PICTURE_SAVED";
constexpr const char* SAVED_TITLE = "KT_SHARE_PICTURE_SAVED_TITLE";
constexpr const char* ERROR_TEXT = "KT_GENERAL_ERROR";

// The two dialogs of a presenter: alerts, and the hardware-acceleration prompt beside them.
enum class DialogKind : size_t { Alert, HardwarePrompt };
constexpr size_t DIALOG_KINDS = 2;

// An alert shown and not answered yet, with the asker who hears its answer.
struct PendingAlert {
    uint64_t id = 0;
    Callback<void(int32_t)> callback;
};

struct NativeDialogState {
    Ref<INativeDialog> presenter;
    // Of each dialog, every alert it showed since it was last closed: a later alert replaces the texts on screen,
    // and when the dialog is closed its own asker hears the player's answer and the askers of the alerts it replaced
    // hear that theirs was closed.
    std::array<std::vector<PendingAlert>, DIALOG_KINDS> pending;
    uint64_t nextAlertId = 1;
};

NativeDialogState& DialogState() {
    static auto* state = new NativeDialogState();
    return *state;
}

}  // namespace

void NativeDialogController::Init() {
    DialogState().presenter = New<NativeDialogWeb>();
}

void NativeDialogController::SetPresenter(const Ref<INativeDialog>& presenter) {
    DialogState().presenter = presenter;
    for (std::vector<PendingAlert>& pending : DialogState().pending) {
        pending.clear();
    }
}

const Ref<INativeDialog>& NativeDialogController::presenter() {
    return DialogState().presenter;
}

bool NativeDialogController::HasAvailablePresenter() {
    const Ref<INativeDialog>& presenter = DialogState().presenter;
    return presenter && presenter->IsAvailable();
}

void NativeDialogController::Answer(size_t dialog, uint64_t alertId, int32_t response) {
    std::vector<PendingAlert>& pending = DialogState().pending[dialog];
    const bool open =
        std::ranges::any_of(pending, [alertId](const PendingAlert& alert) { return alert.id == alertId; });
    if (!open) {
        return;  // answered already, as by a dismissal
    }
    // An answer may show the next alert in the same dialog: that one waits for an answer of its own.
    for (const PendingAlert& alert : std::exchange(pending, {})) {
        if (alert.callback) {
            alert.callback(alert.id == alertId ? response : RESPONSE_NEGATIVE);
        }
    }
}

void NativeDialogController::AnswerClosed(size_t dialog) {
    for (const PendingAlert& alert : std::exchange(DialogState().pending[dialog], {})) {
        if (alert.callback) {
            alert.callback(RESPONSE_NEGATIVE);
        }
    }
}

void NativeDialogController::Show(bool hardwarePrompt, const std::string& title, const std::string& message,
                                  const std::string& cancelLabel, const std::vector<std::string>& otherLabels,
                                  const Callback<void(int32_t)>& callback) {
    if (!HasAvailablePresenter()) {
        if (callback) {
            callback(RESPONSE_POSITIVE);
        }
        return;
    }
    const size_t dialog = static_cast<size_t>(hardwarePrompt ? DialogKind::HardwarePrompt : DialogKind::Alert);
    const uint64_t alertId = DialogState().nextAlertId++;
    DialogState().pending[dialog].push_back({alertId, callback});
    Callback<void()> cancel([dialog, alertId] { Answer(dialog, alertId, RESPONSE_NEGATIVE); });
    Callback<void()> confirm([dialog, alertId] { Answer(dialog, alertId, RESPONSE_POSITIVE); });
    Ref<INativeDialog> presenter = DialogState().presenter;
    if (hardwarePrompt) {
        presenter->ShowHardwareAccelerationPrompt(title, message, cancelLabel, otherLabels, cancel, confirm);
    } else {
        presenter->ShowAlert(title, message, cancelLabel, otherLabels, cancel, confirm);
    }
}

void NativeDialogController::ShowAlert(const std::string& title, const std::string& message,
                                       const std::string& cancelLabel, const std::vector<std::string>& otherLabels,
                                       const Callback<void(int32_t)>& callback) {
    Show(false, title, message, cancelLabel, otherLabels, callback);
}

void NativeDialogController::ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                                            const std::string& cancelLabel,
                                                            const std::vector<std::string>& otherLabels,
                                                            const Callback<void(int32_t)>& callback) {
    Show(true, title, message, cancelLabel, otherLabels, callback);
}

void NativeDialogController::ShowSpinner(const std::string& key) {
    Ref<INativeDialog> presenter = DialogState().presenter;
    // A spinner that is fading out after a hide is going away: it is shown again, or the player would wait with no
    // sign of it.
    if (presenter && (!presenter->IsShowingSpinner() || presenter->IsHidingSpinner())) {
        presenter->ShowSpinner(localize(key));
        LogDebug("{}{}", SPINNER_SHOWN_LINE, key);
    }
}

void NativeDialogController::HideSpinner(bool now) {
    Ref<INativeDialog> presenter = DialogState().presenter;
    if (presenter && presenter->IsShowingSpinner()) {
        presenter->HideSpinner(now);
    }
}

bool NativeDialogController::IsShowingSpinner() {
    const Ref<INativeDialog>& presenter = DialogState().presenter;
    return presenter && presenter->IsShowingSpinner();
}

std::string NativeDialogController::GetSpinnerText() {
    const Ref<INativeDialog>& presenter = DialogState().presenter;
    return presenter ? presenter->GetSpinnerText() : std::string();
}

bool NativeDialogController::ShowProgressBar() {
    return HasAvailablePresenter() && DialogState().presenter->ShowProgressBar();
}

void NativeDialogController::UpdateProgressBar(double value) {
    if (HasAvailablePresenter()) {
        DialogState().presenter->UpdateProgressBar(value);
    }
}

void NativeDialogController::HideProgressBar() {
    if (HasAvailablePresenter()) {
        DialogState().presenter->HideProgressBar();
    }
}

void NativeDialogController::DismissAllDialogs() {
    if (!HasAvailablePresenter()) {
        return;
    }
    DialogState().presenter->DismissAllDialogs();
    // The game closed them: their askers hear it as a close, as if the player had closed them.
    for (size_t dialog = 0; dialog < DIALOG_KINDS; ++dialog) {
        AnswerClosed(dialog);
    }
}

void NativeDialogController::ShowPicker(const std::string& title, const std::string& columnName,
                                        const std::vector<std::string>& options,
                                        const Callback<void(int32_t)>& callback, int32_t preselectedIndex) {
    if (Ref<INativeDialog> presenter = DialogState().presenter) {
        presenter->ShowPicker(title, columnName, options, callback, preselectedIndex);
    }
}

bool NativeDialogController::OfferToSave(std::span<const uint8_t> bytes, const std::string& suggestedName) {
    const std::optional<std::filesystem::path> kept =
        bytes.empty() ? std::nullopt : SaveFileDialog::Offer(bytes, suggestedName);
    if (!kept) {
        SimpleTextPopup::OpenWith(localize(ERROR_TEXT), "", nullptr, SimpleTextPopup::POPUP_WARNING);
        return false;
    }
    LogInfo("save: the file is kept as {}", kept->string());
    SimpleTextPopup::OpenWith(localizeWithParams(SAVED_TEXT, {kept->filename().string()}), localize(SAVED_TITLE));
    return true;
}

}  // namespace tl
