/*
 * Replaces the native dialogs with an in-memory record that a test can read back. Showing and
 * hiding the spinner change the state that the getters report, while alerts, prompts and pickers
 * do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "client/managers/nativedialog/INativeDialog.h"

namespace tl::test {

/// The platform's dialogs, as far as a wait shows them: the spinner, its text and every text it was shown with.
class SpinnerDialog final : public INativeDialog {
public:
    // Neither callback is kept or run, so code that waits for an answer gets none from here.
    void ShowAlert(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&,
                   const Callback<void()>&, const Callback<void()>&) override {}
    void ShowHardwareAccelerationPrompt(const std::string&, const std::string&, const std::string&,
                                        const std::vector<std::string>&, const Callback<void()>&,
                                        const Callback<void()>&) override {}
    void ShowSpinner(const std::string& text) override {
        pSpinner = text;
        pShown.push_back(text);
    }
    // Shows are not counted: one hide ends them all, whatever the flag.
    void HideSpinner(bool) override { pSpinner.clear(); }
    // The text doubles as the shown flag, so only a non-empty text counts as showing.
    bool IsShowingSpinner() const override { return !pSpinner.empty(); }
    std::string GetSpinnerText() const override { return pSpinner; }
    bool ShowProgressBar() override { return false; }
    void UpdateProgressBar(double) override {}
    void HideProgressBar() override {}
    bool IsAvailable() const override { return true; }
    void DismissAllDialogs() override {}
    void ShowPicker(const std::string&, const std::string&, const std::vector<std::string>&,
                    const Callback<void(int32_t)>&, int32_t) override {}

    std::string pSpinner;
    // In call order, repeats included; hiding removes nothing.
    std::vector<std::string> pShown;
};

}  // namespace tl::test
