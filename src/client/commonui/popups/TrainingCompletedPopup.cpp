/*
 * Shows a message and a picture with celebration sounds, and tells the caller when the popup has
 * gone. OpenWith packs the localised texts, the picture and the wrapped callback into the
 * parameters, and OnEnter takes them out again. The sounds follow the popup's stages: one in
 * OnEnter, two in OnEntered and one on the continue button. That button only starts the closing;
 * OnExit runs the callback.
 */
#include "client/commonui/popups/TrainingCompletedPopup.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

void TrainingCompletedPopup::OpenWith(const Ref<Bitmap>& picture, const Callback<void()>& closed) {
    Value params = Value::MakeMap();
    params.set(PARAM_TITLE, localize(TITLE_KEY));
    params.set(PARAM_MESSAGE, localize(MESSAGE_KEY));
    // The bitmap travels as a plain Object reference, and OnEnter casts it back to Bitmap.
    params.set(PARAM_PICTURE, Value(Ref<Object>(picture)));
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void()>::Wrap(closed));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<TrainingCompletedPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void TrainingCompletedPopup::OnComponentsCreated() {
    if (Ref<BaseButton> button = GetComponentByName<BaseButton>("continue_button")) {
        button->triggeredSignal()->add(Bind(this, &TrainingCompletedPopup::onContinue));
    }
}

void TrainingCompletedPopup::OnEnter() {
    // Unwrapped here because OnExit reads only the member, not the parameters.
    mClosed = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_CALLBACK));
    ShowTextOrHide(GetComponentByName<TextField>("message_text"), textParam(PARAM_MESSAGE));
    const Ref<Bitmap> picture = pParams.get(PARAM_PICTURE).asObjectOf<Bitmap>();
    // The image fits the photo into the layout's box as it takes the texture.
    if (Ref<DynamicImage> photo = GetComponentByName<DynamicImage>("photo_image"); photo && picture) {
        photo->setTexture(Texture::fromBitmapData(picture));
    }
    Soma::GetInstance()->PlaySound(SoundConfig::CELEBRATION_WOOSH());
}

void TrainingCompletedPopup::OnEntered() {
    Soma::GetInstance()->PlaySound(SoundConfig::CELEBRATION_JINGLE());
    Soma::GetInstance()->PlaySound(SoundConfig::VOICE_CHEERING_01());
}

void TrainingCompletedPopup::onContinue(const Ref<BaseButton>& /*button*/) {
    // Later taps during the closing end here, so the impact sound plays once and CloseMe is called
    // once from this button.
    if (mClosing) {
        return;
    }
    mClosing = true;
    Soma::GetInstance()->PlaySound(SoundConfig::CELEBRATION_IMPACT());
    CloseMe();
}

void TrainingCompletedPopup::OnExit() {
    // Clearing mClosed before the call keeps the callback to a single run, even if OnExit comes
    // again.
    if (Callback<void()> closed = std::exchange(mClosed, nullptr)) {
        closed();
    }
}

}  // namespace tl
