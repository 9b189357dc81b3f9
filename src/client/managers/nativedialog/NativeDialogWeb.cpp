#include "client/managers/nativedialog/NativeDialogWeb.h"

#include "base/NotBuiltYet.h"

namespace tl {

void NativeDialogWeb::ShowAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                const std::vector<std::string>& otherLabels, const Callback<void()>& cancelCallback,
                                const Callback<void()>& confirmCallback) {
    NotBuiltYet("in-game dialogs");
}

void NativeDialogWeb::ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                                     const std::string& cancelLabel,
                                                     const std::vector<std::string>& otherLabels,
                                                     const Callback<void()>& cancelCallback,
                                                     const Callback<void()>& confirmCallback) {
    NotBuiltYet("in-game dialogs");
}

void NativeDialogWeb::ShowSpinner(const std::string& text) {
    NotBuiltYet("in-game dialogs");
}

void NativeDialogWeb::HideSpinner(bool now) {
    NotBuiltYet("in-game dialogs");
}

bool NativeDialogWeb::IsShowingSpinner() const {
    NotBuiltYet("in-game dialogs");
    return false;
}

std::string NativeDialogWeb::GetSpinnerText() const {
    NotBuiltYet("in-game dialogs");
    return std::string();
}

bool NativeDialogWeb::ShowProgressBar() {
    NotBuiltYet("in-game dialogs");
    return false;
}

void NativeDialogWeb::UpdateProgressBar(double value) {
    NotBuiltYet("in-game dialogs");
}

void NativeDialogWeb::HideProgressBar() {
    NotBuiltYet("in-game dialogs");
}

bool NativeDialogWeb::IsAvailable() const {
    NotBuiltYet("in-game dialogs");
    return false;
}

void NativeDialogWeb::DismissAllDialogs() {
    NotBuiltYet("in-game dialogs");
}

void NativeDialogWeb::ShowPicker(const std::string& title, const std::string& columnName,
                                 const std::vector<std::string>& options, const Callback<void(int32_t)>& callback,
                                 int32_t preselectedIndex) {
    NotBuiltYet("in-game dialogs");
}

}  // namespace tl
