/*
 * Fills the list cells of the collectibles screen and handles their taps: a collectible to redeem,
 * a material held, a recipe and a step of a mining upgrade. OnSetData casts the list's data to a
 * catalog item, reads the amounts held from the user's inventory and writes pictures, texts and
 * states into the layout's components by name. A redeem goes to the redeem displayer and is then
 * reported to the popup around the cell, while recipes and upgrades open the purchase
 * confirmation. Amounts are read when data is set, so a later change shows only after the data is
 * set again.
 */
#include "client/commonui/popups/collectibles/CollectiblesItemRenderers.h"

#include <algorithm>
#include <string_view>

#include "base/Numbers.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopupDisplayers.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* LASER_VALUE = "KT_MINING_UPGRADE_LASER_VALUE";
constexpr const char* STORAGE_VALUE = "KT_MINING_UPGRADE_STORAGE_VALUE";
constexpr const char* DEPTH_LOCK = "KT_MINING_UPGRADE_DEPTH";
// Text colour of an amount that is enough; SHORT_INK marks one that falls short.
constexpr uint32_t INK = 0x2B3A55;
constexpr uint32_t SHORT_INK = 0xE0453A;

int32_t Held(std::string_view id) {
    // Without a user or an inventory the amount counts as 0, so a cell then shows its item as not
    // held instead of failing.
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Inventory ? user->Inventory->GetAmount(id) : 0;
}

std::string OfAmount(int32_t held, int32_t needed) {
    return std::to_string(held) + "/" + std::to_string(needed);
}

// The result may be null. The helpers below test it, so a layout that lacks a component leaves
// that part out without stopping the rest of the cell.
template <class Component>
Ref<Component> Find(PlovetteJSONSprite& layout, std::string_view name) {
    return layout.GetComponentByName<Component>(name);
}

void SetText(PlovetteJSONSprite& layout, std::string_view name, std::string_view text) {
    if (const Ref<TextField> field = Find<TextField>(layout, name)) {
        field->setText(text);
    }
}

void SetVisible(PlovetteJSONSprite& layout, std::string_view name, bool visible) {
    if (const Ref<DisplayObject> component = Find<DisplayObject>(layout, name)) {
        component->setVisible(visible);
    }
}

void LoadPicture(PlovetteJSONSprite& layout, std::string_view name, const std::string& resourceId) {
    if (const Ref<LazyDynamicImage> picture = Find<LazyDynamicImage>(layout, name)) {
        // An empty id clears the picture, so a cell given an item without one does not keep the
        // picture of the item before.
        if (resourceId.empty()) {
            picture->Clean();
        } else {
            picture->Load(resourceId);
        }
    }
}

void CleanPicture(PlovetteJSONSprite& layout, std::string_view name) {
    if (const Ref<LazyDynamicImage> picture = Find<LazyDynamicImage>(layout, name)) {
        picture->Clean();
    }
}

/// An ingredient is a crafting material or a collectible, held under its id.
Ref<BaseCatalogItemValueObject> IngredientItem(std::string_view id) {
    // Materials are asked first, so an id found in both catalogs resolves to the material.
    if (Ref<BaseCatalogItemValueObject> material = CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(id)) {
        return material;
    }
    return CatalogsModel::pCollectiblesCatalog->GetValueObject(id);
}

/// The step of the bot's upgrade of that type that the round uses now.
int32_t OrderInUse(const MiningUpgradesCatalogItemValueObject& upgrade) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->MiningData) {
        // Without mining data the step in use counts as 0, so StateOf sees steps with a higher
        // Order as still ahead.
        return 0;
    }
    // A type other than laser is read as storage. UpgradingItemRenderer::OnSetData picks its value
    // text by the same rule, so a third type would have to be told apart in both places.
    return upgrade.UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER
               ? user->MiningData->pLaserUpgradeOrder
               : user->MiningData->pStorageUpgradeOrder;
}

}  // namespace

// ---- A kind to redeem -----------------------------------------------------------------------------------------

void CollectiblesItemRenderer::OnInnerComponentsCreated() {
    mRedeemButton = GetComponentByName<BaseButton>(REDEEM_BUTTON);
    if (mRedeemButton) {
        mRedeemButton->triggeredSignal()->add(Bind(this, &CollectiblesItemRenderer::onRedeem));
        RegisterForDeactivationAtScroll(mRedeemButton);
    }
    // The refresh comes last so that data applied by it finds mRedeemButton already looked up;
    // OnSetData can set the enabled state only through that field.
    RefreshData();
}

void CollectiblesItemRenderer::OnSetData(const Value& data) {
    mCollectible = data.asObjectOf<CollectibleCatalogItemValueObject>();
    if (!mCollectible) {
        return;
    }
    const int32_t held = Held(mCollectible->Id);
    // A batch is at least 1, which keeps the division for the progress bar away from zero and the
    // text from reading "3/0" when the catalog gives no minimum.
    const int32_t batch = std::max(1, mCollectible->MinRedeemAmount);
    LoadPicture(*this, "collectible_image", mCollectible->GetPreviewViewId());
    SetText(*this, "collectible_name", localize(mCollectible->Name));
    SetText(*this, "collectible_amount_text", OfAmount(held, batch));
    if (const Ref<DisplayObject> fill = GetComponentByName<DisplayObject>("collectible_progress_fill")) {
        // The cast keeps the fraction: 3 held of a batch of 10 scales the bar to 0.3. With 25 held
        // the ratio is 2.5, and the clamp stops the bar at its full width.
        fill->setScaleX(std::clamp(static_cast<double>(held) / batch, 0.0, 1.0));
    }
    // The reward stays null when the collectible names none. Its picture is then cleared and the
    // button below is turned off, however many are held.
    const Ref<BaseCatalogItemValueObject> reward =
        mCollectible->RedeemReward
            ? CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(*mCollectible->RedeemReward)
            : nullptr;
    LoadPicture(*this, "reward_image", reward ? reward->GetPreviewViewId() : std::string());
    if (mRedeemButton) {
        mRedeemButton->setEnabled(reward && held >= batch);
    }
}

void CollectiblesItemRenderer::onRedeem(const Ref<BaseButton>& /*button*/) {
    // The displayer decides whether the trade goes through; on false there is no sound and the
    // popup is not told.
    if (!CollectiblesPopupRedeemDisplayer::Redeem(mCollectible)) {
        return;
    }
    Soma::GetInstance()->PlaySound(SoundConfig::COLLECTIBLE_REDEEM());
    // The trade is already done at this point, so a cell that finds no popup around it merely
    // skips the notice.
    if (const Ref<CollectiblesPopup> popup = owningPopup(); popup && popup->redeemDisplayer()) {
        popup->redeemDisplayer()->OnTraded();
    }
}

Ref<CollectiblesPopup> CollectiblesItemRenderer::owningPopup() const {
    // Climbs from the cell's parent towards the root and stops at the first ancestor that is the
    // popup; null means that the cell stands outside one.
    for (DisplayObjectContainer* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* popup = dynamic_cast<CollectiblesPopup*>(ancestor)) {
            return Ref<CollectiblesPopup>(popup);
        }
    }
    return nullptr;
}

void CollectiblesItemRenderer::OnClean() {
    // Only the pictures are let go here; the item and the button stay referenced until
    // OnInnerDispose.
    CleanPicture(*this, "collectible_image");
    CleanPicture(*this, "reward_image");
}

void CollectiblesItemRenderer::OnInnerDispose() {
    mCollectible = nullptr;
    mRedeemButton = nullptr;
}

// ---- A material held ------------------------------------------------------------------------------------------

void CraftingMaterialItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

void CraftingMaterialItemRenderer::OnSetData(const Value& data) {
    // The material is not kept in a field, since this cell has no tap that would need it later.
    const Ref<BaseCatalogItemValueObject> material = data.asObjectOf<BaseCatalogItemValueObject>();
    if (!material) {
        return;
    }
    LoadPicture(*this, "material_image", material->GetPreviewViewId());
    SetText(*this, "material_name", localize(material->Name));
    SetText(*this, "material_amount_text", std::to_string(Held(material->Id)));
}

void CraftingMaterialItemRenderer::OnClean() {
    CleanPicture(*this, "material_image");
}

// ---- A recipe -------------------------------------------------------------------------------------------------

void CraftingItemRenderer::OnInnerComponentsCreated() {
    mCraftButton = GetComponentByName<BaseButton>(CRAFT_BUTTON);
    if (mCraftButton) {
        mCraftButton->triggeredSignal()->add(Bind(this, &CraftingItemRenderer::onCraft));
        RegisterForDeactivationAtScroll(mCraftButton);
    }
    RefreshData();
}

void CraftingItemRenderer::OnSetData(const Value& data) {
    mRecipe = data.asObjectOf<CraftingRecipeCatalogItemValueObject>();
    if (!mRecipe) {
        return;
    }
    LoadPicture(*this, "recipe_image", mRecipe->GetPreviewViewId());
    SetText(*this, "recipe_name", localize(mRecipe->Name));
    SetText(*this, "recipe_amount_text", "x" + std::to_string(mRecipe->Amount));
    // The count is hidden for a recipe that makes a single item, so "x1" does not show while "x3"
    // does.
    SetVisible(*this, "recipe_amount_text", mRecipe->Amount > 1);
    showIngredients();
    if (mCraftButton) {
        // Readiness turns only the button on or off. A tap on the cell itself goes straight to
        // OnInnerTap, which opens the confirmation without asking for it.
        mCraftButton->setEnabled(mRecipe->IsReadyForCrafting());
    }
}

void CraftingItemRenderer::showIngredients() {
    const Ref<KeyValueCollection>& ingredients = mRecipe->Ingredients();
    // Null when the recipe has no ingredients or they carry no list; the loop then hides all the
    // slots.
    const auto* entries = ingredients && ingredients->pValuesList ? &*ingredients->pValuesList : nullptr;
    for (int32_t slot = 0; slot < INGREDIENT_SLOTS; ++slot) {
        // Slots count from 0 and the layout's names from 1: slot 0 fills "ingredient_01_image" and
        // "ingredient_01_text". The literal 0 in the prefix fits single digits only, which matters
        // if INGREDIENT_SLOTS grows past 9.
        const std::string prefix = "ingredient_0" + std::to_string(slot + 1);
        // Slots beyond the recipe's ingredients are hidden, and ingredients beyond
        // INGREDIENT_SLOTS are not shown: a recipe with two fills the first two slots and hides
        // the other two.
        const bool used = entries && slot < static_cast<int32_t>(entries->size());
        SetVisible(*this, prefix + "_container", used);
        if (!used) {
            continue;
        }
        const Ref<KeyValue>& ingredient = (*entries)[slot];
        const Ref<BaseCatalogItemValueObject> item = IngredientItem(ingredient->pKey);
        LoadPicture(*this, prefix + "_image", item ? item->GetPreviewViewId() : std::string());
        const int32_t needed = ToInt32(ingredient->pValue);
        const int32_t held = Held(ingredient->pKey);
        if (const Ref<TextField> amount = GetComponentByName<TextField>(prefix + "_text")) {
            amount->setText(OfAmount(held, needed));
            // Holding exactly the needed amount is enough: 5/5 gets the normal colour, 4/5 the
            // short one.
            amount->setColor(held >= needed ? INK : SHORT_INK);
        }
    }
}

void CraftingItemRenderer::OnInnerTap() {
    if (mRecipe) {
        BrowserBuyContentConfirmationPopup::OpenWith(mRecipe);
    }
}

void CraftingItemRenderer::onCraft(const Ref<BaseButton>& /*button*/) {
    // The button does the same as a tap on the cell, so both ways open one confirmation.
    OnInnerTap();
}

void CraftingItemRenderer::OnClean() {
    CleanPicture(*this, "recipe_image");
    // Counts from 1 to build the same names as showIngredients, and covers slots now hidden too,
    // since those may still hold a picture from an earlier recipe.
    for (int32_t slot = 1; slot <= INGREDIENT_SLOTS; ++slot) {
        CleanPicture(*this, "ingredient_0" + std::to_string(slot) + "_image");
    }
}

void CraftingItemRenderer::OnInnerDispose() {
    mRecipe = nullptr;
    mCraftButton = nullptr;
}

// ---- A step of an upgrade -------------------------------------------------------------------------------------

UpgradingItemRenderer::StepState
UpgradingItemRenderer::StateOf(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    // The upgrade must not be null, as it is read at once; both callers here test mUpgrade first.
    // With step 2 in use, step 1 is Passed, step 2 InUse, step 3 Next or LockedByDepth, and step 4
    // Later.
    const int32_t inUse = OrderInUse(*upgrade);
    if (upgrade->Order < inUse) {
        return StepState::Passed;
    }
    if (upgrade->Order == inUse) {
        return StepState::InUse;
    }
    // Only the step right after the one in use is for sale.
    for (const Ref<BaseCatalogItemValueObject>& step :
         CollectiblesPopupUpgradeDisplayer::StepsOf(upgrade->UpgradeType)) {
        const auto next = As<MiningUpgradesCatalogItemValueObject>(step);
        // The first listed step above the one in use settles the answer, so this relies on StepsOf
        // giving the steps in ascending Order.
        if (next && next->Order > inUse) {
            if (next != upgrade) {
                return StepState::Later;
            }
            // The depth lock is asked only for the step that is next in line; steps further on are
            // Later whether locked or not.
            return upgrade->IsLevelLocked() ? StepState::LockedByDepth : StepState::Next;
        }
    }
    // Reached when the list holds no step above the one in use; the upgrade is then treated as out
    // of reach and not for sale.
    return StepState::Later;
}

void UpgradingItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

void UpgradingItemRenderer::OnSetData(const Value& data) {
    mUpgrade = data.asObjectOf<MiningUpgradesCatalogItemValueObject>();
    if (!mUpgrade) {
        return;
    }
    LoadPicture(*this, "upgrade_image", mUpgrade->GetPreviewViewId());
    SetText(*this, "upgrade_name", localize(mUpgrade->Name));
    const bool laser = mUpgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER;
    SetText(*this, "upgrade_value_text",
            localizeWithParams(laser ? LASER_VALUE : STORAGE_VALUE, {NumberToText(mUpgrade->GainedValue)}));
    if (const Ref<DisplayObject> band = GetComponentByName<DisplayObject>("upgrade_colour_band")) {
        band->setColor(mUpgrade->UiColor);
    }
    showState(StateOf(mUpgrade));
}

void UpgradingItemRenderer::showState(StepState state) {
    // Each mark is written for both outcomes, so a cell whose step changes state does not keep the
    // marks of the state before.
    SetVisible(*this, "in_use_container", state == StepState::InUse);
    SetVisible(*this, "passed_container", state == StepState::Passed);
    // A Later step shows its price as well, but faded and without the next mark, and OnInnerTap
    // ignores it.
    SetVisible(*this, "price_container", state == StepState::Next || state == StepState::Later);
    SetVisible(*this, "locked_container", state == StepState::LockedByDepth);
    SetVisible(*this, "next_mark", state == StepState::Next);
    setAlpha(state == StepState::Later ? 0.6 : 1);
    const std::optional<std::string> material = mUpgrade->getMaterialCostType();
    // A step without a material cost gets a null item here, which clears the price icon.
    const Ref<BaseCatalogItemValueObject> paidWith =
        material ? CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(*material) : nullptr;
    LoadPicture(*this, "price_icon", paidWith ? paidWith->GetPreviewViewId() : std::string());
    if (const Ref<TextField> price = GetComponentByName<TextField>("price_text")) {
        price->setText(std::to_string(mUpgrade->getMaterialCostAmount()));
        // The colour follows CanBuyUpgrade and not the state, and the price is written even while
        // its container is hidden.
        price->setColor(mUpgrade->CanBuyUpgrade() ? INK : SHORT_INK);
    }
    SetText(*this, "locked_text", localizeWithParams(DEPTH_LOCK, {std::to_string(mUpgrade->unlockLevel())}));
}

void UpgradingItemRenderer::OnInnerTap() {
    // The state is worked out again at the tap, because the step in use may have moved on since
    // the cell was drawn.
    if (mUpgrade && StateOf(mUpgrade) == StepState::Next) {
        BrowserBuyContentConfirmationPopup::OpenWith(mUpgrade);
    }
}

void UpgradingItemRenderer::OnClean() {
    CleanPicture(*this, "upgrade_image");
    CleanPicture(*this, "price_icon");
}

void UpgradingItemRenderer::OnInnerDispose() {
    mUpgrade = nullptr;
}

}  // namespace tl
