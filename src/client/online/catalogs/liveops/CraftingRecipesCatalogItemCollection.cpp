/*
 * Chooses which crafting recipes to offer the player and tells crafted items from bought ones.
 * GetRecipesForUser has the inherited GetPurchasableItems fill the list, then strikes out entries
 * in place by VIP filter, game mode and, last, ownership as the player's models report it.
 * IsCraftedItem goes the other way, from an item to the recipes that make it, and needs nothing
 * but the loaded list.
 */
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"

#include <algorithm>

#include "client/managers/scene/BaseScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"

namespace tl {

namespace {

// Without a current scene the mode is -1, which a recipe matches only if its own GameModes list
// contains -1.
int32_t RunningSceneGameModeForRecipes() {
    const Ref<BaseScene> scene = BaseScene::current();
    return scene ? scene->gameMode() : -1;
}

/// A recipe that can be crafted once is spent when the player holds it or what it makes, or when what it makes
/// is not in the catalogues.
bool IsSpentRecipe(const CraftingRecipeCatalogItemValueObject& recipe) {
    // Repeatable recipes leave before the ownership tests, so holding the product does not hide
    // them.
    if (recipe.Repeatable) {
        return false;
    }
    if (GameModels::PlayerOwns(recipe.Id)) {
        return true;
    }
    const auto content = CatalogsModel::GetGameContentBy(recipe.ContentId, recipe.ContentCatalogSpace);
    // The null test has to come first, because the ownership test reads the product's id.
    return !content || GameModels::PlayerOwns(content->Id);
}

}  // namespace

BaseCatalogItemCollection::ItemList& CraftingRecipesCatalogItemCollection::GetRecipesForUser(bool enforceGamemode,
                                                                                             ItemList& out) const {
    GetPurchasableItems(out);
    const int32_t mode = enforceGamemode ? RunningSceneGameModeForRecipes() : -1;
    std::erase_if(out, [&](const Ref<BaseCatalogItemValueObject>& item) {
        const auto recipe = As<CraftingRecipeCatalogItemValueObject>(item);
        if (!recipe) {
            return true;
        }
        if (recipe->VipFilter && !recipe->VipFilter->Validate()) {
            return true;
        }
        // A recipe with an empty GameModes list matches no mode, so it is dropped whenever the
        // mode is enforced.
        if (enforceGamemode &&
            std::find(recipe->GameModes.begin(), recipe->GameModes.end(), mode) == recipe->GameModes.end()) {
            return true;
        }
        return IsSpentRecipe(*recipe);
    });
    return out;
}

bool CraftingRecipesCatalogItemCollection::IsCraftedItem(const Ref<BaseCatalogItemValueObject>& item) const {
    if (!item) {
        return false;
    }
    // This test must precede the one for Purchasable: a recipe counts as crafted even when it is
    // purchasable itself.
    if (As<CraftingRecipeCatalogItemValueObject>(item)) {
        return true;
    }
    if (item->Purchasable) {
        return false;
    }
    return std::any_of(mValueObjectsList.begin(), mValueObjectsList.end(),
                       [&item](const auto& recipe) { return recipe->Purchasable && recipe->ContentId == item->Id; });
}

}  // namespace tl
