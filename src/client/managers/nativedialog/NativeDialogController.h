#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tl {

class INativeDialog;

/// The one entry to alerts, the hardware-acceleration prompt, pickers, the busy spinner and a progress bar. Without
/// an available presenter an alert answers "confirmed" at once.
class NativeDialogController final {
public:
    static constexpr int32_t RESPONSE_NEGATIVE = 0;
    static constexpr int32_t RESPONSE_POSITIVE = 1;

    /// Installs the in-game dialog presenter.
    static void Init();
    /// Installs another presenter; null removes it.
    static void SetPresenter(const Ref<INativeDialog>& presenter);
    /// The presenter installed, or null.
    static const Ref<INativeDialog>& presenter();

    /// Shows an alert; `callback` hears 0 when it is cancelled, 1 when it is confirmed, exactly once. A later alert
    /// replaces the texts on screen: when the player answers it, the askers of the alerts it replaced hear 0, as
    /// their alerts were closed with it.
    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& cancelLabel = "Close", const std::vector<std::string>& otherLabels = {},
                          const Callback<void(int32_t)>& callback = nullptr);
    static void ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                               const std::string& cancelLabel = "Close",
                                               const std::vector<std::string>& otherLabels = {},
                                               const Callback<void(int32_t)>& callback = nullptr);
    /// The start of the debug line logged as a spinner shows, before its text's key: a request's spinner may be gone
    /// by the next frame, when its reply is taken while the frame is shown.
    static constexpr const char* SPINNER_SHOWN_LINE = "spinner shown: ";

    /// Shows the spinner with the localised text of `key`, unless one shows already.
    static void ShowSpinner(const std::string& key);
    static void HideSpinner(bool now = false);
    static bool IsShowingSpinner();
    static std::string GetSpinnerText();
    static bool ShowProgressBar();
    static void UpdateProgressBar(double value);
    static void HideProgressBar();
    /// Hides both dialogs; every alert on them answers its asker 0, as if the player had closed it.
    static void DismissAllDialogs();
    static void ShowPicker(const std::string& title, const std::string& columnName,
                           const std::vector<std::string>& options, const Callback<void(int32_t)>& callback,
                           int32_t preselectedIndex = 0);
    /// Offers the bytes to the player as a file under a suggested name. The desktop keeps them in the player's
    /// pictures folder and says under which name; a file that could not be kept is the general error. True when
    /// the file was kept.
    static bool OfferToSave(std::span<const uint8_t> bytes, const std::string& suggestedName);

private:
    static bool HasAvailablePresenter();
    /// The player answered the alert `alertId` of a dialog: its asker hears `response`, the askers of the alerts
    /// that it replaced hear 0. Nothing when that alert was answered already.
    static void Answer(size_t dialog, uint64_t alertId, int32_t response);
    /// Every asker of a dialog hears 0: the dialog was closed without an answer.
    static void AnswerClosed(size_t dialog);
    static void Show(bool hardwarePrompt, const std::string& title, const std::string& message,
                     const std::string& cancelLabel, const std::vector<std::string>& otherLabels,
                     const Callback<void(int32_t)>& callback);
};

}  // namespace tl
