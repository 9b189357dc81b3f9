/*
 * Opens the pause popup and lets the player switch between first and third person view. Show packs
 * the handlers into the popup's parameters, and Enter takes the camera handler out again. A click
 * on a camera button goes through chooseCamera, which stores the choice, tells the handler and
 * then redraws the buttons from the stored setting.
 */
#include "client/commonui/popups/BasePausePopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

/// The choice that is not the player's current one stands out less.
constexpr double UNCHOSEN_ALPHA = 0.6;

}  // namespace

void BasePausePopup::Show(const ControlsTypeHandler& controlsType, const CameraTypeHandler& cameraType) {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // An open pause popup is removed before the new one is queued, so the handlers of this call
    // are the ones in use.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<BasePausePopup>());
    Value params = Value::MakeMap();
    // Parameters are Values, so a callback has to be wrapped in a holder. Enter must unwrap it
    // with the same signature, here void(bool) for the camera.
    params.set(PARAM_CONTROLS_HANDLER, PopupCallbackHolder<void(int32_t)>::Wrap(controlsType));
    params.set(PARAM_CAMERA_HANDLER, PopupCallbackHolder<void(bool)>::Wrap(cameraType));
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<BasePausePopup>(), ClassOf<BasePopupTransition>(), params,
                         PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void BasePausePopup::OnComponentsCreated() {
    mFirstPerson = GetComponentByName<BaseButton>("first_person_button");
    mThirdPerson = GetComponentByName<BaseButton>("third_person_button");
    if (mFirstPerson) {
        mFirstPerson->triggeredSignal()->add(Bind(this, &BasePausePopup::onFirstPerson));
    }
    if (mThirdPerson) {
        mThirdPerson->triggeredSignal()->add(Bind(this, &BasePausePopup::onThirdPerson));
    }
    if (const Ref<BaseButton> resume = GetComponentByName<BaseButton>("resume_button")) {
        resume->triggeredSignal()->add(Bind(this, &BasePausePopup::onResume));
    }
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &BasePausePopup::onResume));
    }
}

void BasePausePopup::Enter() {
    mCameraType = PopupCallbackHolder<void(bool)>::Unwrap(pParams.get(PARAM_CAMERA_HANDLER));
    showCameraChoice();
}

void BasePausePopup::showCameraChoice() {
    // Without a user the third person button is the one shown as chosen.
    const bool firstPerson = GameModels::pUser && GameModels::pUser->Settings->UsingFirstPersonMode;
    if (mFirstPerson) {
        mFirstPerson->setAlpha(firstPerson ? 1 : UNCHOSEN_ALPHA);
    }
    if (mThirdPerson) {
        mThirdPerson->setAlpha(firstPerson ? UNCHOSEN_ALPHA : 1);
    }
}

void BasePausePopup::chooseCamera(bool firstPerson) {
    if (GameModels::pUser) {
        // The setting is stored before showCameraChoice reads it back; in the other order the
        // buttons would show the previous choice.
        GameModels::pUser->Settings->UpdateCameraSettings(firstPerson);
    }
    // The call goes through a local copy, which stays valid even if the handler leads to
    // mCameraType being changed. An empty handler is skipped.
    if (CameraTypeHandler handler = mCameraType) {
        handler(firstPerson);
    }
    showCameraChoice();
}

void BasePausePopup::onFirstPerson(const Ref<BaseButton>&) {
    chooseCamera(true);
}

void BasePausePopup::onThirdPerson(const Ref<BaseButton>&) {
    chooseCamera(false);
}

void BasePausePopup::onResume(const Ref<BaseButton>&) {
    CloseMe();
}

}  // namespace tl
