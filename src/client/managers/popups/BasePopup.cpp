/*
 * Carries a popup from its request to its disposal. Once the layout is built, the popup waits for
 * the next frame and then for the 3D context before its components are wired and it is marked as
 * loaded. Success and failure each end in a callback that the popup manager sets. Closing is
 * handed to that manager, and disposal withdraws the popup from both waits.
 */
#include "client/managers/popups/BasePopup.h"

#include <stdexcept>

#include "client/app/NextFrameNoClosure.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/popups/EnqueuedPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/resources/Resource.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

double BasePopup::width() {
    // A forced size of -1 counts as none, so a forced 0 is still returned as 0.
    return forceWidth() != -1 ? forceWidth() : DynamicSprite::width();
}

double BasePopup::height() {
    return forceHeight() != -1 ? forceHeight() : DynamicSprite::height();
}

std::string BasePopup::popupName() const {
    throw std::logic_error("BasePopup - popupName must be implemented to be able to track this popup properly");
}

void BasePopup::Init(const Ref<EnqueuedPopup>& request, const Ref<PopupManager>& manager) {
    pParams = request->pPopupParams;
    pPopupClass = request->pPopupClass;
    pLayer = request->pLayer;
    mPopupManager = manager;
    // Runs last, so an override can already read the params, the layer and the manager.
    OnInit();
}

void BasePopup::onResourceLoaded(const Ref<Resource>& resource) {
    if (resource != mLayoutResource) {
        return;
    }
    mCreated = true;
    if (!GenerateFromResource(resource)) {
        onResourceError(resource);
        return;
    }
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

// A layout that cannot be built counts as one that failed to load: the popup is taken down, not left pending.
void BasePopup::onResourceError(const Ref<Resource>& resource) {
    if (resource != mLayoutResource || pFailedToLoad) {
        return;
    }
    // The callback can make the manager remove and dispose this popup, so a reference is held
    // until it returns.
    Ref<BasePopup> self(this);
    // Set on failure too: pIsLoaded alone means that loading has ended, and pFailedToLoad tells
    // how.
    pIsLoaded = true;
    pFailedToLoad = true;
    // Taken out of the field before the call, so it runs at most once even if the callback leads
    // back here.
    PopupCallback callback = pFailedToLoadCallback;
    pFailedToLoadCallback = nullptr;
    pLoadedCallback = nullptr;
    if (callback) {
        callback(self);
    }
}

void BasePopup::onNextFrame() {
    if (ApplicationStateHandler::context) {
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    } else {
        OnContext3DReady();
    }
}

void BasePopup::OnContext3DReady() {
    Ref<BasePopup> self(this);
    OnComponentsCreated();
    closeByTheFrameButton();
    MarkAsLoaded();
}

// A frame's X that its popup left unwired would take a player's tap and do nothing.
void BasePopup::closeByTheFrameButton() {
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>(FRAME_CLOSE_BUTTON)) {
        close->triggeredSignal()->add(Bind(this, &BasePopup::onFrameCloseButton));
    }
}

// The count includes this listener, so 1 means that nothing else is wired to the button. It is
// read at the tap, not when the button was wired.
void BasePopup::onFrameCloseButton(const Ref<BaseButton>& button) {
    // A popup that wired the X itself, when its components came or later, closes by its own rule.
    if (button && button->triggeredSignal()->count() == 1) {
        CloseMe(false);
    }
}

void BasePopup::MarkAsLoaded() {
    Ref<BasePopup> self(this);
    pIsLoaded = true;
    PopupCallback callback = pLoadedCallback;
    pLoadedCallback = nullptr;
    if (callback) {
        callback(self);
    }
}

void BasePopup::Entered() {
    RefreshSmartInputTextPosition();
    OnEntered();
}

void BasePopup::RefreshSmartInputTextPosition() {
    for (const Ref<SmartInputText>& input : mSmartInputTexts) {
        input->RefreshPosition();
    }
}

void BasePopup::setInputEnabled(bool value) {
    for (const Ref<SmartInputText>& input : mSmartInputTexts) {
        input->setTapEnabled(value);
    }
}

void BasePopup::CloseFromBlocker() {
    Ref<BasePopup> self(this);
    OnCloseFromBlocker();
    CloseMe(false);
}

void BasePopup::CloseMe(bool noTransition) {
    // The local reference outlasts the removal, during which disposal sets mPopupManager to null.
    if (Ref<PopupManager> manager = mPopupManager) {
        manager->RemovePopup(Ref<BasePopup>(this), noTransition);
    }
}

void BasePopup::CloseAll() {
    if (Ref<PopupManager> manager = mPopupManager) {
        manager->RemoveAll();
    }
}

void BasePopup::Exit() {
    OnExit();
}

void BasePopup::OnDispose() {
    // Comes first, while the params, the transition and the manager are still there for the
    // subclass to use.
    OnInnerDispose();
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    if (ApplicationStateHandler::context) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    pPopupClass = ClassOf<BasePopup>();
    if (pTransition) {
        pTransition->Dispose();
        pTransition = nullptr;
    }
    pParams = Value();
    // From here on CloseMe and CloseAll do nothing.
    mPopupManager = nullptr;
    pLoadedCallback = nullptr;
    pFailedToLoadCallback = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
