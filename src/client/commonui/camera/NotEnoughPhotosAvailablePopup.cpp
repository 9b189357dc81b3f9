/*
 * Explains that the free photos are spent and sells a pack of extra ones. The opener's callback
 * travels inside the popup parameters, is unwrapped on entering and is called on exit with
 * mBought. A tap on the buy button starts one request, during which mPurchasing is true and the
 * spinner is up. The server's answer or the disposal, whichever comes first, clears that flag and
 * hides the spinner. A close without a purchase reports false.
 */
#include "client/commonui/camera/NotEnoughPhotosAvailablePopup.h"

#include <utility>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void NotEnoughPhotosAvailablePopup::OpenWith(const Callback<void(bool)>& callback) {
    Value params = Value::MakeMap();
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(bool)>::Wrap(callback));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<NotEnoughPhotosAvailablePopup>(),
                                              ClassOf<BasePopupTransition>(), params);
}

// A missing user is treated as a player without VIP and with a limit of 0. The limit replaces the
// first {0} of either message, so a limit of 5 puts "5" there; a layout that lacks one of the
// named components just goes without it.
void NotEnoughPhotosAvailablePopup::OnComponentsCreated() {
    const Ref<UserModel>& user = GameModels::pUser;
    const bool vip = user && user->Vip->IsVip();
    const std::string vipLimit = std::to_string(user ? user->PhotoData->GetVipLimit() : 0);
    if (Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        message->setText(Text::ReplaceFirst(localize(vip ? VIP_MESSAGE : NON_VIP_MESSAGE), "{0}", vipLimit));
    }
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (Ref<TextField> price = GetComponentByName<TextField>("more_photos_currency_text")) {
        price->setText(std::to_string(parameters->pCameraModeMorePhotosPrice));
    }
    if (Ref<TextField> quantity = GetComponentByName<TextField>("more_photos_quantity_text")) {
        quantity->setText("+" + std::to_string(parameters->pCameraModeMorePhotosQuantity));
    }
    if (Ref<BaseButton> more = GetComponentByName<BaseButton>("more_photos_button")) {
        more->triggeredSignal()->add(Bind(this, &NotEnoughPhotosAvailablePopup::onMorePhotos));
    }
}

void NotEnoughPhotosAvailablePopup::Enter() {
    mCallback = PopupCallbackHolder<void(bool)>::Unwrap(pParams.get(PARAM_CALLBACK));
    Ref<DisplayObjectList> buttons = GetComponentByName<DisplayObjectList>("buttons_list");
    Ref<DisplayObject> background = GetComponentByName<DisplayObject>("content_background");
    if (buttons) {
        // The items are placed before the list's width is read, since the centring depends on it:
        // a background 400 wide and a list 300 wide give x = 200 - 150 = 50.
        buttons->PlaceItems();
        if (background) {
            buttons->setX(background->width() * 0.5 - buttons->width() * 0.5);
        }
    }
}

void NotEnoughPhotosAvailablePopup::onMorePhotos(const Ref<BaseButton>& /*button*/) {
    // A second tap while a request is out must not buy a second pack.
    if (mPurchasing) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t price = CatalogsModel::pGameParameters->pCameraModeMorePhotosPrice;
    // A balance equal to the price goes on to the request; one below it, or no user, closes the
    // popup with mBought still false.
    if (!user || user->Currency->GetValue(CurrencyModel::HARD) < price) {
        CloseMe();
        return;
    }
    // Set before the request goes out, because onPurchaseAnswered drops an answer that finds this
    // flag false.
    mPurchasing = true;
    NativeDialogController::ShowSpinner("");
    // An error answer closes the popup as a refusal does, so that the spinner never stays up.
    Ref<NotEnoughPhotosAvailablePopup> self(this);
    // The error callback passes -1, which differs from CODE_BOUGHT and so counts as not bought;
    // its captured reference keeps the popup alive until that callback is released.
    ServiceManager::pUserService->BuyExtraPhotos(
        Bind(this, &NotEnoughPhotosAvailablePopup::onPurchaseAnswered),
        Callback<void(const Ref<ServerError>&)>([self](const Ref<ServerError>&) { self->onPurchaseAnswered(-1); }));
}

void NotEnoughPhotosAvailablePopup::onPurchaseAnswered(int32_t code) {
    // An answer that comes after the disposal has already hidden the spinner is ignored here.
    if (!mPurchasing) {
        return;
    }
    mPurchasing = false;
    NativeDialogController::HideSpinner();
    // Must be set before CloseMe, since OnExit hands this value to the opener.
    mBought = code == CODE_BOUGHT;
    CloseMe();
}

void NotEnoughPhotosAvailablePopup::OnExit() {
    // Emptying the member before the call keeps a repeated exit, or one caused by the callback
    // itself, from answering twice.
    if (Callback<void(bool)> callback = std::exchange(mCallback, nullptr)) {
        callback(mBought);
    }
}

void NotEnoughPhotosAvailablePopup::OnInnerDispose() {
    // The exit hook, which answers the opener, runs just after this.
    if (mPurchasing) {
        mPurchasing = false;
        NativeDialogController::HideSpinner();
    }
}

}  // namespace tl
