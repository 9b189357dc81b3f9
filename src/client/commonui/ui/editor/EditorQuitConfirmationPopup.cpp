/*
 * Asks what to do with unsaved changes and reports the choice as a number. Enter takes the
 * callback out of the parameters, and the two buttons and OnExit all reply through answer, which
 * uses the callback up. The buttons answer before they close, so the reply that OnExit gives
 * afterwards finds no callback left.
 */
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void EditorQuitConfirmationPopup::OpenWith(const Callback<void(int32_t)>& callback) {
    Value params = Value::MakeMap();
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(int32_t)>::Wrap(callback));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EditorQuitConfirmationPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

std::vector<std::string> EditorQuitConfirmationPopup::dynamicDependencies() const {
    return {"big_asset.explosion_icon", "big_asset.sunrays_asset"};
}

void EditorQuitConfirmationPopup::OnComponentsCreated() {
    mSaveButton = GetComponentByName<BaseButton>("save_button");
    mExitButton = GetComponentByName<BaseButton>("exit_button");
    if (mSaveButton) {
        mSaveButton->triggeredSignal()->add(Bind(this, &EditorQuitConfirmationPopup::onSave));
    }
    if (mExitButton) {
        mExitButton->triggeredSignal()->add(Bind(this, &EditorQuitConfirmationPopup::onExit));
    }
}

void EditorQuitConfirmationPopup::Enter() {
    mCallback = PopupCallbackHolder<void(int32_t)>::Unwrap(pParams.get(PARAM_CALLBACK));
}

// The first reply wins. After a tap on save the callback hears 0; the exit that follows calls
// answer with 2, finds mCallback empty and does nothing.
void EditorQuitConfirmationPopup::answer(int32_t response) {
    if (Callback<void(int32_t)> callback = std::move(mCallback)) {
        // A moved-from callback need not be empty, so it is cleared explicitly, and before the
        // call, in case the callback leads back here.
        mCallback = nullptr;
        callback(response);
    }
}

void EditorQuitConfirmationPopup::onSave(const Ref<BaseButton>& /*button*/) {
    // Has to precede CloseMe: if the exit ran first, the callback would hear 2 instead of the
    // player's choice.
    answer(RESPONSE_SAVE);
    CloseMe();
}

void EditorQuitConfirmationPopup::onExit(const Ref<BaseButton>& /*button*/) {
    answer(RESPONSE_EXIT);
    CloseMe();
}

void EditorQuitConfirmationPopup::OnExit() {
    answer(RESPONSE_CLOSED);
}

void EditorQuitConfirmationPopup::OnInnerDispose() {
    // The callback stays: the popup manager disposes a popup before its exit, which gives the answer of a close.
    if (mSaveButton) {
        mSaveButton->triggeredSignal()->remove(Bind(this, &EditorQuitConfirmationPopup::onSave));
    }
    if (mExitButton) {
        mExitButton->triggeredSignal()->remove(Bind(this, &EditorQuitConfirmationPopup::onExit));
    }
    mSaveButton = nullptr;
    mExitButton = nullptr;
}

}  // namespace tl
