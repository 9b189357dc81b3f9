/*
 * Turns the presenter's calls into the game's own drawn UI. Alerts and the hardware prompt go to
 * two popups that are made once and then reused, the spinner goes to the loading overlay of the 2D
 * root, and the picker goes to the popup manager's queue. Spinner state is not kept here: each
 * call looks the overlay up again and asks it. Answers travel back through the callbacks handed
 * in, so the caller decides what a button means.
 */
#include "client/managers/nativedialog/NativeDialogWeb.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreenSimple.h"
#include "client/commonui/popups/DropDownBasePopup.h"
#include "client/managers/nativedialog/NativeDialogWebPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"

namespace tl {
namespace {

constexpr const char* ALERT_DIALOG_ASSET = "native_dialog";
constexpr const char* HARDWARE_ACCELERATION_DIALOG_ASSET = "hardware_acceleration_dialog";

// The dialog, made on its first use and reused afterwards.
const Ref<NativeDialogWebPopup>& NativeDialogWebDialog(Ref<NativeDialogWebPopup>& dialog, const char* asset) {
    // The member itself is passed by reference, so the popup made here stays with the presenter.
    // The asset name matters on that first call alone.
    if (!dialog) {
        dialog = New<NativeDialogWebPopup>(asset);
    }
    return dialog;
}

}  // namespace

void NativeDialogWeb::ShowAlert(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                const std::vector<std::string>& otherLabels, const Callback<void()>& cancelCallback,
                                const Callback<void()>& confirmCallback) {
    // A second alert while one is open lands in the same popup and replaces its callbacks without
    // running them; NativeDialogController tells the earlier asker.
    NativeDialogWebDialog(mAlertDialog, ALERT_DIALOG_ASSET)
        ->Show(title, message, cancelLabel, otherLabels, cancelCallback, confirmCallback);
}

void NativeDialogWeb::ShowHardwareAccelerationPrompt(const std::string& title, const std::string& message,
                                                     const std::string& cancelLabel,
                                                     const std::vector<std::string>& otherLabels,
                                                     const Callback<void()>& cancelCallback,
                                                     const Callback<void()>& confirmCallback) {
    NativeDialogWebDialog(mHardwareAccelerationDialog, HARDWARE_ACCELERATION_DIALOG_ASSET)
        ->Show(title, message, cancelLabel, otherLabels, cancelCallback, confirmCallback);
}

namespace {

// The busy overlay of the 2D root, or null before the root exists.
Ref<LoadingScreenSimple> NativeDialogBusyOverlay() {
    // Read on each call rather than stored, so a root created after this presenter is picked up.
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pLoadingScreenSimple : nullptr;
}

}  // namespace

void NativeDialogWeb::ShowSpinner(const std::string& text) {
    // Without an overlay the request is dropped, not remembered. IsShowingSpinner then stays
    // false, so the controller passes its next ShowSpinner on.
    if (Ref<LoadingScreenSimple> overlay = NativeDialogBusyOverlay()) {
        overlay->Show(text);
    }
}

void NativeDialogWeb::HideSpinner(bool now) {
    if (Ref<LoadingScreenSimple> overlay = NativeDialogBusyOverlay()) {
        overlay->Hide(now);
    }
}

bool NativeDialogWeb::IsShowingSpinner() const {
    Ref<LoadingScreenSimple> overlay = NativeDialogBusyOverlay();
    return overlay && overlay->visible();
}

bool NativeDialogWeb::IsHidingSpinner() const {
    Ref<LoadingScreenSimple> overlay = NativeDialogBusyOverlay();
    // An overlay can be visible and hiding at once; the controller checks both before it decides
    // to show the spinner again.
    return overlay && overlay->isHiding();
}

std::string NativeDialogWeb::GetSpinnerText() const {
    Ref<LoadingScreenSimple> overlay = NativeDialogBusyOverlay();
    // Empty both without an overlay and with an overlay that has no text, so the two cases look
    // alike to the caller.
    return overlay && overlay->GetRawText() ? *overlay->GetRawText() : std::string();
}

// There is no progress bar: callers fall back to their own progress display.
bool NativeDialogWeb::ShowProgressBar() {
    return false;
}

void NativeDialogWeb::UpdateProgressBar(double /*value*/) {}

void NativeDialogWeb::HideProgressBar() {}

bool NativeDialogWeb::IsAvailable() const {
    // True even before the 2D root exists, so the controller does not take its path that confirms
    // an alert at once.
    return true;
}

void NativeDialogWeb::DismissAllDialogs() {
    // The braced list copies both references, so the popups stay alive through the loop. Hiding
    // runs no callback: the controller answers the askers after this returns.
    for (const Ref<NativeDialogWebPopup>& dialog : {mAlertDialog, mHardwareAccelerationDialog}) {
        if (dialog) {
            dialog->Hide();
        }
    }
}

void NativeDialogWeb::ShowPicker(const std::string& title, const std::string& /*columnName*/,
                                 const std::vector<std::string>& options, const Callback<void(int32_t)>& callback,
                                 int32_t /*preselectedIndex*/) {
    // Each row carries its place, so that the pick reaches the caller as the index it asked with.
    Value rows = Value::MakeList();
    // Options "A" and "B" become the rows {text "A", index 0} and {text "B", index 1}; picking "B"
    // calls back with 1.
    for (size_t index = 0; index < options.size(); ++index) {
        rows.push(Value::MakeMap({{"text", options[index]}, {"index", static_cast<int32_t>(index)}}));
    }
    Value params = Value::MakeMap();
    params.set(DropDownBasePopup::PARAM_OPTIONS, rows);
    params.set(DropDownBasePopup::PARAM_TITLE, title);
    if (callback) {
        // The callback is captured by value, because the pick comes after this call has returned.
        params.set(DropDownBasePopup::PARAM_CALLBACK, DropDownBasePopup::WrapCallback([callback](const Value& row) {
                       callback(row.get("index").asInt());
                   }));
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<DropDownBasePopup>(),
                                              ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>(),
                                              params, PopupManager::TOP_LAYER, PopupManager::DOCK_BOTTOM);
}

}  // namespace tl
