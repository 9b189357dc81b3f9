/*
 * Runs one item's transaction from display to answer. Enter picks the item and joins a displayer
 * to the tile; the displayer's action signal comes back to onAction, which looks at ownership
 * first and at the item's transaction verdict second. A purchase asks to close the popup as soon
 * as it is sent and ends in onBought or onBuyRefused, while crafting and upgrading wait for their
 * answer with the popup open. The service callbacks hold a reference to the popup, so the record
 * of the pending purchase outlives the closing.
 */
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"

#include <utility>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {
namespace {

// Null when no scene is current, so callers test the result before handing anything over.
Ref<BaseSceneContext> SceneContext() {
    const Ref<BaseScene> scene = BaseScene::current();
    return scene ? scene->sceneContext() : nullptr;
}

/// A bundle that is not on sale stands for its first entry's item.
Ref<BaseCatalogItemValueObject> ItemToShow(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<BundleCatalogItemValueObject> bundle = As<BundleCatalogItemValueObject>(item);
    // The bundle itself is still shown when it is purchasable, has no entries, or its first entry
    // carries no entity. Later entries are not tried: with two entries and an empty first one, the
    // result is the bundle.
    if (bundle && !bundle->Purchasable && !bundle->pEntries.empty() && bundle->pEntries.front()->entity) {
        return bundle->pEntries.front()->entity;
    }
    return item;
}

}  // namespace

BrowserBuyContentConfirmationPopup::BrowserBuyContentConfirmationPopup() {
    // This runs for each popup constructed, so the same pairs of alias and class are registered
    // again on every opening.
    RegisterAliasClass(BrowserSkinItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserSkinItemRenderer>());
    RegisterAliasClass(BrowserBundleItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserBundleItemRenderer>());
}

void BrowserBuyContentConfirmationPopup::OpenWith(const Ref<BaseCatalogItemValueObject>& item) {
    if (!item) {
        return;
    }
    // The item travels in the parameter map under PARAM_CONTENT, and Enter reads it back under the
    // same key.
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<BrowserBuyContentConfirmationPopup>(), ClassOf<BasePopupTransition>(),
        Value::MakeMap({{PARAM_CONTENT, Value(item)}}), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> BrowserBuyContentConfirmationPopup::dynamicDependencies() const {
    // These are the layouts of the two renderers registered in the constructor, so the two lists
    // have to be kept in step.
    return {BrowserSkinItemRenderer::LAYOUT, BrowserBundleItemRenderer::LAYOUT};
}

void BrowserBuyContentConfirmationPopup::OnComponentsCreated() {
    // The tile is made before Enter, which hands it to the displayer; it works over this popup's
    // own sprite.
    mTile = New<BrowserRealViewGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    mTile->setSoftCurrencyIcon("big_asset.icon_coin_big");
    mTile->setHardCurrencyIcon("big_asset.icon_diamond_big");
}

void BrowserBuyContentConfirmationPopup::Enter() {
    const Ref<BaseCatalogItemValueObject> item =
        ItemToShow(pParams.get(PARAM_CONTENT).asObjectOf<BaseCatalogItemValueObject>());
    // A missing item ends here with mDisplayer still null, which is one reason why later methods
    // test that field.
    if (!item) {
        CloseMe(true);
        return;
    }
    mDisplayer = BrowserBuyConfirmationDisplayer::ForItem(Ref<PlovetteJSONSprite>(this), item);
    // Both signals are connected before input is enabled, so the first tap already finds its
    // handler.
    mDisplayer->pOnCloseButton->add(Bind(this, &BrowserBuyContentConfirmationPopup::onClose));
    mDisplayer->pOnActionButton->add(Bind(this, &BrowserBuyContentConfirmationPopup::onAction));
    mDisplayer->SetItemDisplayer(mTile);
    setInputEnabled(true);
}

void BrowserBuyContentConfirmationPopup::onClose(const Ref<BaseCatalogItemValueObject>& /*item*/) {
    CloseMe();
}

void BrowserBuyContentConfirmationPopup::onAction(const Ref<BaseCatalogItemValueObject>& item) {
    if (!item) {
        return;
    }
    // Input goes off before anything is sent, so a second tap cannot start the same transaction
    // twice. Paths that keep the popup open have to turn it on again.
    setInputEnabled(false);
    // Ownership is settled before the verdict is read, so an owned item is used and never bought
    // again. The popup closes even when there is no scene to use it in.
    if (GameModels::PlayerOwns(item->Id)) {
        if (const Ref<BaseSceneContext> context = SceneContext()) {
            context->UseGameContent(item);
        }
        CloseMe();
        return;
    }
    const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
    // A missing verdict is read as locked by level. That pair matches no transaction below, so it
    // reaches ShowRefusal, which shows nothing for a null verdict, and input comes back on.
    const int32_t type = verdict ? verdict->pType : ItemTransactionData::TYPE_LOCKED;
    const int32_t subType = verdict ? verdict->pSubType : ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL;
    // Type and subtype must both match. For example, an upgrade with any subtype other than enough
    // materials falls through to the refusal.
    if (type == ItemTransactionData::TYPE_AVAILABLE_TO_BUY && subType == ItemTransactionData::SUB_TYPE_ENOUGH_MONEY) {
        buy(item, false);
    } else if (type == ItemTransactionData::TYPE_AVAILABLE_TO_BUY &&
               subType == ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS) {
        buy(item, true);
    } else if (type == ItemTransactionData::TYPE_AVAILABLE_TO_CRAFT &&
               subType == ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS) {
        craft(item);
    } else if (type == ItemTransactionData::TYPE_AVAILABLE_TO_UPGRADE &&
               subType == ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS) {
        upgrade(item);
    } else {
        ShowRefusal(item);
        setInputEnabled(true);
    }
}

void BrowserBuyContentConfirmationPopup::ShowRefusal(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
    if (!verdict) {
        return;
    }
    // Three pairs have their own text here; any other, such as locked by level, is left to the
    // verdict's own feedback.
    if (verdict->pType == ItemTransactionData::TYPE_AVAILABLE_TO_BUY &&
        verdict->pSubType == ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MONEY) {
        SimpleTextPopup::OpenWith(NOT_ENOUGH_COINS, REFUSAL_TITLE);
    } else if (verdict->pType == ItemTransactionData::TYPE_AVAILABLE_TO_BUY &&
               verdict->pSubType == ItemTransactionData::SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY) {
        SimpleTextPopup::OpenWith(NOT_ENOUGH_DIAMONDS, REFUSAL_TITLE);
    } else if (verdict->pType == ItemTransactionData::TYPE_LOCKED &&
               verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) {
        SimpleTextPopup::OpenWith(VIP_ONLY, REFUSAL_TITLE);
    } else {
        verdict->ShowFeedback();
    }
}

void BrowserBuyContentConfirmationPopup::buy(const Ref<BaseCatalogItemValueObject>& item, bool withMaterials) {
    const Ref<InventoryModel> inventory = GameModels::pUser ? GameModels::pUser->Inventory : nullptr;
    // Clearing the record first keeps a refused coin purchase from giving back materials noted for
    // an earlier one.
    mTakenMaterial.clear();
    mTakenAmount = 0;
    if (withMaterials && inventory) {
        // The cost is taken from the local inventory before the server answers. A single material
        // is handled, and its amount is cut to a whole number once, so what is returned equals
        // what was taken: a cost of 5 consumes 5, and a refusal adds 5.
        if (const std::optional<std::string> material = item->GetNonCurrencyBuyCost()) {
            mTakenMaterial = *material;
            mTakenAmount = static_cast<int32_t>(item->BuyCost()->GetValue(*material));
            inventory->Consume(mTakenMaterial, mTakenAmount);
        }
    }
    // This must be set before the request goes out, because onBought treats an empty mBuying as a
    // refusal.
    mBuying = item;
    // The reply may come after the popup has gone; it holds the popup until then.
    const Ref<BrowserBuyContentConfirmationPopup> self(this);
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->BuyItem(
            item, Callback<void(int32_t)>([self](int32_t code) { self->onBought(code); }),
            UserService::ErrorCallback([self](const Ref<ServerError>&) { self->onBuyRefused(); }));
    }
    CloseMe();
}

void BrowserBuyContentConfirmationPopup::onBought(int32_t code) {
    // Taking the item out of the field lets one answer use it once, while the local reference
    // keeps it alive for the scene.
    const Ref<BaseCatalogItemValueObject> item = std::exchange(mBuying, nullptr);
    // A nonzero code shares the path of a failed request, so the materials are returned in one
    // place.
    if (code != 0 || !item) {
        onBuyRefused();
        return;
    }
    // Forgetting the name marks the materials as spent. The amount may stay, since onBuyRefused
    // looks at the name first.
    mTakenMaterial.clear();
    if (const Ref<BaseSceneContext> context = SceneContext()) {
        context->ContentBought(item);
    }
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // CloseMe is used only while this popup is the current one; otherwise the removal goes by
    // class, not by instance.
    if (popups->GetCurrent().get() == this) {
        CloseMe();
    } else {
        popups->RemoveByClass(ClassOf<BasePopup>::Of<BrowserBuyContentConfirmationPopup>());
    }
}

void BrowserBuyContentConfirmationPopup::onBuyRefused() {
    mBuying = nullptr;
    // The materials taken for the purchase go back: the server kept them.
    const Ref<InventoryModel> inventory = GameModels::pUser ? GameModels::pUser->Inventory : nullptr;
    // An empty name means nothing was taken, so a refused coin purchase changes no inventory and
    // only shows the notice.
    if (!mTakenMaterial.empty() && inventory) {
        inventory->AddItem(mTakenMaterial, mTakenAmount);
    }
    mTakenMaterial.clear();
    mTakenAmount = 0;
    SimpleTextPopup::OpenWith(BUY_FAILED);
}

void BrowserBuyContentConfirmationPopup::craft(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<CraftingRecipeCatalogItemValueObject> recipe = As<CraftingRecipeCatalogItemValueObject>(item);
    // An item that is not a recipe sends nothing; input is restored because the popup stays open.
    if (!recipe || !ServiceManager::pUserService) {
        setInputEnabled(true);
        return;
    }
    // From here on every outcome has to hide the spinner, as onCrafted and onCraftFailed both do.
    NativeDialogController::ShowSpinner("");
    Soma::GetInstance()->PlaySound(SoundConfig::COLLECTIBLE_CRAFT_STARTED());
    const Ref<BaseCatalogItemValueObject> produced =
        CatalogsModel::GetGameContentBy(recipe->ContentId, recipe->ContentCatalogSpace);
    const Ref<BrowserBuyContentConfirmationPopup> self(this);
    const Callback<void()> success([self] { self->onCrafted(); });
    const UserService::ErrorCallback failure([self](const Ref<ServerError>& error) { self->onCraftFailed(error); });
    // The choice depends on the produced item, not on the recipe. Only a product that was found
    // and lacks permanent storage is crafted as temporary; an unknown product goes through
    // CraftItem.
    if (produced && !produced->PermanentStorage) {
        ServiceManager::pUserService->CraftTemporaryItem(recipe, success, failure);
    } else {
        ServiceManager::pUserService->CraftItem(recipe, success, failure);
    }
}

// The bought step is fitted by the answer's handling (or by the training), which also takes its price; the popup
// stays to show the step as the bot's, so that the player closes it.
void BrowserBuyContentConfirmationPopup::upgrade(const Ref<BaseCatalogItemValueObject>& item) {
    if (!ServiceManager::pUserService) {
        setInputEnabled(true);
        return;
    }
    const Ref<BrowserBuyContentConfirmationPopup> self(this);
    ServiceManager::pUserService->BuyUpgrade(item,
                                             Callback<void(int32_t)>([self](int32_t code) { self->onUpgraded(code); }));
}

void BrowserBuyContentConfirmationPopup::onUpgraded(int32_t code) {
    // The player may close the popup before the answer comes. The callback keeps the object alive,
    // but OnInnerDispose has emptied mDisplayer, so there is nothing left to refresh and no notice
    // is shown.
    if (!mDisplayer) {
        return;
    }
    setInputEnabled(true);
    if (code != 0) {
        SimpleTextPopup::OpenWith(BUY_FAILED);
        return;
    }
    // Handing over the same tile repeats the last setup step of Enter, this time with the upgrade
    // bought.
    mDisplayer->SetItemDisplayer(mTile);
}

void BrowserBuyContentConfirmationPopup::onCrafted() {
    NativeDialogController::HideSpinner();
    CloseMe();
}

void BrowserBuyContentConfirmationPopup::onCraftFailed(const Ref<ServerError>& error) {
    NativeDialogController::HideSpinner();
    SimpleTextPopup::ShowError(error);
    CloseMe();
}

void BrowserBuyContentConfirmationPopup::OnUpdate(double time, double deltaTime) {
    // The two fields are filled at different stages, the tile in OnComponentsCreated and the
    // displayer in Enter, so each is tested on its own.
    if (mDisplayer) {
        mDisplayer->Update(time, deltaTime);
    }
    if (mTile) {
        mTile->Update(time, deltaTime);
    }
}

void BrowserBuyContentConfirmationPopup::OnCloseFromBlocker() {
    // This belongs to closing through the blocker; the close button goes through onClose, which
    // leaves the content to share alone.
    UserSessionHelper::pGame->pToShareContent = nullptr;
}

void BrowserBuyContentConfirmationPopup::OnInnerDispose() {
    if (mTile) {
        // The field is emptied before Dispose runs, so code called back during it already sees
        // null. The tile goes before the displayer that was given it.
        std::exchange(mTile, nullptr)->Dispose();
    }
    if (mDisplayer) {
        std::exchange(mDisplayer, nullptr)->Dispose();
    }
}

}  // namespace tl
