/*
 * Shows one granted item and sends the claim for it to the server when the button is pressed.
 * Enter takes the item and the queue from the popup's params and builds the confirmation around
 * the tile that OnComponentsCreated made, so the components have to exist first. A claim can end
 * granted, refused, unsent or cut off by a lost connection, and each of these ends goes through
 * onClaimAnswered, which acts once and closes the popup. mClaiming guards the sending and
 * mAnswered the answering; disposing sets the latter too, so a late answer changes nothing.
 */
#include "client/game/components/ui/popups/ClaimVipPurchasedItemPopup.h"

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

namespace {
constexpr const char* GENERAL_ERROR = "KT_GENERAL_ERROR";
constexpr const char* ERROR_TITLE = "KT_ERROR_POPUP_TITLE";
}  // namespace

void ClaimVipPurchasedItemPopup::OpenWith(const Ref<PopupQueueHandler>& queue,
                                          const Ref<BaseCatalogItemValueObject>& content) {
    if (!queue || !content) {
        return;
    }
    queue->AddPopup(ClassOf<BasePopup>::Of<ClaimVipPurchasedItemPopup>(), ClassOf<BasePopupTransition>(),
                    Value::MakeMap({{PARAM_CONTENT, Value(content)}, {PARAM_QUEUE, Value(Ref<Object>(queue))}}),
                    PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void ClaimVipPurchasedItemPopup::OnComponentsCreated() {
    mTile = New<BrowserRealViewGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    mSunrays = GetComponentByName<DisplayObject>("item_sunrays");
    if (mSunrays) {
        // The rays turn about their middle, which stays where the layout put it.
        // Its forced size is known before its picture has come.
        const double halfWidth = (mSunrays->forceWidth() > 0 ? mSunrays->forceWidth() : mSunrays->width()) / 2;
        // A forced size of zero or less counts as not given, and the measured size is used
        // instead.
        const double halfHeight = (mSunrays->forceHeight() > 0 ? mSunrays->forceHeight() : mSunrays->height()) / 2;
        // The pivot is counted in the rays' own unscaled units and the position in the parent's,
        // so the scale divides the pivot alone. Rays 200 wide at scale 0.5 have a halfWidth of
        // 100: the pivot becomes 200 and x moves by 100, which leaves the picture where it was.
        mSunrays->setPivotX(halfWidth / mSunrays->scaleX());
        mSunrays->setPivotY(halfHeight / mSunrays->scaleY());
        mSunrays->setX(mSunrays->x() + halfWidth);
        mSunrays->setY(mSunrays->y() + halfHeight);
    }
    mYayButton = GetComponentByName<BaseButton>("yay_button");
}

void ClaimVipPurchasedItemPopup::Enter() {
    mItem = pParams.get(PARAM_CONTENT).asObjectOf<BaseCatalogItemValueObject>();
    mQueue = pParams.get(PARAM_QUEUE).asObjectOf<PopupQueueHandler>();
    // Without an item the popup closes before a confirmation is built, so mConfirmation stays null
    // and OnInnerDispose skips it.
    if (!mItem) {
        CloseMe(true);
        return;
    }
    mShownItem = mItem;
    const Ref<UserModel>& user = GameModels::pUser;
    // For an owned item only mShownItem changes to diamonds. mItem stays the granted item, because
    // that is what onClaim sends and what a granted answer dispatches.
    if (user && user->Inventory && user->Inventory->HasKey(mItem->Id)) {
        const int32_t diamonds =
            CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pPurchaseOwnedItemDiamondReward : 0;
        mShownItem =
            New<FakeCurrencyCatalogItemValueObject>(std::string(FakeCurrencyCatalogItemValueObject::ID_HARD), diamonds);
    }
    mConfirmation = New<BrowserBuyDefaultConfirmationDisplayer>(Ref<PlovetteJSONSprite>(this), mShownItem);
    mConfirmation->pOnCloseButton->add(Bind(this, &ClaimVipPurchasedItemPopup::onClaim));
    mConfirmation->SetItemDisplayer(mTile);
    if (mYayButton) {
        mYayButton->setVisible(true);
    }
}

void ClaimVipPurchasedItemPopup::onClaim(const Ref<BaseCatalogItemValueObject>& /*item*/) {
    // The flag is not cleared again, so one popup sends at most one claim, however often the
    // button reports a press.
    if (mClaiming) {
        return;
    }
    mClaiming = true;
    if (mYayButton) {
        mYayButton->touchable = false;
    }
    // A claim that cannot be sent, or whose connection drops before the answer, would never be answered: it takes
    // the refused path instead of leaving the button dead.
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!lobby || !lobby->IsLoggedIn()) {
        onClaimAnswered(false);
        return;
    }
    // The callback is kept in a member because the same one has to be handed to remove later. It
    // is added before the request goes out, so a drop right after sending is noticed.
    mConnectionChanged = Bind(this, &ClaimVipPurchasedItemPopup::onLobbyConnectionChanged);
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(mConnectionChanged);
    // The error handler holds a reference to the popup, which keeps the object alive for an answer
    // that comes after closing.
    Ref<ClaimVipPurchasedItemPopup> self(this);
    ServiceManager::pUserService->ClaimVipPurchasedItem(
        mItem, Bind(this, &ClaimVipPurchasedItemPopup::onClaimAnswered),
        [self](const Ref<ServerError>&) { self->onClaimAnswered(false); });
}

void ClaimVipPurchasedItemPopup::onLobbyConnectionChanged() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // The signal tells of a change, not of its direction, so the state is read here: a lobby that
    // is still connected leaves the claim waiting.
    if (!lobby || !lobby->IsConnectedToServer()) {
        onClaimAnswered(false);
    }
}

// Only a granted claim counts as content gained; a refusal drops what the queue still holds.
void ClaimVipPurchasedItemPopup::onClaimAnswered(bool granted) {
    if (mAnswered) {
        return;
    }
    // Set before the steps below, so a second answer that arrives during them, or a late one after
    // a dropped connection, returns at the check above.
    mAnswered = true;
    if (mConnectionChanged) {
        ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(mConnectionChanged);
        mConnectionChanged = nullptr;
    }
    if (granted) {
        GameAction::BUY_GAME_CONTENT->DispatchWithParams(Value(mItem));
    } else if (mQueue) {
        mQueue->Dispose();
        SimpleTextPopup::OpenWith(GENERAL_ERROR, ERROR_TITLE, nullptr, BaseInformationPopup::POPUP_WARNING);
    }
    CloseMe();
}

void ClaimVipPurchasedItemPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    if (mTile) {
        mTile->Update(time, deltaTime);
    }
    if (mSunrays) {
        // deltaTime is in milliseconds: a frame of 16 ms turns the rays by -0.016 radians, and a
        // full turn takes about 6.3 seconds.
        mSunrays->setRotation(mSunrays->rotation() + SUNRAYS_SPEED * deltaTime);
    }
}

// An answer that comes after the popup has gone is ignored.
void ClaimVipPurchasedItemPopup::OnInnerDispose() {
    mAnswered = true;
    // Still set when the popup goes while a claim is waiting; the signal must not keep calling a
    // disposed popup.
    if (mConnectionChanged) {
        ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(mConnectionChanged);
        mConnectionChanged = nullptr;
    }
    if (mTile) {
        mTile->Dispose();
        mTile = nullptr;
    }
    if (mConfirmation) {
        mConfirmation->Dispose();
        mConfirmation = nullptr;
    }
    mQueue = nullptr;
}

}  // namespace tl
