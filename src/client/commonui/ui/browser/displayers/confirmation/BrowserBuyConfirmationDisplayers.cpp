#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* CLAIM_TEXT = "NC_CLAIM_BUTTON";
constexpr const char* MUSIC_LISTEN_TEXT = "KT_MUSIC_LISTEN";
constexpr const char* MUSIC_STOP_TEXT = "KT_MUSIC_STOP";
constexpr const char* ATTACH_HAT_TEXT = "KT_PET_ACCESSORY_WORN_ON_HEAD";
constexpr const char* ATTACH_GLASSES_TEXT = "KT_PET_ACCESSORY_WORN_ON_EYES";

bool IsFree(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<KeyValueCollection>& cost = item->BuyCost();
    const Ref<KeyValue> first = cost ? cost->GetFirstValue() : nullptr;
    return first && first->pValue <= 0;
}

}  // namespace

template <class T>
Ref<T> BrowserBuyConfirmationDisplayer::find(const char* name) const {
    const Ref<PlovetteJSONSprite> popup = mPopup.lock();
    return popup ? popup->GetComponentByName<T>(name) : nullptr;
}

BrowserBuyConfirmationDisplayer::BrowserBuyConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                 Ref<BaseCatalogItemValueObject> item)
    : mPopup(popup), mSelectedItem(std::move(item)) {
    wireClose("close_button");
}

Ref<BrowserBuyConfirmationDisplayer>
BrowserBuyConfirmationDisplayer::ForItem(const Ref<PlovetteJSONSprite>& popup,
                                         const Ref<BaseCatalogItemValueObject>& item) {
    if (As<ISkinneableCatalogItemValueObject>(item)) {
        return New<BrowserBuySkinsConfirmationDisplayer>(popup, item);
    }
    if (As<BundleCatalogItemValueObject>(item)) {
        return New<BrowserBuyBundleConfirmationDisplayer>(popup, item);
    }
    if (As<WorldMusicCatalogItemValueObject>(item)) {
        return New<BrowserBuyWorldMusicConfirmationDisplayer>(popup, item);
    }
    if (As<CraftingRecipeCatalogItemValueObject>(item)) {
        return New<BrowserBuyCraftingConfirmationDisplayer>(popup, item);
    }
    if (As<BaseUpgradeableCatalogItemValueObject>(item)) {
        return New<BrowserBuyUpgradesConfirmationDisplayer>(popup, item);
    }
    if (As<PetAccessoriesCatalogItemValueObject>(item)) {
        return New<BrowserBuyPetAccessoryConfirmationDisplayer>(popup, item);
    }
    return New<BrowserBuyDefaultConfirmationDisplayer>(popup, item);
}

void BrowserBuyConfirmationDisplayer::SetItemDisplayer(const Ref<BrowserRealViewGameContentDisplayer>& itemDisplayer) {
    mItemDisplayer = itemDisplayer;
    OnItemDisplayerReady();
}

void BrowserBuyConfirmationDisplayer::wireAction(const char* name) {
    if (Ref<BaseButton> button = find<BaseButton>(name)) {
        button->triggeredSignal()->add(Bind(this, &BrowserBuyConfirmationDisplayer::OnActionButton));
        mWired.push_back(button);
    }
}

void BrowserBuyConfirmationDisplayer::wireClose(const char* name) {
    if (Ref<BaseButton> button = find<BaseButton>(name)) {
        button->triggeredSignal()->add(Bind(this, &BrowserBuyConfirmationDisplayer::OnCloseButton));
        mWired.push_back(button);
    }
}

void BrowserBuyConfirmationDisplayer::OnActionButton(const Ref<BaseButton>& /*button*/) {
    Ref<BrowserBuyConfirmationDisplayer> self(this);
    pOnActionButton->dispatch(mSelectedItem);
}

void BrowserBuyConfirmationDisplayer::OnCloseButton(const Ref<BaseButton>& /*button*/) {
    Ref<BrowserBuyConfirmationDisplayer> self(this);
    pOnCloseButton->dispatch(mSelectedItem);
}

void BrowserBuyConfirmationDisplayer::Dispose() {
    for (const Ref<BaseButton>& button : mWired) {
        button->triggeredSignal()->remove(Bind(this, &BrowserBuyConfirmationDisplayer::OnActionButton));
        button->triggeredSignal()->remove(Bind(this, &BrowserBuyConfirmationDisplayer::OnCloseButton));
    }
    mWired.clear();
    pOnCloseButton->clean();
    pOnActionButton->clean();
    mItemDisplayer = nullptr;
}

// ---- Default --------------------------------------------------------------------------------------------------

BrowserBuyDefaultConfirmationDisplayer::BrowserBuyDefaultConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                               Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

void BrowserBuyDefaultConfirmationDisplayer::OnItemDisplayerReady() {
    showPlainParts();
}

void BrowserBuyConfirmationDisplayer::wirePlainButtons() {
    for (const char* name : {"item_bundle_claim_button", "currency_button", "owned_button", "remove_button"}) {
        wireAction(name);
    }
    for (const char* name : {"yay_button", "later_button"}) {
        wireClose(name);
    }
}

void BrowserBuyConfirmationDisplayer::showPlainParts() {
    const Ref<BaseCatalogItemValueObject>& item = mSelectedItem;
    const Ref<DisplayObject> container = find<DisplayObject>("description_container");
    if (container) {
        container->setVisible(!item->Description.empty());
        if (const Ref<TextField> text = find<TextField>("description_text"); text && !item->Description.empty()) {
            text->setText(localize(item->Description));
        }
    }
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        const bool claimable = IsFree(item) && !GameModels::PlayerOwns(item->Id);
        claim->setVisible(claimable);
        if (claimable) {
            claim->setText(localize(CLAIM_TEXT));
        }
    }
    if (mItemDisplayer) {
        mItemDisplayer->SetData(item);
    }
}

// ---- Upgrades -------------------------------------------------------------------------------------------------

void BrowserBuyUpgradesConfirmationDisplayer::OnItemDisplayerReady() {
    const auto upgrade = As<MiningUpgradesCatalogItemValueObject>(mSelectedItem);
    const std::optional<std::string> material = upgrade ? upgrade->getMaterialCostType() : std::nullopt;
    const Ref<BaseCatalogItemValueObject> paidWith =
        material ? CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(*material) : nullptr;
    if (paidWith && mItemDisplayer) {
        mItemDisplayer->setCustomCurrencyIcon(paidWith->GetPreviewViewId());
        mItemDisplayer->ColorizeBuyButtonIfCannotAfford(true);
    }
    BrowserBuyDefaultConfirmationDisplayer::OnItemDisplayerReady();
}

// ---- World music ----------------------------------------------------------------------------------------------

BrowserBuyWorldMusicConfirmationDisplayer::BrowserBuyWorldMusicConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)), mPlayer(New<SoundPlayer>(false)) {
    wirePlainButtons();
    mListenButton = find<BaseButton>(LISTEN_BUTTON);
    if (mListenButton) {
        mListenButton->triggeredSignal()->add(Bind(this, &BrowserBuyWorldMusicConfirmationDisplayer::onListen));
    }
}

void BrowserBuyWorldMusicConfirmationDisplayer::OnItemDisplayerReady() {
    const auto music = As<WorldMusicCatalogItemValueObject>(mSelectedItem);
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        container->setVisible(music && music->Config);
    }
    showListening();
    showPlainParts();
}

// The track plays once through the popup's own player; a second tap, or the popup's end, stops it.
void BrowserBuyWorldMusicConfirmationDisplayer::onListen(const Ref<BaseButton>& /*button*/) {
    const auto music = As<WorldMusicCatalogItemValueObject>(mSelectedItem);
    if (!music || !music->Config) {
        return;
    }
    mListening = !mListening;
    if (mListening) {
        mPlayer->Play(music->Config);
    } else {
        mPlayer->Stop();
    }
    showListening();
}

void BrowserBuyWorldMusicConfirmationDisplayer::showListening() {
    if (mListenButton) {
        mListenButton->setText(localize(mListening ? MUSIC_STOP_TEXT : MUSIC_LISTEN_TEXT));
    }
}

void BrowserBuyWorldMusicConfirmationDisplayer::Dispose() {
    if (mListenButton) {
        mListenButton->triggeredSignal()->remove(Bind(this, &BrowserBuyWorldMusicConfirmationDisplayer::onListen));
        mListenButton = nullptr;
    }
    mPlayer->Stop();
    mListening = false;
    BrowserBuyConfirmationDisplayer::Dispose();
}

// ---- Crafting -------------------------------------------------------------------------------------------------

BrowserBuyCraftingConfirmationDisplayer::BrowserBuyCraftingConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                                 Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

std::string BrowserBuyCraftingConfirmationDisplayer::IngredientLines(CraftingRecipeCatalogItemValueObject& recipe) {
    const Ref<KeyValueCollection>& ingredients = recipe.Ingredients();
    if (!ingredients || !ingredients->pValuesList) {
        return {};
    }
    const Ref<InventoryModel> inventory = GameModels::pUser ? GameModels::pUser->Inventory : nullptr;
    std::string lines;
    for (const Ref<KeyValue>& ingredient : *ingredients->pValuesList) {
        const Ref<BaseCatalogItemValueObject> material =
            CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(ingredient->pKey);
        const std::string name = material ? localize(material->Name) : ingredient->pKey;
        const int32_t held = inventory ? inventory->GetAmount(ingredient->pKey) : 0;
        lines += (lines.empty() ? "" : "\n") + name + ": " + std::to_string(held) + " / " +
                 std::to_string(ToInt32(ingredient->pValue));
    }
    return lines;
}

void BrowserBuyCraftingConfirmationDisplayer::OnItemDisplayerReady() {
    const auto recipe = As<CraftingRecipeCatalogItemValueObject>(mSelectedItem);
    const std::string lines = recipe ? IngredientLines(*recipe) : std::string();
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        container->setVisible(!lines.empty());
    }
    if (const Ref<TextField> text = find<TextField>(INGREDIENTS_TEXT)) {
        text->setText(lines);
    }
    showPlainParts();
}

// ---- Pet accessories ------------------------------------------------------------------------------------------

BrowserBuyPetAccessoryConfirmationDisplayer::BrowserBuyPetAccessoryConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

std::optional<std::string>
BrowserBuyPetAccessoryConfirmationDisplayer::AttachPointKey(const std::optional<std::string>& attachPoint) {
    if (attachPoint == PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS) {
        return std::string(ATTACH_HAT_TEXT);
    }
    if (attachPoint == PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES) {
        return std::string(ATTACH_GLASSES_TEXT);
    }
    return std::nullopt;
}

void BrowserBuyPetAccessoryConfirmationDisplayer::OnItemDisplayerReady() {
    const auto accessory = As<PetAccessoriesCatalogItemValueObject>(mSelectedItem);
    const std::optional<std::string> key = accessory ? AttachPointKey(accessory->AttachPoint) : std::nullopt;
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        container->setVisible(key.has_value());
    }
    if (const Ref<TextField> text = find<TextField>(ATTACH_TEXT); text && key) {
        text->setText(localize(*key));
    }
    showPlainParts();
}

// ---- Skins ----------------------------------------------------------------------------------------------------

BrowserBuySkinsConfirmationDisplayer::BrowserBuySkinsConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                           Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, item), mPart(std::move(item)) {
    for (const char* name : {"item_bundle_claim_button", "currency_button", "owned_button"}) {
        wireAction(name);
    }
    mSkins = find<ItemList>("skins_item_list");
    if (mSkins) {
        mSkins->setOnItemClick(Bind(this, &BrowserBuySkinsConfirmationDisplayer::onSkin));
    }
}

void BrowserBuySkinsConfirmationDisplayer::OnItemDisplayerReady() {
    if (mItemDisplayer) {
        mItemDisplayer->EnablePreviewButton();
    }
    if (const Ref<DisplayObject> container = find<DisplayObject>("base_category_item_renderer_skin_container")) {
        container->setVisible(true);
    }
    const auto* skinnable = As<ISkinneableCatalogItemValueObject>(mPart).get();
    BaseSkinsCatalogItemCollection* catalog = skinnable ? skinnable->skinsCatalog() : nullptr;
    BaseCatalogItemCollection::ItemList skins;
    if (catalog) {
        catalog->GetPurchasableItems(mPart->UniqueId, skins);
    }
    const bool owned = GameModels::PlayerOwns(mPart->Id);
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        const bool claimable = IsFree(mPart) && !owned;
        claim->setVisible(claimable);
        if (claimable) {
            claim->setText(localize(CLAIM_TEXT));
        }
    }
    const bool showRequirement = !owned && !skins.empty();
    if (const Ref<TextField> requirement = find<TextField>("skins_requirement_text")) {
        requirement->setText(Text::ReplaceFirst(localize("KT_SKIN_REQUIREMENT_TEXT"), "{0}", localize(mPart->Name)));
        requirement->setVisible(showRequirement);
    }
    if (const Ref<DisplayObject> background = find<DisplayObject>("skins_text_background")) {
        background->setVisible(showRequirement);
    }
    const Ref<BaseCatalogItemValueObject> defaultSkin = catalog ? catalog->GetDefaultSkin(*mPart) : nullptr;
    if (defaultSkin && std::find(skins.begin(), skins.end(), defaultSkin) == skins.end()) {
        skins.insert(skins.begin(), defaultSkin);
    }
    if (mSkins) {
        Value entries = Value::MakeList();
        for (const Ref<BaseCatalogItemValueObject>& skin : skins) {
            entries.push(Value(skin));
        }
        mSkins->FillWithData(entries);
    }
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mPart);
    }
    if (!skins.empty()) {
        select(skins.front());
    }
}

void BrowserBuySkinsConfirmationDisplayer::onSkin(const Ref<ItemRenderer>& renderer) {
    const Ref<BaseCatalogItemValueObject> skin =
        renderer ? renderer->pData.asObjectOf<BaseCatalogItemValueObject>() : nullptr;
    if (!skin || skin == mSelectedItem) {
        return;
    }
    if (skin->IsLevelLocked()) {
        NotEnoughLevelPopup::OpenWithLevelLock(skin);
        return;
    }
    select(skin);
}

void BrowserBuySkinsConfirmationDisplayer::select(const Ref<BaseCatalogItemValueObject>& skin) {
    const auto* skinnable = As<ISkinneableCatalogItemValueObject>(mPart).get();
    BaseSkinsCatalogItemCollection* catalog = skinnable ? skinnable->skinsCatalog() : nullptr;
    const Ref<BaseCatalogItemValueObject> defaultSkin = catalog ? catalog->GetDefaultSkin(*mPart) : nullptr;
    mSelectedItem = skin == defaultSkin ? mPart : skin;
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mSelectedItem);
    }
    if (!mSkins) {
        return;
    }
    for (const Ref<ItemRenderer>& shown : mSkins->visibleItems()) {
        if (const Ref<BrowserSkinItemRenderer> cell = As<BrowserSkinItemRenderer>(shown)) {
            cell->Select(cell->pData.asObjectOf<BaseCatalogItemValueObject>() == skin);
        }
    }
}

void BrowserBuySkinsConfirmationDisplayer::Dispose() {
    if (mSkins) {
        mSkins->setOnItemClick(nullptr);
    }
    BrowserBuyConfirmationDisplayer::Dispose();
}

// ---- Bundles --------------------------------------------------------------------------------------------------

BrowserBuyBundleConfirmationDisplayer::BrowserBuyBundleConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                             Ref<BaseCatalogItemValueObject> bundle)
    : BrowserBuyConfirmationDisplayer(popup, bundle), mBundle(As<BundleCatalogItemValueObject>(bundle)) {
    wireAction("item_bundle_claim_button");
    wireAction("item_bundle_claim_small_button");
    wireAction("owned_button");
    mEntries = find<ItemList>("bundle_item_list");
    if (mEntries) {
        mEntries->setOnItemClick(Bind(this, &BrowserBuyBundleConfirmationDisplayer::onEntry));
    }
}

void BrowserBuyBundleConfirmationDisplayer::OnItemDisplayerReady() {
    mPreviewed = mBundle;
    if (const Ref<DisplayObject> container = find<DisplayObject>("base_category_item_renderer_bundle_container")) {
        container->setVisible(true);
    }
    if (mEntries && mBundle) {
        Value entries = Value::MakeList();
        for (const Ref<BundleCatalogItemEntry>& entry : mBundle->pEntries) {
            entries.push(Value(entry));
        }
        mEntries->FillWithData(entries);
    }
    const bool owned = mBundle && GameModels::PlayerOwns(mBundle->Id);
    if (owned && !mBundle->pEntries.empty() && mBundle->pEntries.front()->entity) {
        // An owned bundle acts on its first entry's item; one whose first entry has no item stays the bundle.
        mSelectedItem = mBundle->pEntries.front()->entity;
    }
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mBundle);
    }
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        claim->setVisible(!owned && mBundle && mBundle->Purchasable);
    }
}

void BrowserBuyBundleConfirmationDisplayer::onEntry(const Ref<ItemRenderer>& renderer) {
    const Ref<BundleCatalogItemEntry> entry = renderer ? renderer->pData.asObjectOf<BundleCatalogItemEntry>() : nullptr;
    if (!entry || !entry->entity || entry->entity == mPreviewed) {
        return;
    }
    mPreviewed = entry->entity;
    if (mItemDisplayer) {
        mItemDisplayer->UpdateViewData(mPreviewed);
    }
}

void BrowserBuyBundleConfirmationDisplayer::Dispose() {
    if (mEntries) {
        mEntries->setOnItemClick(nullptr);
    }
    BrowserBuyConfirmationDisplayer::Dispose();
}

}  // namespace tl
