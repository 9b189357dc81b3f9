/*
 * Checks the bundle, VIP product and gift catalogues and the way they link to items of other
 * catalogues. Bundles and skies go into the shared catalogues of CatalogsModel, so the fixture
 * loads three skies before each test and empties both catalogues after it. Products and Gift build
 * a catalogue of their own at each call, yet the rewards they name are looked up in the shared
 * ones. A test therefore has to load the bundles a product names before it expects any content
 * from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CatalogTestSupport.h"
#include "base/Json.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/online/catalogs/liveops/GiftsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {
namespace {

// Text that does not parse fails the test but does not stop it; the caller goes on with an empty
// Value.
Value Json(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : Value();
}

/// Three skies that bundles can name, loaded into the shared sky catalogue for the test's life.
class ShopCataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CatalogsModel::pWorldSkydomesCatalog->MarkToRefresh();
        CatalogsModel::pWorldSkydomesCatalog->LoadFromObject(Json(R"({
            "sky_a": {"Id": "sky_a", "UniqueId": 1}, "sky_b": {"Id": "sky_b", "UniqueId": 2},
            "sky_c": {"Id": "sky_c", "UniqueId": 3}})"),
                                                             "1");
    }
    // Empties the shared catalogues so that no bundle or sky reaches the next test. The first mark
    // precedes the empty load as it does every other load here, and the last one leaves the
    // catalogue ready for whoever loads next. The casts give the braced list one element type,
    // which the two different classes would not.
    void TearDown() override {
        for (BaseLoadeableCatalogItemCollection* catalog :
             {static_cast<BaseLoadeableCatalogItemCollection*>(CatalogsModel::pBundleCatalog.get()),
              static_cast<BaseLoadeableCatalogItemCollection*>(CatalogsModel::pWorldSkydomesCatalog.get())}) {
            catalog->MarkToRefresh();
            catalog->LoadFromObject(Value::MakeMap(), "0");
            catalog->MarkToRefresh();
        }
    }

    static Ref<BaseCatalogItemValueObject> Sky(std::string_view id) {
        return CatalogsModel::pWorldSkydomesCatalog->GetBaseValueObject(id);
    }
    // Replaces the whole content of the shared bundle catalogue: a bundle that the new text does
    // not name is dropped.
    static void LoadBundles(std::string_view json) {
        CatalogsModel::pBundleCatalog->MarkToRefresh();
        CatalogsModel::pBundleCatalog->LoadFromObject(Json(json), "1");
    }
    // Looks a bundle up by its key in the catalogue, which need not be its Id: the bundle under
    // "sold" below has the Id "late".
    static Ref<BundleCatalogItemValueObject> Bundle(std::string_view key) {
        return CatalogsModel::pBundleCatalog->GetValueObject(key);
    }
};

TEST_F(ShopCataloguesTest, AFamilyOfVariantsHangsOnItsParentAndASetIsListedBesideEachItem) {
    // A first load of the same bundles: a reload lists each set once beside its item, not once a load.
    LoadBundles(R"({
        "set_one": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 8}, {"Id": "sky_c", "ItemType": "Skydome"}],
        "set_two": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 9}, {"Id": "sky_gone", "ItemType": "Skydome"}]
    })");
    // A bundle is a list of rows, and its UniqueId stands on the first one. The row with IsParent
    // makes "family" a family of variants; the two sets have no such row.
    LoadBundles(R"({
        "family": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 7, "HideNonParents": true},
                   {"Id": "sky_b", "ItemType": "Skydome", "IsParent": true},
                   {"Id": "sky_c", "ItemType": "Skydome"}],
        "set_one": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 8}, {"Id": "sky_c", "ItemType": "Skydome"}],
        "set_two": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 9}, {"Id": "sky_gone", "ItemType": "Skydome"}]
    })");
    const Ref<BundleCatalogItemValueObject> family = Bundle("family");
    ASSERT_TRUE(family);
    EXPECT_TRUE(family->HideNonParents);
    EXPECT_EQ(family->pParentItem, Sky("sky_b"));
    // The parent is linked to the family like its variants. The link is weak, so an item does not
    // keep its bundle alive.
    for (std::string_view sky : {"sky_a", "sky_b", "sky_c"}) {
        EXPECT_EQ(Sky(sky)->ParentBundle.lock(), family) << sky;
    }
    ASSERT_TRUE(Sky("sky_a")->Bundles);
    // Three bundles hold sky_a, but the family is not among those listed beside it.
    ASSERT_EQ(Sky("sky_a")->Bundles->size(), 2u);
    EXPECT_EQ((*Sky("sky_a")->Bundles)[0].lock(), Bundle("set_one"));
    EXPECT_EQ((*Sky("sky_a")->Bundles)[1].lock(), Bundle("set_two"));
    // An item that is in no set has no list at all, so code that reads Bundles must test it for
    // null first.
    EXPECT_FALSE(Sky("sky_b")->Bundles);

    BaseCatalogItemCollection::ItemList items;
    CatalogsModel::pBundleCatalog->GetItemsFromBundle(Bundle("set_two"), items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], Sky("sky_a"));
    EXPECT_EQ(items[1], nullptr) << "an entry whose item is missing stands as null";
    EXPECT_EQ(Bundle("set_two")->pEntries[1]->entity, nullptr);

    // Drops the family and the second set, so the links that the earlier load left on the skies
    // have to go as well.
    LoadBundles(R"({"set_one": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 8}]})");
    ASSERT_TRUE(Sky("sky_a")->Bundles);
    ASSERT_EQ(Sky("sky_a")->Bundles->size(), 1u) << "a bundle that the catalogue dropped is no longer listed";
    EXPECT_EQ((*Sky("sky_a")->Bundles)[0].lock(), Bundle("set_one"));
    EXPECT_FALSE(Sky("sky_b")->ParentBundle.lock()) << "nor is a dropped family's parent";
}

TEST_F(ShopCataloguesTest, TheLastSaleRowSellsTheBundleAndABundleWithoutOneIsNotForSale) {
    // Both the second and the third row are for sale, and each brings its own id, name, price,
    // view and tag, so that every value read below tells which row it came from.
    LoadBundles(R"({
        "sold": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 11, "BundleId": "first"},
                 {"Id": "sky_b", "ItemType": "Skydome", "Purchasable": true, "BundleId": "early", "Name": "EARLY",
                  "BuyCost": "soft:10", "ViewId": "early_view", "Tags": ["new"]},
                 {"Id": "sky_c", "ItemType": "Skydome", "Purchasable": true, "BundleId": "late", "Name": "LATE",
                  "BuyCost": "hard:3", "BuyRules": "level:4", "ViewId": "late_view", "Tags": ["sale"]}],
        "unsold": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 12}]
    })");
    const Ref<BundleCatalogItemValueObject> sold = Bundle("sold");
    ASSERT_TRUE(sold);
    EXPECT_TRUE(sold->Purchasable);
    EXPECT_EQ(sold->Id, "late");
    EXPECT_EQ(sold->Name, "LATE");
    EXPECT_EQ(sold->BuyCost()->GetValue("hard"), 3);
    // The price of the earlier sale row is replaced and not added to: its 10 soft coins are gone.
    EXPECT_EQ(sold->BuyCost()->GetValue("soft"), 0);
    EXPECT_EQ(sold->unlockLevel(), 4);
    EXPECT_EQ(sold->ViewId(), "late_view");
    EXPECT_TRUE(sold->IsForSale());
    // The tag "new" stood on the earlier sale row alone.
    EXPECT_FALSE(sold->IsNew());
    EXPECT_EQ(sold->OnGetPreviewViewId(), "bundle.preview.late_view");

    const Ref<BundleCatalogItemValueObject> unsold = Bundle("unsold");
    ASSERT_TRUE(unsold);
    EXPECT_FALSE(unsold->Purchasable);
    // The Id comes from a sale row's BundleId, so this bundle has none. Its unique id still finds
    // it.
    EXPECT_TRUE(unsold->Id.empty());
    EXPECT_EQ(CatalogsModel::pBundleCatalog->GetByUniqueId(12), unsold);
    EXPECT_EQ(unsold->Get3DPreviewViewId(), "");
}

TEST_F(ShopCataloguesTest, AReloadKeepsTheBundleObjectOfAUniqueIdAndReadsItAfresh) {
    // The UniqueId 21, not the key, identifies the bundle object across loads: the second load
    // uses another key and another sky but the same number.
    LoadBundles(R"({"b": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 21, "Purchasable": true,
                          "BundleId": "b", "Name": "ONE", "BuyCost": "soft:5"}]})");
    const Ref<BundleCatalogItemValueObject> before = Bundle("b");
    ASSERT_TRUE(before);
    EXPECT_EQ(before->BuyCost()->GetValue("soft"), 5);
    EXPECT_EQ(before->GetBackgroundColor(), BundleCatalogItemValueObject::SALE_BACKGROUND_COLOR);
    LoadBundles(R"({"renamed": [{"Id": "sky_b", "ItemType": "Skydome", "UniqueId": 21}]})");
    // A Ref taken before the reload goes on pointing at the live bundle.
    EXPECT_EQ(Bundle("renamed"), before);
    EXPECT_FALSE(before->Purchasable) << "the sale row is gone";
    // Values that the new rows do not give go back to their defaults, so nothing of the old sale
    // shines through.
    EXPECT_TRUE(before->Name.empty());
    EXPECT_EQ(before->BuyCost()->GetValue("soft"), 0);
    EXPECT_EQ(before->GetBackgroundColor(), BaseCatalogItemValueObject::DEFAULT_BACKGROUND_COLOR);
    // The entries are built anew: sky_b takes the place of sky_a and is not added after it.
    ASSERT_EQ(before->pEntries.size(), 1u);
    EXPECT_EQ(before->pEntries[0]->entity, Sky("sky_b"));
}

// Loads the products into a fresh collection, apart from the shared catalogues.
Ref<VipProductsCatalogItemCollection> Products(std::string_view json) {
    auto products = New<VipProductsCatalogItemCollection>();
    products->LoadFromObject(Json(json), "1");
    return products;
}

TEST_F(ShopCataloguesTest, AGroupTakesTheFirstEffectsAndTheBonusCountsForItsPlayersAlone) {
    // Products of one category form one group. Adding order and shop order are opposed here: "a"
    // is added first but "b" comes first in the shop, so the checks can tell which order decides
    // each value.
    const auto products = Products(R"({
        "a": {"Category": "regular_vip", "Tier": "VIP", "ShopOrder": 2, "Effects": "xpBonus:25;softBonus:10"},
        "b": {"Category": "regular_vip", "Tier": "Lite VIP", "ShopOrder": 1, "Effects": "xpBonus:50",
              "DailyRewardSoft": "day1:100", "ContentId": "lite"}
    })");
    const Ref<VipProductGroup> group = products->GetGroup("regular_vip");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Entries.size(), 2u);
    EXPECT_EQ(group->Entries[0]->ContentId, "lite") << "shop order, ascending";
    EXPECT_EQ(group->Tier, "Lite VIP") << "the last product added decides";
    EXPECT_EQ(group->GetName(), localize("VIPTIER_PRODUCT_NAME_REGVIP"));
    // The flag chooses the currency: false reads the soft rewards, true the hard ones, of which
    // these products have none.
    EXPECT_EQ(group->GetDailyReward(false, "day1"), 100);
    EXPECT_EQ(group->GetDailyReward(true, "day1"), 0);
    EXPECT_EQ(products->GetProductByContentId("lite"), group->Entries[0]);
    EXPECT_EQ(products->GetProductByContentId("nothing"), nullptr);

    test::SignedInPlayer player;
    EXPECT_EQ(VipProductsCatalogItemCollection::GetMyBonusMultiplier("xpBonus"), 1) << "no VIP group";
    player.user->Vip->CatalogItem = group;
    // The effects are those of "a", the first product added: 1 + 25 / 100 = 1.25. Those of "b",
    // though it leads the shop order, would give 1.5.
    EXPECT_DOUBLE_EQ(VipProductsCatalogItemCollection::GetMyBonusMultiplier("xpBonus"), 1.25);
    EXPECT_DOUBLE_EQ(VipProductsCatalogItemCollection::GetMyBonusMultiplier("softBonus"), 1.10);
    // An effect that the group does not name leaves the amount as it is.
    EXPECT_DOUBLE_EQ(VipProductsCatalogItemCollection::GetMyBonusMultiplier("giftTime"), 1);
}

TEST_F(ShopCataloguesTest, TierNamesFallBackToPlainVip) {
    // The first tier is unknown and the second product names none; both groups get the plain name,
    // while a known tier gets its localized one.
    const auto products = Products(R"({"a": {"Category": "x", "Tier": "Mega VIP"}, "b": {"Category": "y"},
                                       "c": {"Category": "elite_vip", "Tier": "Elite VIP"}})");
    EXPECT_EQ(products->GetGroup("x")->GetName(), "VIP");
    EXPECT_EQ(products->GetGroup("y")->GetName(), "VIP");
    EXPECT_EQ(products->GetGroup("elite_vip")->GetName(), localize("VIPTIER_PRODUCT_NAME_ELITEVIP"));
}

TEST_F(ShopCataloguesTest, TheStarProductOfTheHighestShopOrderGrantsTheExclusivesOnceItsBundleExists) {
    const auto products = Products(R"({
        "high": {"Category": "star_vip", "ShopOrder": 5, "RewardBundleId": "exclusives"},
        "low": {"Category": "star_vip", "ShopOrder": 2, "RewardBundleId": "other"}
    })");
    EXPECT_FALSE(products->GetExclusiveGameContent()) << "the bundle catalogue does not hold it yet";
    LoadBundles(R"({"exclusives": [{"Id": "sky_a", "ItemType": "Skydome", "UniqueId": 31},
                                   {"Id": "sky_gone", "ItemType": "Skydome"},
                                   {"Id": "sky_c", "ItemType": "Skydome"}],
                    "other": [{"Id": "sky_b", "ItemType": "Skydome", "UniqueId": 32}]})");
    // The same products object now finds the bundle, so the lookup is made at each call and not
    // when the products are loaded.
    auto exclusives = products->GetExclusiveGameContent();
    ASSERT_TRUE(exclusives);
    // Two of three entries remain. GetItemsFromBundle, in contrast, keeps a null in the place of a
    // missing item.
    ASSERT_EQ(exclusives->size(), 2u) << "entries without an item are skipped";
    EXPECT_EQ((*exclusives)[0], Sky("sky_a"));
    EXPECT_EQ((*exclusives)[1], Sky("sky_c"));
    exclusives->clear();
    EXPECT_EQ(products->GetExclusiveGameContent()->size(), 2u) << "each call gives a list of its own";
    // Without a product of the star category there is no list.
    EXPECT_FALSE(Products(R"({"a": {"Category": "regular_vip"}})")->GetExclusiveGameContent());
}

// Loads one gift into a catalogue that ends with this call; the returned Ref keeps the gift for
// the test.
Ref<GiftsCatalogItemValueObject> Gift(std::string_view json) {
    auto gifts = New<GiftsCatalogItemCollection>();
    gifts->LoadFromObject(Json(std::string(R"({"g": )") + std::string(json) + "}"), "1");
    return gifts->GetValueObject("g");
}

TEST_F(ShopCataloguesTest, AGiftIsOnOfferOnlyWhereItsPlatformFilterTakesThisEdition) {
    // This is the desktop application: "Mobile" and "Desktop-Web" leave it out.
    OSConfig::Initialize();
    // A filter passes when it covers the desktop application, by name or as part of a wider group.
    // An unknown value such as "Somewhere" covers nothing.
    const struct {
        const char* platform;
        bool offered;
    } cases[] = {{"All", true},     {"Desktop", true},      {"Desktop-All", true},
                 {"Mobile", false}, {"Desktop-Web", false}, {"Somewhere", false}};
    for (const auto& platform : cases) {
        const auto gift = Gift(std::string(R"({"Active": true, "PlatformFilter": ")") + platform.platform + "\"}");
        EXPECT_EQ(gift->Purchasable, platform.offered) << platform.platform;
    }
    EXPECT_FALSE(Gift(R"({"Active": true})")->Purchasable) << "no platform filter: never on offer";
    // A fitting platform is not enough: the gift also has to be active.
    EXPECT_FALSE(Gift(R"({"Active": false, "PlatformFilter": "All"})")->Purchasable);
}

TEST_F(ShopCataloguesTest, AGiftsFiltersBecomeItsRules) {
    test::SignedInPlayer player;
    // Both comparisons include the limit itself: level 10 passes either way, 9 fails the lower
    // bound and 11 the upper.
    const struct {
        const char* type;
        int level;
        bool passes;
    } levels[] = {
        {"GREATER_EQUAL", 10, true}, {"GREATER_EQUAL", 9, false}, {"LESS_EQUAL", 10, true}, {"LESS_EQUAL", 11, false}};
    for (const auto& level : levels) {
        const auto gift = Gift(std::string(R"({"PlatformFilter": "All", "LevelFilter": 10, "LevelFilterType": ")") +
                               level.type + "\"}");
        // The level is set after the gift was loaded, so the rule must read it from the player
        // when it is validated.
        player.user->Progression->Level = level.level;
        EXPECT_EQ(gift->BuyRules()->Validate(), level.passes) << level.type << " at " << level.level;
    }
    player.user->Progression->Level = 1;

    const auto open = Gift(R"({"PlatformFilter": "All", "CountryFilter": [], "MemberYearFilter": 0})");
    EXPECT_TRUE(open->BuyRules()->Validate()) << "an empty country list and year 0 do not restrict";
    // One condition is counted, as for the "NONE" filter below, so the empty list and the zero
    // year add no rules of their own.
    EXPECT_EQ(open->BuyRules()->conditions().size(), 1u);

    // The VIP filter chooses the class of the requirement, so the tests look for the class and
    // need no VIP player.
    EXPECT_TRUE(Gift(R"({"PlatformFilter": "All", "VipFilter": "VIP_ONLY"})")
                    ->BuyRules()
                    ->GetConditionByClass<RequirementUserVip>());
    EXPECT_TRUE(Gift(R"({"PlatformFilter": "All", "VipFilter": "NON_VIP"})")
                    ->BuyRules()
                    ->GetConditionByClass<RequirementUserNonVip>());
    EXPECT_EQ(Gift(R"({"PlatformFilter": "All", "VipFilter": "NONE"})")->BuyRules()->conditions().size(), 1u);
    EXPECT_TRUE(Gift(R"({"PlatformFilter": "All", "MemberYearFilter": 2024})")
                    ->BuyRules()
                    ->GetConditionByClass<RequirementMemberYear>());
}

TEST_F(ShopCataloguesTest, AGiftResolvesItsItemInTheSpaceItNames) {
    // ContentId is a unique id within the catalogue that ContentType names: 2 among the skydomes
    // is sky_b.
    const auto sky = Gift(R"({"ContentType": "Skydome", "ContentId": 2, "Amount": 3})");
    EXPECT_EQ(sky->ContentReward, Sky("sky_b"));
    EXPECT_EQ(sky->ContentRewardCount, 3);
    // Without a type the number 2 names nothing, even though a sky has it.
    EXPECT_EQ(Gift(R"({"ContentType": "None", "ContentId": 2})")->ContentReward, nullptr);
    EXPECT_EQ(Gift(R"({"ContentType": "Skydome", "ContentId": 99})")->ContentReward, nullptr);
    EXPECT_EQ(Gift(R"({"ViewId": "box"})")->Get3DPreviewViewId(), "mesh.gifts.box");
}

}  // namespace
}  // namespace tl
