/*
 * Turns one catalogue item into a filled tile: it looks up named components in the owner's layout
 * once, then sets their text, colours and visibility. OnConstructed has to run before SetData,
 * because it creates the two tag displayers that SetData uses unchecked. SetData writes price,
 * ownership and picture first and ends with the lock state, which either greys the tile or puts
 * back the colour SetCostData remembered. Pictures arrive later through the listener callbacks,
 * which start a fade that Update advances. Signals for level and inventory send the tile through
 * refill, until Dispose unhooks them.
 */
#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"

#include <algorithm>
#include <string>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/FakeCube.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/TagDisplayer.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Same unit as the deltaTime handed to Update, since the two are added and compared directly.
constexpr double FADE_MS = 250;
constexpr const char* COLOR_GREEN = "green";
constexpr const char* COLOR_LIGHT_BLUE = "lightBlue";
constexpr const char* COLOR_GRAY = "gray";
constexpr const char* COLORIZE_ICON = "color_picker_icon_01";
constexpr const char* KEY_HARD = "hard";
constexpr const char* KEY_SOFT = "soft";
constexpr const char* SKINS_PREFIX = "skins_";

// Takes null because a layout may lack a component, in which case find leaves the field empty.
void Show(const Ref<DisplayObject>& object, bool value) {
    if (object) {
        object->setVisible(value);
    }
}

// Reads only the first entry of the cost, so an item priced in several currencies is shown and
// judged by one. The result can be null, and callers test it before reading key or value.
Ref<KeyValue> FirstCost(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<KeyValueCollection>& cost = item->BuyCost();
    return cost ? cost->GetFirstValue() : nullptr;
}

/// Owned upgrades, collectibles and materials are acknowledged rather than used.
bool IsAcknowledgeable(const Ref<BaseCatalogItemValueObject>& item) {
    // Spaces are told apart by address, so the item has to point at these very objects; an equal
    // copy would not match.
    const CatalogSpace* space = item->catalogSpace();
    return space == &CatalogSpace::CATALOG_SPACE_MINING_UPGRADES || space == &CatalogSpace::CATALOG_SPACE_COLLECTIBLE ||
           space == &CatalogSpace::CATALOG_SPACE_CRAFTING_MATERIAL;
}

bool IsExclusiveVip(const Ref<BaseCatalogItemValueObject>& item) {
    // A missing VIP list counts as not exclusive. The search is linear and runs again at every
    // SetData.
    const auto exclusive = CatalogsModel::pVipProductsCatalog->GetExclusiveGameContent();
    return exclusive && std::find(exclusive->begin(), exclusive->end(), item) != exclusive->end();
}

double Quintic(double t) {
    const double u = t - 1;
    return u * u * u * u * u + 1;
}

}  // namespace

template <class T>
Ref<T> BrowserBaseGameContentDisplayer::find(const char* name) const {
    // The owner is held weakly, so it may be gone by now; the lookup then gives null, just as for
    // a name the layout does not have.
    const Ref<PlovetteJSONSprite> owner = mOwner.lock();
    return owner ? owner->GetComponentByName<T>(name) : nullptr;
}

// mCell stays empty when the owner is not an ItemRenderer. That is how refill and onLevelChanged
// tell a tile in a list cell from one standing alone.
BrowserBaseGameContentDisplayer::BrowserBaseGameContentDisplayer(const Ref<PlovetteJSONSprite>& owner)
    : mOwner(owner), mCell(As<ItemRenderer>(Ref<Object>(owner))) {}

void BrowserBaseGameContentDisplayer::OnConstructed() {
    Object::OnConstructed();
    mName = find<TextField>("item_name");
    mTierBackground = find<DisplayObject>("item_tier_background");
    mTier = find<TextField>("item_tier");
    mImageBackground = find<DynamicImage>("item_image_background");
    mImage = find<LazyDynamicImage>("item_image");
    mFakeCube = find<FakeCube>("item_fake_cube");
    mImageText = find<TextField>("item_image_text");
    mBorder = find<DisplayObject>("item_border");
    mVipIcon = find<VipBadgeDisplayer>("item_vip_icon");
    if (mVipIcon) {
        // The badge names what the item is; a tap on it is the tile's.
        mVipIcon->clickeable = false;
    }
    mGameplayIcon = find<DynamicImage>("gameplay_icon");
    mCurrencyIcon = find<DynamicImage>("item_currency_icon");
    mCurrencyText = find<TextField>("item_currency_text");
    mCurrencyData = find<DisplayObject>("item_currency_data_container");
    mVipHeadline = find<DisplayObject>("vip_headline_background");
    mBundleImage = find<DisplayObject>("bundle_image_container");
    mNotAvailableText = find<TextField>("item_currency_text_not_available");
    mCurrencyContainer = find<DisplayObject>("item_currency_container");
    mBuyButton = find<ComposedScale9Button>("currency_button");
    mLockedBuyText = find<TextField>("item_locked_buy_text");
    mBundleContainer = find<DisplayObject>("item_bundle_container");
    mOwnedContainer = find<DisplayObject>("item_owned_container");
    mOwnedButton = find<ComposedScale9Button>("owned_button");
    mYayButton = find<DisplayObject>("yay_button");
    mCraftButton = find<ComposedScale9Button>("craft_button");
    mExclusiveContainer = find<DisplayObject>("item_exclusive_container");
    mRemoveContainer = find<DisplayObject>("item_remove_container");
    mRemoveText = find<TextField>("item_remove_text");
    mLockedContainer = find<DisplayObject>("locked_container");
    mLockedIcon = find<DynamicImage>("locked_background");
    mLockedLabel = find<TextField>("locked_label");
    if (mImage) {
        mImage->listener = Ref<IDynamicUIComponentListener>(this);
    }
    if (mCurrencyText) {
        mCurrencyText->listener = Ref<ITextFieldListener>(this);
    }
    // Created whatever the layout holds, which is why the rest of the class uses both without a
    // null check.
    mTags = New<TagDisplayer>(mOwner.lock());
    mSkinTags = New<TagDisplayer>(mOwner.lock(), SKINS_PREFIX);
    // The user model or its parts may not exist yet, and the tile then simply does not follow
    // them. Dispose repeats the same checks and removes the same bindings, so a signal added here
    // needs its counterpart there.
    if (GameModels::pUser && GameModels::pUser->Progression) {
        GameModels::pUser->Progression->LevelChanged->add(Bind(this, &BrowserBaseGameContentDisplayer::onLevelChanged));
    }
    if (GameModels::pUser && GameModels::pUser->Inventory) {
        GameModels::pUser->Inventory->Changed->add(Bind(this, &BrowserBaseGameContentDisplayer::onInventoryChanged));
    }
}

void BrowserBaseGameContentDisplayer::SetData(const Ref<BaseCatalogItemValueObject>& item) {
    mRecord = item;
    // With no item the price and owned areas are hidden and the picture is emptied. Forgetting the
    // view id lets this class's ShowImage load the same picture again later instead of taking it
    // for already shown.
    if (!item) {
        Show(mOwnedContainer, false);
        Show(mCurrencyContainer, false);
        if (mImage) {
            mImage->Clean();
        }
        mShownViewId.clear();
        return;
    }
    const bool owned = GameModels::PlayerOwns(item->Id);
    const bool locked = item->IsLevelLocked();
    const bool vip = item->IsVip();
    const bool acknowledgeable = IsAcknowledgeable(item);
    const bool removable = static_cast<bool>(As<ICustomRemoveCatalogValueObject>(item));
    const Ref<KeyValue> cost = FirstCost(item);
    bool exclusive = IsExclusiveVip(item);
    // A free item is offered for claiming like an exclusive one, but only while it is neither
    // owned nor locked. A cost of 0 on an unowned, unlocked item sets the flag; a missing cost
    // does not.
    if (!exclusive && cost && cost->pValue <= 0) {
        exclusive = !owned && !locked;
    }
    const bool crafted = CatalogsModel::pCraftingRecipesCatalog->IsCraftedItem(item);
    const bool bundle = static_cast<bool>(As<BundleCatalogItemValueObject>(item));

    Show(mBorder, vip);
    if (mVipIcon) {
        mVipIcon->ShowItem(*item);
    }
    if (mName) {
        mName->setText(localize(item->Name));
    }
    // Hidden first because the tile is filled again for other items, and one without a tier name
    // never enters the block below to correct what the last one showed.
    Show(mTierBackground, false);
    Show(mTier, false);
    if (const std::string tier = item->GetTierName(); !tier.empty() && mTier) {
        mTier->setText(localize(tier));
        if (mTierBackground) {
            mTierBackground->setColor(item->GetLightColor());
        }
        Show(mTierBackground, true);
        Show(mTier, true);
    }
    mTags->ShowItem(item);
    Show(mVipHeadline, bundle);
    Show(mBundleImage, bundle);
    Show(mBundleContainer, bundle);
    Show(mRemoveContainer, removable);
    // For an item that brings its own remove button, that button takes the place of price, owned
    // mark and claim mark, and SetCostData is not run.
    if (removable) {
        Show(mCurrencyContainer, false);
        Show(mOwnedContainer, false);
        Show(mExclusiveContainer, false);
        if (mRemoveText) {
            mRemoveText->setText(localize(As<ICustomRemoveCatalogValueObject>(item)->getRemoveButtonText()));
        }
    } else {
        SetCostData(item);
        Show(mOwnedContainer, owned);
        if (mOwnedButton) {
            mOwnedButton->SetColors(locked ? COLOR_GRAY : COLOR_LIGHT_BLUE);
        }
        // A cost of 500 shows the price area until the item is owned; a cost of 0 or none hides
        // it. For a locked item LockRenderer shows the area again at the end of SetData.
        Show(mCurrencyContainer, cost && cost->pValue > 0 && !owned);
        Show(mYayButton, owned && acknowledgeable);
        if (mCraftButton) {
            // Green only when the verdict says the materials suffice; a missing verdict gives
            // light blue like any other answer.
            const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
            mCraftButton->SetColors(verdict && verdict->pSubType == ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS
                                        ? COLOR_GREEN
                                        : COLOR_LIGHT_BLUE);
            mCraftButton->setVisible(crafted);
        }
        // Ownership is tested again because IsExclusiveVip looks only at the VIP list and is also
        // true for an item the player already has.
        Show(mExclusiveContainer, exclusive && !owned);
    }
    if (mImageBackground) {
        mImageBackground->setColor(item->GetBackgroundColor());
    }
    Show(mLockedContainer, false);
    Show(mLockedLabel, false);
    Show(mLockedBuyText, false);
    // Only fake currency items write this text: an Amount of 50 reads "+50".
    if (const Ref<FakeCurrencyCatalogItemValueObject> fake = As<FakeCurrencyCatalogItemValueObject>(item);
        fake && mImageText) {
        mImageText->setText("+" + std::to_string(fake->Amount));
    }
    ShowImage(item);
    ShowTypeIcon(item);
    mSkinTags->ShowSkins(item);
    // Has to come last: SetCostData has just painted the buy button and shown the price, and a
    // locked item must override both.
    UpdateLockRenderer();
}

// Sets the price parts without looking at the level lock, so a caller that uses it alone on a
// locked item gets the unlocked look.
void BrowserBaseGameContentDisplayer::SetCostData(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<KeyValue> cost = FirstCost(item);
    if (!item->Purchasable) {
        Show(mNotAvailableText, true);
        if (mBuyButton) {
            mBuyButton->touchable = false;
            mBuyButton->SetColors(COLOR_GRAY);
        }
        // Remembered so that UnlockRenderer, which runs later in SetData, paints the button grey
        // again instead of in the colour of the item before.
        mBuyButtonColor = COLOR_GRAY;
        Show(mCurrencyText, false);
        return;
    }
    Show(mNotAvailableText, false);
    // The cost key picks the icon. "hard" and "soft" have their own; for any other key a custom
    // icon wins if one was set, and otherwise the key is taken as the id of a catalogue item,
    // whose preview becomes the icon. A key that matches nothing leaves the icon's picture as it
    // was.
    if (cost && mCurrencyIcon) {
        mCurrencyIcon->setVisible(true);
        if (cost->pKey == KEY_HARD) {
            mCurrencyIcon->Load(mHardIcon);
        } else if (cost->pKey == KEY_SOFT) {
            mCurrencyIcon->Load(mSoftIcon);
        } else if (!mCustomIcon.empty()) {
            mCurrencyIcon->Load(mCustomIcon);
        } else if (const Ref<BaseCatalogItemValueObject> material = CatalogsModel::GetGameContent(cost->pKey)) {
            mCurrencyIcon->Load(material->GetPreviewViewId());
        }
    }
    std::string color = COLOR_GREEN;
    // Without this option the button stays green whatever the player can pay. With it, a missing
    // verdict counts as enough money.
    if (mColorizeIfUnaffordable) {
        const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
        const int32_t subType = verdict ? verdict->pSubType : ItemTransactionData::SUB_TYPE_ENOUGH_MONEY;
        // This verdict names the VIP lock and not the balance, so the inventory is asked directly.
        // At a price of 300, holding 300 gives green and 299 light blue; a missing cost or
        // inventory also gives light blue.
        if (subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) {
            const bool affordable = cost && GameModels::pUser && GameModels::pUser->Inventory &&
                                    GameModels::pUser->Inventory->GetAmount(cost->pKey) >= cost->pValue;
            color = affordable ? COLOR_GREEN : COLOR_LIGHT_BLUE;
        } else if (subType != ItemTransactionData::SUB_TYPE_ENOUGH_MONEY &&
                   subType != ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS &&
                   subType != ItemTransactionData::SUB_TYPE_ENOUGH_WHEEL_TICKETS) {
            color = COLOR_LIGHT_BLUE;
        }
    }
    // Kept apart from the button itself, because LockRenderer greys the button and UnlockRenderer
    // needs the colour to return to.
    mBuyButtonColor = color;
    if (mBuyButton) {
        mBuyButton->touchable = true;
        mBuyButton->SetColors(color);
    }
    // The cast drops any fraction. A zero or missing cost leaves the old text in place, and
    // SetData hides the whole price area in that case.
    if (cost && cost->pValue != 0 && mCurrencyText) {
        mCurrencyText->setVisible(true);
        mCurrencyText->setText(std::to_string(static_cast<int64_t>(cost->pValue)));
    }
}

// Leaves mRecord alone, so a later refill, lock update or inventory change still works on the item
// that SetData was given.
void BrowserBaseGameContentDisplayer::UpdateViewData(const Ref<BaseCatalogItemValueObject>& item) {
    if (!item) {
        return;
    }
    if (mName) {
        mName->setText(localize(item->Name));
    }
    ShowImage(item);
    ShowTypeIcon(item);
}

void BrowserBaseGameContentDisplayer::ShowTypeIcon(const Ref<BaseCatalogItemValueObject>& item) {
    if (!mGameplayIcon) {
        return;
    }
    // The item's own icon comes before the colour picker, so a colourable item that has both shows
    // only its own.
    if (!item->GameplayIcon.empty()) {
        mGameplayIcon->Load(item->GameplayIcon);
        mGameplayIcon->setVisible(true);
    } else if (item->Colorizable) {
        mGameplayIcon->Load(COLORIZE_ICON);
        mGameplayIcon->setVisible(true);
    } else {
        mGameplayIcon->setVisible(false);
    }
}

void BrowserBaseGameContentDisplayer::Clean() {
    mShownViewId.clear();
    // A negative time means that no fade runs; Update returns at once on it.
    mFadeElapsed = -1;
    if (mImage) {
        mImage->Clean();
    }
    if (mFakeCube) {
        mFakeCube->Clean();
    }
}

void BrowserBaseGameContentDisplayer::ShowImage(const Ref<BaseCatalogItemValueObject>& shown, bool force) {
    // A prize of the wheel looks like what it gives.
    const Ref<WheelPrizeCatalogItemValueObject> prize = As<WheelPrizeCatalogItemValueObject>(shown);
    const Ref<BaseCatalogItemValueObject> item = prize && prize->Item ? prize->Item : shown;
    if (!item || !mImage) {
        return;
    }
    const std::string viewId = item->ViewId();
    // Refilling the same item must not reload its picture and fade it in again. An empty view id
    // never counts as already shown, so such an item always goes on to the cleaning below.
    if (!viewId.empty() && viewId == mShownViewId && !force) {
        return;
    }
    mShownViewId = viewId;
    mFadeElapsed = -1;
    // Either the picture or the cube may hold the previous item, so both are emptied before one of
    // them is chosen.
    mImage->Clean();
    if (mFakeCube) {
        mFakeCube->Clean();
    }
    const std::string picture = item->GetPreviewViewId();
    const Ref<BaseBlockCatalogItemValueObject> block = As<BaseBlockCatalogItemValueObject>(item);
    // The resource is looked up for blocks only, since nothing else can fall back to the cube.
    const Ref<Resource> found = block ? ResourceManager::GetInstance()->GetResource(picture) : nullptr;
    // A block whose picture is unknown or not in storage is drawn as a cube. There is no load to
    // wait for, so its fade starts here, while a picture's starts in onLoadComplete.
    if (block && mFakeCube && !(found && found->pExistInStorage)) {
        mFakeCube->ShowCatalogItemPreview(block);
        startFade(mFakeCube);
        return;
    }
    if (!viewId.empty()) {
        mImage->Load(picture);
    }
}

void BrowserBaseGameContentDisplayer::onLoadComplete(const Ref<DisplayObject>& component) {
    if (component && component == Ref<DisplayObject>(mImage)) {
        startFade(mImage);
    }
}

// The picture and the cube both start see-through; the one that now shows fades in.
void BrowserBaseGameContentDisplayer::startFade(const Ref<DisplayObject>& shown) {
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(mImage), Ref<DisplayObject>(mFakeCube)}) {
        if (part) {
            part->setAlpha(0);
        }
    }
    // A fade that was still running is replaced: the clock returns to 0 and Update moves only the
    // new part.
    mFading = shown;
    mFadeElapsed = 0;
}

void BrowserBaseGameContentDisplayer::onLoadError(const Ref<DisplayObject>& component) {
    if (component && component == Ref<DisplayObject>(mImage) && mShownViewId != MISSING_ASSET) {
        mShownViewId = MISSING_ASSET;
        mImage->Load(MISSING_ASSET);
    }
}

void BrowserBaseGameContentDisplayer::Update(double /*time*/, double deltaTime) {
    if (mFadeElapsed < 0 || !mFading) {
        return;
    }
    // The clamp keeps the quintic within 0 to 1 on a long frame: a step of 400 counts as 250 and
    // gives alpha 1. After 125 the ratio is 0.5 and alpha is already about 0.97.
    mFadeElapsed = std::min(FADE_MS, mFadeElapsed + deltaTime);
    mFading->setAlpha(Quintic(mFadeElapsed / FADE_MS));
    if (mFadeElapsed >= FADE_MS) {
        mFadeElapsed = -1;
        mFading = nullptr;
        // startFade made both parts see-through but only one was faded in, so the other gets its
        // alpha back here.
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(mImage), Ref<DisplayObject>(mFakeCube)}) {
            if (part) {
                part->setAlpha(1);
            }
        }
        // The cell is told only now, once both alphas have reached their final value.
        if (const Ref<ItemRenderer> cell = mCell.lock()) {
            cell->FreezeExternally();
        }
    }
}

void BrowserBaseGameContentDisplayer::UpdateLockRenderer() {
    if (!mRecord) {
        return;
    }
    const bool locked = mRecord->IsLevelLocked();
    if (locked && mLockedIcon) {
        // A lock that does not come from the user's level gets the pet level icon.
        mLockedIcon->Load(mRecord->HasUserLevelLocked() ? USER_LEVEL_LOCK_ICON : PET_LEVEL_LOCK_ICON);
    }
    Show(mLockedContainer, locked);
    if (mLockedLabel) {
        mLockedLabel->setText(std::to_string(mRecord->unlockLevel()));
        mLockedLabel->setVisible(locked);
    }
    if (locked) {
        LockRenderer();
    } else {
        UnlockRenderer();
    }
}

void BrowserBaseGameContentDisplayer::LockRenderer() {
    if (const Ref<ItemRenderer> cell = mCell.lock()) {
        cell->LockRenderer();
    }
    // Shown even if SetData has just hidden it, for instance because the item costs nothing.
    Show(mCurrencyContainer, true);
    if (mBuyButton) {
        // Paints grey without changing mBuyButtonColor, which still holds the unlocked colour.
        mBuyButton->SetColors(COLOR_GRAY);
    }
    if (mOwnedButton) {
        mOwnedButton->SetColors(COLOR_GRAY);
    }
    Show(mCurrencyText, false);
    Show(mCurrencyIcon, false);
    Show(mLockedBuyText, true);
    mSkinTags->Lock();
}

void BrowserBaseGameContentDisplayer::UnlockRenderer() {
    if (mBuyButton) {
        mBuyButton->SetColors(mBuyButtonColor);
    }
    if (mOwnedButton) {
        mOwnedButton->SetColors(COLOR_LIGHT_BLUE);
    }
    Show(mCurrencyIcon, true);
    // An item that cannot be bought keeps its price hidden, as SetCostData left it; showing it
    // regardless would put a price beside the "not available" text.
    Show(mCurrencyText, mRecord && mRecord->Purchasable);
    Show(mLockedBuyText, false);
    mSkinTags->Unlock();
}

void BrowserBaseGameContentDisplayer::onSizeChange(TextField& /*textField*/, double /*newWidth*/,
                                                   double /*newHeight*/) {
    if (!mCurrencyData || !mCurrencyText || !mCurrencyIcon) {
        return;
    }
    const double width = mCurrencyData->forceWidth();
    const double height = mCurrencyData->forceHeight();
    // Placing the pivot at half the content's width and the container at the middle centres icon
    // and price as one. With a width of 200, an icon of 40, a scaled gap of 10 and a text of 50,
    // the content is 100 wide; pivot 50 at x = 100 makes it run from 50 to 150.
    const double content = mCurrencyIcon->forceWidth() + PRICE_GAP * ApplicationStateHandler::ScreenMinScale() +
                           mCurrencyText->realTextWidth();
    mCurrencyData->setX(width / 2);
    mCurrencyData->setY(height / 2);
    mCurrencyData->setPivotX(content / 2);
    mCurrencyData->setPivotY(height / 2);
}

void BrowserBaseGameContentDisplayer::refill() {
    // A tile in a list goes through its cell, which owns the refresh; only a tile without one
    // calls SetData itself, with the record it already holds.
    if (const Ref<ItemRenderer> cell = mCell.lock()) {
        cell->RefreshData();
    } else if (mRecord) {
        SetData(mRecord);
    }
}

void BrowserBaseGameContentDisplayer::onLevelChanged() {
    // A level only changes the look of a locked cell; a tile outside a list cannot tell, so it fills itself again.
    if (const Ref<ItemRenderer> cell = mCell.lock(); cell && !cell->IsLocked()) {
        return;
    }
    refill();
}

void BrowserBaseGameContentDisplayer::onInventoryChanged(const std::optional<std::string>& id) {
    // An item just bought or granted stops showing its price: its tile now shows that it is owned.
    if (!mRecord || (id && *id != mRecord->Id)) {
        return;
    }
    refill();
}

void BrowserBaseGameContentDisplayer::Dispose() {
    if (GameModels::pUser && GameModels::pUser->Progression) {
        GameModels::pUser->Progression->LevelChanged->remove(
            Bind(this, &BrowserBaseGameContentDisplayer::onLevelChanged));
    }
    if (GameModels::pUser && GameModels::pUser->Inventory) {
        GameModels::pUser->Inventory->Changed->remove(Bind(this, &BrowserBaseGameContentDisplayer::onInventoryChanged));
    }
    // Cut off here so that a load or text change that ends later does not call back into a
    // disposed tile.
    if (mImage) {
        mImage->listener = nullptr;
    }
    if (mCurrencyText) {
        mCurrencyText->listener = nullptr;
    }
    mTags->Dispose();
    mSkinTags->Dispose();
    // With the record gone, a late onInventoryChanged or UpdateLockRenderer returns at its first
    // test.
    mRecord = nullptr;
    mFading = nullptr;
}

// The 3D tile looks up its own parts the same way.
template Ref<RenderToTextureHandler> BrowserBaseGameContentDisplayer::find<RenderToTextureHandler>(const char*) const;
// The body of find is defined in this source file alone, so a type that another source file looks
// up needs a line here, or the program does not link.
template Ref<BaseButton> BrowserBaseGameContentDisplayer::find<BaseButton>(const char*) const;
template Ref<Quad> BrowserBaseGameContentDisplayer::find<Quad>(const char*) const;
template Ref<DisplayObject> BrowserBaseGameContentDisplayer::find<DisplayObject>(const char*) const;

}  // namespace tl
