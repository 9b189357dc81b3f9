/*
 * Queues a popup that plays the video at a given address until the player presses the close button
 * or, if asked for, until the video ends. OpenWith packs both settings into the params, Enter
 * reads them back and starts loading, and the handlers added in OnComponentsCreated do the
 * closing. OnInnerDispose takes those handlers off again.
 */
#include "client/commonui/popups/VideoPlayerFallbackPopup.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void VideoPlayerFallbackPopup::OpenWith(const std::string& address, bool closeAtEnd) {
    Value params = Value::MakeMap();
    params.set(PARAM_ADDRESS, address);
    params.set(PARAM_CLOSE_AT_END, closeAtEnd);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<VideoPlayerFallbackPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), params,
                                              PopupManager::TOP_LAYER);
}

void VideoPlayerFallbackPopup::OnComponentsCreated() {
    mVideo = GetComponentByName<DynamicVideoImage>(VIDEO);
    mCloseButton = GetComponentByName<BaseButton>(CLOSE_BUTTON);
    if (mVideo) {
        mVideo->pVideoCompleted->add(Bind(this, &VideoPlayerFallbackPopup::onVideoEnded));
    }
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->add(Bind(this, &VideoPlayerFallbackPopup::onClose));
    }
}

void VideoPlayerFallbackPopup::Enter() {
    // Read before the load starts, so that onVideoEnded already knows the choice however soon the
    // video completes.
    mCloseAtEnd = pParams.get(PARAM_CLOSE_AT_END).asBool();
    const std::string address = pParams.get(PARAM_ADDRESS).asText("");
    // With no address nothing loads and no completion comes from here, so the popup stays up until
    // the close button is pressed.
    if (mVideo && !address.empty()) {
        mVideo->LoadByUrl(address);
    }
}

void VideoPlayerFallbackPopup::onVideoEnded() {
    if (mCloseAtEnd) {
        CloseMe();
    }
}

void VideoPlayerFallbackPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void VideoPlayerFallbackPopup::OnInnerDispose() {
    // The handlers come off while the references still exist; once these are null, the signals can
    // no longer be reached.
    if (mVideo) {
        mVideo->pVideoCompleted->remove(Bind(this, &VideoPlayerFallbackPopup::onVideoEnded));
    }
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->remove(Bind(this, &VideoPlayerFallbackPopup::onClose));
    }
    mVideo = nullptr;
    mCloseButton = nullptr;
}

}  // namespace tl
