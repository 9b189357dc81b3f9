/*
 * Declares the presenter that NativeDialogController::Init installs. It holds just the two popups;
 * spinner and picker live elsewhere in the UI and are reached when called.
 */
#pragma once

#include "client/managers/nativedialog/INativeDialog.h"

namespace tl {
// A forward declaration keeps the popup's header out of every file that includes this one.
class NativeDialogWebPopup;
}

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
    // Overrides the default false, as the overlay here can still be visible while it hides.
    bool IsHidingSpinner() const override;
    std::string GetSpinnerText() const override;
    // Returns false, and the two progress calls below do nothing.
    bool ShowProgressBar() override;
    void UpdateProgressBar(double value) override;
    void HideProgressBar() override;
    bool IsAvailable() const override;
    void DismissAllDialogs() override;
    void ShowPicker(const std::string& title, const std::string& columnName, const std::vector<std::string>& options,
                    const Callback<void(int32_t)>& callback, int32_t preselectedIndex) override;

    /// The alert dialog and the hardware-acceleration dialog; null until their first use.
    const Ref<NativeDialogWebPopup>& alertDialog() const { return mAlertDialog; }
    const Ref<NativeDialogWebPopup>& hardwareAccelerationDialog() const { return mHardwareAccelerationDialog; }

private:
    // Kept after the dialog is hidden, for reuse; a non-null reference therefore does not mean
    // that an alert is on screen.
    Ref<NativeDialogWebPopup> mAlertDialog;
    // Apart from the alert's popup, so that showing one does not replace the texts or callbacks of
    // the other.
    Ref<NativeDialogWebPopup> mHardwareAccelerationDialog;
};

}  // namespace tl
