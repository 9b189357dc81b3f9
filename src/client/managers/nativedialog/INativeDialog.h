#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tl {

/// A presenter of alerts, the hardware-acceleration prompt, option pickers, the busy spinner and a progress bar.
class INativeDialog : public virtual Object {
public:
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                           const std::vector<std::string>& otherLabels, const Callback<void()>& cancelCallback,
                           const Callback<void()>& confirmCallback) = 0;
    virtual void ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                                const std::string& cancelLabel,
                                                const std::vector<std::string>& otherLabels,
                                                const Callback<void()>& cancelCallback,
                                                const Callback<void()>& confirmCallback) = 0;
    virtual void ShowSpinner(const std::string& text) = 0;
    virtual void HideSpinner(bool now) = 0;
    virtual bool IsShowingSpinner() const = 0;
    /// Whether a spinner that still shows is on its way out after a hide; false for a presenter that hides at once.
    virtual bool IsHidingSpinner() const { return false; }
    virtual std::string GetSpinnerText() const = 0;
    /// Whether a bar is shown.
    virtual bool ShowProgressBar() = 0;
    virtual void UpdateProgressBar(double value) = 0;
    virtual void HideProgressBar() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void DismissAllDialogs() = 0;
    virtual void ShowPicker(const std::string& title, const std::string& columnName,
                            const std::vector<std::string>& options, const Callback<void(int32_t)>& callback,
                            int32_t preselectedIndex) = 0;
};

}  // namespace tl
