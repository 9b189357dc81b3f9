/*
 * Loads a crafting recipe and works out its ingredients, whether the player can craft it now and
 * which picture shows it. Loading keeps the raw slots; the first call to Ingredients() folds them
 * into a collection, which the readiness test and the first-ingredient getters share. Pictures are
 * looked up from the produced content on each call. The silhouette depends on what the player
 * holds and on the level lock, so a view id can change between calls.
 */
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

namespace {

constexpr std::string_view NON_VIP_ONLY_FILTER = "NON_VIP_ONLY";
constexpr std::string_view RANDOM_REWARD_PREVIEW_PREFIX = "crafting.recipe.preview.crafting_reward_random_type_";

// Without a signed-in user or an inventory the holding counts as 0, so a recipe with a positive
// cost is simply not ready.
int32_t SignedInPlayersAmountForCrafting(std::string_view id) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Inventory ? user->Inventory->GetAmount(id) : 0;
}

std::vector<int32_t> ReadRecipeGameModes(const Value& object) {
    std::vector<int32_t> modes;
    if (const Value* values = catalog::Find(object, "GameModes")) {
        catalog::ForEachElement(*values, [&modes](const Value& element) { modes.push_back(catalog::ToInt(element)); });
    }
    return modes;
}

}  // namespace

void CraftingRecipeCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    for (int32_t slot = 0; slot < INGREDIENT_SLOTS; ++slot) {
        // Slots count from 0 but keys from 1, so slot 0 reads "Ingredient_01_Type" and
        // "Ingredient_01_Amount". The fixed zero suits single digits only: a tenth slot would ask
        // for "Ingredient_010".
        const std::string prefix = "Ingredient_0" + std::to_string(slot + 1);
        mSlots[slot].type = ReadText(object, prefix + "_Type");
        mSlots[slot].amount = ReadInt(object, prefix + "_Amount");
    }
    // A reload of the item in place brings new slots, so the list is built again from them.
    mIngredients = nullptr;
    const auto spaceName = ReadText(object, "ContentType");
    ContentCatalogSpace = spaceName ? CatalogSpace::FromString(*spaceName) : nullptr;
    ContentId = ReadText(object, "ContentId").value_or("");
    RewardType = ReadText(object, "RewardType");
    Repeatable = ReadBool(object, "Repeatable");
    Amount = ReadInt(object, "Amount");
    const auto filter = ReadText(object, "VipFilter");
    // Only a missing key leaves the recipe unfiltered; any text other than "NON_VIP_ONLY" selects
    // the VIP requirement.
    if (!filter) {
        VipFilter = nullptr;
    } else if (*filter == NON_VIP_ONLY_FILTER) {
        VipFilter = New<RequirementUserNonVip>();
    } else {
        VipFilter = New<RequirementUserVip>();
    }
    GameModes = ReadRecipeGameModes(object);
}

CatalogSpace* CraftingRecipeCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_CRAFTING_RECIPE;
}

const BuyType* CraftingRecipeCatalogItemValueObject::GetBuyType() const {
    return &BuyType::CRAFTING_RECIPE;
}

Ref<GameAction> CraftingRecipeCatalogItemValueObject::GetBuyAction() const {
    return GameAction::CRAFTED_ITEM;
}

// The result refers to the member itself, so a reference held across a reload sees null until the
// next call. Copy the Ref to keep the old collection.
const Ref<KeyValueCollection>& CraftingRecipeCatalogItemValueObject::Ingredients() {
    if (!mIngredients) {
        mIngredients = New<KeyValueCollection>();
        for (const IngredientSlot& slot : mSlots) {
            // Unused slots are skipped, so the first ingredient need not come from the first slot:
            // if slot 1 is empty and slot 2 holds 5 of "wood", the getters below return "wood" and
            // 5. An amount of 0 is still added.
            if (slot.type && !slot.type->empty()) {
                mIngredients->AddValue(*slot.type, slot.amount);
            }
        }
    }
    return mIngredients;
}

std::optional<std::string> CraftingRecipeCatalogItemValueObject::GetIngredientType() {
    const Ref<KeyValue> first = Ingredients()->GetFirstValue();
    return first ? std::optional<std::string>(first->pKey) : std::nullopt;
}

int32_t CraftingRecipeCatalogItemValueObject::GetIngredientValue() {
    const Ref<KeyValue> first = Ingredients()->GetFirstValue();
    return first ? static_cast<int32_t>(first->pValue) : 0;
}

bool CraftingRecipeCatalogItemValueObject::IsReadyForCrafting() {
    const auto& entries = Ingredients()->pValuesList;
    // The list itself can be null, which counts as having no ingredients.
    if (!entries) {
        return true;
    }
    for (const auto& ingredient : *entries) {
        // Holding exactly the needed amount is enough: a cost of 5 passes with 5 held and fails
        // with 4. The first shortage ends the check.
        if (ingredient->pValue > SignedInPlayersAmountForCrafting(ingredient->pKey)) {
            return false;
        }
    }
    return true;
}

std::string CraftingRecipeCatalogItemValueObject::ViewId() const {
    // Stays empty when the content isn't found or the reward type is none of the three; the
    // silhouette suffix is still appended if it applies.
    std::string viewId;
    if (RewardType == REWARD_TYPE_CONTENT || RewardType == REWARD_TYPE_CURRENCY) {
        if (const auto content = CatalogsModel::GetGameContentBy(ContentId, ContentCatalogSpace)) {
            viewId = content->GetRawPreviewViewId();
        }
    } else if (RewardType == REWARD_TYPE_RANDOM) {
        // A space whose Value is 3 gives an id ending in "type_3"; without a space it ends in
        // "type_0".
        viewId = std::string(RANDOM_REWARD_PREVIEW_PREFIX) +
                 std::to_string(ContentCatalogSpace ? ContentCatalogSpace->Value : 0);
    }
    // The lock reads the buy rules, which the item builds on first use.
    auto& self = const_cast<CraftingRecipeCatalogItemValueObject&>(*this);
    if (GameModels::PlayerOwns(Id) || self.IsLevelLocked()) {
        viewId += SILHOUETTE_SUFFIX;
    }
    return viewId;
}

std::string CraftingRecipeCatalogItemValueObject::GetBigPreviewViewId() {
    // Asks the content directly instead of going through ViewId(), so the big preview gets no
    // silhouette suffix from the recipe. The prefix has to be set before the content is asked for
    // its id.
    const auto content = CatalogsModel::GetGameContentBy(ContentId, ContentCatalogSpace);
    if (!content) {
        return {};
    }
    content->PromotionPrefix = PromotionPrefix;
    return content->GetBigPreviewViewId();
}

}  // namespace tl
