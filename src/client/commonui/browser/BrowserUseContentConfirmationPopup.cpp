/*
 * Asks whether to use an item and reports the answer once, when the popup exits. OpenWith packs
 * the item and the callback into the popup's parameters, and Enter unpacks them and builds the
 * confirmation around the tile made in OnComponentsCreated. The buttons merely record an answer
 * and close; OnExit is what calls back.
 */
#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

void BrowserUseContentConfirmationPopup::OpenWith(const Ref<BaseCatalogItemValueObject>& item,
                                                  const Callback<void(int32_t)>& callback) {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<BrowserUseContentConfirmationPopup>(), ClassOf<BasePopupTransition>(),
        Value::MakeMap(
            {{PARAM_CONTENT, Value(item)}, {PARAM_CALLBACK, PopupCallbackHolder<void(int32_t)>::Wrap(callback)}}),
        PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void BrowserUseContentConfirmationPopup::OnComponentsCreated() {
    mTile = New<BrowserRealViewGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    mRays = GetComponentByName<DisplayObject>("item_sunrays");
}

void BrowserUseContentConfirmationPopup::Enter() {
    mCallback = PopupCallbackHolder<void(int32_t)>::Unwrap(pParams.get(PARAM_CALLBACK));
    // No is set before a button can be pressed, so a close by other means, such as a click on the
    // blocker, answers 1.
    mAnswer = RESPONSE_NO;
    const Ref<BaseCatalogItemValueObject> item = pParams.get(PARAM_CONTENT).asObjectOf<BaseCatalogItemValueObject>();
    if (!item) {
        CloseMe(true);
        return;
    }
    mDisplayer = New<BrowserBuyDefaultConfirmationDisplayer>(Ref<PlovetteJSONSprite>(this), item);
    mDisplayer->pOnCloseButton->add(Bind(this, &BrowserUseContentConfirmationPopup::onNo));
    mDisplayer->pOnActionButton->add(Bind(this, &BrowserUseContentConfirmationPopup::onYes));
    mDisplayer->SetItemDisplayer(mTile);
}

void BrowserUseContentConfirmationPopup::onYes(const Ref<BaseCatalogItemValueObject>& /*item*/) {
    mAnswer = RESPONSE_YES;
    CloseMe();
}

void BrowserUseContentConfirmationPopup::onNo(const Ref<BaseCatalogItemValueObject>& /*item*/) {
    mAnswer = RESPONSE_NO;
    CloseMe();
}

void BrowserUseContentConfirmationPopup::OnUpdate(double time, double deltaTime) {
    if (mTile) {
        mTile->Update(time, deltaTime);
    }
    if (mRays) {
        // The step scales with the frame time: a 16 ms frame turns the rays by -0.016 radians, and
        // a full turn takes about 6.3 seconds at any frame rate.
        mRays->setRotation(mRays->rotation() + RAYS_TURN * deltaTime);
    }
}

void BrowserUseContentConfirmationPopup::OnExit() {
    // The callback is taken out of the field before it is called, so a second exit, or one caused
    // by the callback itself, finds nothing to call.
    if (Callback<void(int32_t)> callback = std::exchange(mCallback, nullptr)) {
        callback(mAnswer);
    }
}

void BrowserUseContentConfirmationPopup::OnInnerDispose() {
    if (mTile) {
        // The field is emptied before Dispose runs, so OnUpdate or a repeated disposal no longer
        // sees the tile.
        std::exchange(mTile, nullptr)->Dispose();
    }
    if (mDisplayer) {
        std::exchange(mDisplayer, nullptr)->Dispose();
    }
}

}  // namespace tl
