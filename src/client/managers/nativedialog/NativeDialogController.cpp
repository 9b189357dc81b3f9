#include "client/managers/nativedialog/NativeDialogController.h"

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

struct NativeDialogState {
    Ref<INativeDialog> presenter;
    Callback<void(int32_t)> alertCallback;  // of the alert on screen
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
    DialogState().alertCallback = nullptr;
}

const Ref<INativeDialog>& NativeDialogController::presenter() {
    return DialogState().presenter;
}

bool NativeDialogController::HasAvailablePresenter() {
    const Ref<INativeDialog>& presenter = DialogState().presenter;
    return presenter && presenter->IsAvailable();
}

void NativeDialogController::Answer(int32_t response) {
    Callback<void(int32_t)> callback = std::exchange(DialogState().alertCallback, nullptr);
    if (callback) {
        callback(response);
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
    DialogState().alertCallback = callback;  // a later alert takes the answer over
    Callback<void()> cancel([] { Answer(RESPONSE_NEGATIVE); });
    Callback<void()> confirm([] { Answer(RESPONSE_POSITIVE); });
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
    if (HasAvailablePresenter()) {
        DialogState().presenter->DismissAllDialogs();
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
