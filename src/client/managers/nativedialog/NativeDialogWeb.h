#pragma once

#include "client/managers/nativedialog/INativeDialog.h"

namespace tl {

/// The dialog presenter of every edition: the game's own drawn alert, spinner and picker.
class NativeDialogWeb final : public INativeDialog {
public:
    void ShowAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                   const std::vector<std::string>& otherLabels, const Callback<void()>& cancelCallback,
                   const Callback<void()>& confirmCallback) override;
    void ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                        const std::string& cancelLabel, const std::vector<std::string>& otherLabels,
                                        const Callback<void()>& cancelCallback,
                                        const Callback<void()>& confirmCallback) override;
    void ShowSpinner(const std::string& text) override;
    void HideSpinner(bool now) override;
    bool IsShowingSpinner() const override;
    std::string GetSpinnerText() const override;
    bool ShowProgressBar() override;
    void UpdateProgressBar(double value) override;
    void HideProgressBar() override;
    /// Not available until the drawn dialogs exist, so that alerts answer at once.
    bool IsAvailable() const override;
    void DismissAllDialogs() override;
    void ShowPicker(const std::string& title, const std::string& columnName, const std::vector<std::string>& options,
                    const Callback<void(int32_t)>& callback, int32_t preselectedIndex) override;
};

}  // namespace tl
