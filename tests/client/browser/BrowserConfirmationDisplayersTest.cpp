// Which part of a buy confirmation an item's kind gets, and what the crafting and pet-accessory parts say.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"

namespace tl::test {
namespace {

// Asks ForItem for the part that fits the item and compares its exact class, so a part derived
// from Displayer does not count as Displayer.
template <class Displayer>
bool Chosen(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<BrowserBuyConfirmationDisplayer> displayer =
        BrowserBuyConfirmationDisplayer::ForItem(New<PlovetteJSONSprite>(), item);
    // The answer is kept in a local because the part has to be disposed before the function
    // returns.
    const bool chosen = displayer && typeid(*displayer) == typeid(Displayer);
    displayer->Dispose();
    return chosen;
}

TEST(BrowserConfirmationDisplayersTest, EachKindOfItemGetsItsOwnPartAndAnyOtherThePlainOne) {
    EXPECT_TRUE(Chosen<BrowserBuyWorldMusicConfirmationDisplayer>(New<WorldMusicCatalogItemValueObject>()));
    EXPECT_TRUE(Chosen<BrowserBuyCraftingConfirmationDisplayer>(New<CraftingRecipeCatalogItemValueObject>()));
    EXPECT_TRUE(Chosen<BrowserBuyUpgradesConfirmationDisplayer>(New<MiningUpgradesCatalogItemValueObject>()));
    EXPECT_TRUE(Chosen<BrowserBuyPetAccessoryConfirmationDisplayer>(New<PetAccessoriesCatalogItemValueObject>()));
    EXPECT_TRUE(Chosen<BrowserBuyZozozaVadmConfirmationDisplayer>(New<ZozozaVadmCatalogItemValueObject>()));
    EXPECT_TRUE(Chosen<BrowserBuyWheelPrizeConfirmationDisplayer>(New<WheelPrizeCatalogItemValueObject>()));
    // World themes stand for the kinds without a part of their own, which get the default one.
    EXPECT_TRUE(Chosen<BrowserBuyDefaultConfirmationDisplayer>(New<WorldThemesCatalogItemValueObject>()));
}

TEST(BrowserConfirmationDisplayersTest, ASocialItemsDurationReadsInHoursMinutesAndSecondsWithoutEmptyHours) {
    // The argument is in minutes: 90 is one hour and thirty minutes, written with all three
    // fields.
    EXPECT_EQ(ZozozaVadmParts::DurationText(90), "01:30:00");
    // Below one hour the hours field is left out, so this reads as five minutes and no seconds.
    EXPECT_EQ(ZozozaVadmParts::DurationText(5), "05:00");
    // 1441 minutes less one day of 1440 leaves a single minute, so the text is one minute and not
    // one hour.
    EXPECT_EQ(ZozozaVadmParts::DurationText(24 * 60 + 1), "01:00") << "whole days are dropped";
}

TEST(BrowserConfirmationDisplayersTest, ARecipeListsWhatEachIngredientAsksAndWhatThePlayerHolds) {
    // The user and the materials catalogue are static and outlive the test. Both are filled here
    // and cleared again at the end, so that later tests do not find this player or this material.
    GameModels::pUser = New<UserModel>();
    CatalogsModel::pCraftingMaterialsCatalog->MarkToRefresh();
    // The outer key is the id that a recipe's ingredient refers to, and Name is what the line
    // shows for it.
    CatalogsModel::pCraftingMaterialsCatalog->LoadFromObject(
        Value::MakeMap(
            {{"material_gear",
              Value::MakeMap(
                  {{"Id", "material_gear"}, {"UniqueId", 1}, {"Name", "KT_TEST_GEAR"}, {"Purchasable", true}})}}),
        std::nullopt);
    // The player holds 2 where the recipe asks for 5, so the two numbers of a line cannot be
    // swapped unnoticed.
    GameModels::pUser->Inventory->AddItem("material_gear", 2);
    auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    // Ingredients are numbered pairs of type and amount. The second type is deliberately absent
    // from the catalogue loaded above.
    recipe->LoadFromObject(Value::MakeMap({{"Id", "recipe_hat"},
                                           {"Ingredient_01_Type", "material_gear"},
                                           {"Ingredient_01_Amount", 5},
                                           {"Ingredient_02_Type", "material_unknown"},
                                           {"Ingredient_02_Amount", 1}}));
    // A material that no catalogue names shows by its id, and one the player lacks counts 0.
    EXPECT_EQ(BrowserBuyCraftingConfirmationDisplayer::IngredientLines(*recipe),
              "KT_TEST_GEAR: 2 / 5\nmaterial_unknown: 0 / 1");
    // A recipe without ingredients gives an empty text rather than a line of zeros.
    EXPECT_EQ(BrowserBuyCraftingConfirmationDisplayer::IngredientLines(*New<CraftingRecipeCatalogItemValueObject>()),
              "");
    // Loading an empty map after the refresh mark takes the test material out of the shared
    // catalogue.
    CatalogsModel::pCraftingMaterialsCatalog->MarkToRefresh();
    CatalogsModel::pCraftingMaterialsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
    GameModels::pUser = nullptr;
}

TEST(BrowserConfirmationDisplayersTest, AnAccessorySaysWhereThePetWearsIt) {
    using Displayer = BrowserBuyPetAccessoryConfirmationDisplayer;
    // The result is a text key for the popup and not the shown words.
    EXPECT_EQ(Displayer::AttachPointKey(std::string(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS)),
              "KT_PET_ACCESSORY_WORN_ON_HEAD");
    EXPECT_EQ(Displayer::AttachPointKey(std::string(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES)),
              "KT_PET_ACCESSORY_WORN_ON_EYES");
    // An attach point without a text of its own gives no key, and so does an accessory that names
    // none. A caller has to handle the empty result.
    EXPECT_EQ(Displayer::AttachPointKey("tail_attach"), std::nullopt);
    EXPECT_EQ(Displayer::AttachPointKey(std::nullopt), std::nullopt);
}

// An owned bundle acts on its first entry's item; when that entry names no item the game knows, the bundle itself
// stays the confirmation's item rather than none.
TEST(BrowserConfirmationDisplayersTest, AnOwnedBundleActsOnItsFirstItemOrStaysTheBundle) {
    // One user serves both passes of the loop, so the bundle added in the first pass is still in
    // the inventory during the second.
    GameModels::pUser = New<UserModel>();
    const Ref<BaseCatalogItemValueObject> legs = New<BaseCatalogItemValueObject>();
    for (const bool firstKnown : {true, false}) {
        auto bundle = New<BundleCatalogItemValueObject>();
        bundle->Id = "bundle_walkers";
        auto first = New<BundleCatalogItemEntry>();
        // A null entity is how an entry looks when its item is not known to the game.
        first->entity = firstKnown ? legs : nullptr;
        auto second = New<BundleCatalogItemEntry>();
        // The second entry has an item in both passes. This shows that an unknown first entry
        // leads back to the bundle and not on to the next entry.
        second->entity = New<BaseCatalogItemValueObject>();
        bundle->pEntries = {first, second};
        // Puts the bundle in the inventory before the part is created, since the rule applies to a
        // bundle the player owns.
        GameModels::pUser->Inventory->AddItem(bundle->Id, 1);
        const Ref<BrowserBuyConfirmationDisplayer> displayer =
            BrowserBuyConfirmationDisplayer::ForItem(New<PlovetteJSONSprite>(), bundle);
        // No item displayer is needed for this check. The selected item is read only after this
        // call.
        displayer->SetItemDisplayer(nullptr);
        // The explicit Ref gives both branches of the choice the same type, the base item.
        const Ref<BaseCatalogItemValueObject> expected = firstKnown ? legs : Ref<BaseCatalogItemValueObject>(bundle);
        EXPECT_EQ(displayer->selectedItem(), expected) << (firstKnown ? "its first item" : "the bundle");
        displayer->Dispose();
    }
    // Takes the shared user away again so that the next test starts without one.
    GameModels::pUser = nullptr;
}

}  // namespace
}  // namespace tl::test
