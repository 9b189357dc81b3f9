/*
 * Loads pet kinds, accessories, needs and activities from JSON text and checks ordering, lookup
 * and derived fields. Loaded creates a collection with its first content, and Reload replaces the
 * content of the same collection, which lets a test see what outlives a load. IdsOf reduces item
 * lists to their ids so that order can be compared directly. Several samples use shop orders such
 * as 2 and 10, whose order as text differs from their order as numbers, to tell the two sortings
 * apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetActivitiesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetNeedsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

// Malformed text fails the test but does not stop it; the caller carries on with an empty Value.
Value PetJson(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : Value();
}

template <class Collection>
Ref<Collection> Loaded(std::string_view json) {
    auto collection = New<Collection>();
    collection->LoadFromObject(PetJson(json), "1");
    return collection;
}

// The collection is marked for refresh before the load and is given a version other than the "1"
// used by Loaded. References taken from it earlier stay valid for comparison.
template <class Collection>
void Reload(const Ref<Collection>& collection, std::string_view json) {
    collection->MarkToRefresh();
    collection->LoadFromObject(PetJson(json), "2");
}

std::vector<std::string> IdsOf(const BaseCatalogItemCollection::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->Id);
    }
    return ids;
}

// Copies a typed list into a list of base items so that the overload above can do the work.
template <class Item>
std::vector<std::string> IdsOf(const std::vector<Ref<Item>>& items) {
    return IdsOf(BaseCatalogItemCollection::ItemList(items.begin(), items.end()));
}

TEST(PetCataloguesTest, KindsListInShopOrderAsTextAndSellInShopOrderAsNumbers) {
    const auto pets = Loaded<PetsCatalogItemCollection>(R"({
        "two": {"Id": "two", "UniqueId": 2, "ShopOrder": 2, "Purchasable": true},
        "ten": {"Id": "ten", "UniqueId": 10, "ShopOrder": 10, "Purchasable": true},
        "one": {"Id": "one", "UniqueId": 1, "ShopOrder": 1, "Purchasable": true}})");
    // As text "10" sorts before "2", which gives 1, 10, 2. The purchasable list compares numbers
    // and gives 1, 2, 10.
    EXPECT_EQ(IdsOf(pets->valueObjects()), (std::vector<std::string>{"one", "ten", "two"}));
    EXPECT_EQ(IdsOf(pets->GetPurchasableItems()), (std::vector<std::string>{"one", "two", "ten"}));
    EXPECT_EQ(pets->GetRandomPetBySeed(7), pets->GetValueObject("one")) << "no kind has a release date to pick";
}

TEST(PetCataloguesTest, AKindKeepsItsObjectAcrossLoadsAndReadsItsSlotsAfresh) {
    const auto pets = Loaded<PetsCatalogItemCollection>(R"({"dog": {"Id": "dog", "UniqueId": 5, "ViewId": "dog",
        "SoundGroupId": "dog", "Height": 24, "idle_01": "FIRST_NAME", "pet_eat_01": "MUNCH"}})");
    const Ref<PetsCatalogItemValueObject> dog = pets->GetValueObject("dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->SoundPrefix, "sound.pet.dog.");
    EXPECT_EQ(dog->Height, 24);
    // A number missing from the entry reads as NaN, while an animation slot without a name gives
    // an empty string, as slot 9 does below.
    EXPECT_TRUE(std::isnan(dog->BlinkDistance));
    // The key "pet_eat_01" fills slot 7, and "idle_01" fills slot 0.
    EXPECT_EQ(dog->AnimationNames[7], "MUNCH");
    EXPECT_EQ(dog->GetAnimationName(9), "");
    EXPECT_EQ(dog->Get3DPreviewViewId(), "pet.dog");
    EXPECT_EQ(dog->OnGetPreviewViewId(), "pet.preview.dog");

    // The second entry leaves out most keys. The object stays the same one, but its fields are
    // read anew: slot 7 is cleared, and without a sound group the prefix keeps two dots with
    // nothing between them.
    Reload(pets, R"({"dog": {"Id": "dog", "UniqueId": 5, "idle_01": "NEW_NAME"}})");
    EXPECT_EQ(pets->GetValueObject("dog"), dog);
    EXPECT_EQ(dog->AnimationNames[0], "NEW_NAME");
    EXPECT_FALSE(dog->AnimationNames[7]);
    EXPECT_EQ(dog->SoundPrefix, "sound.pet..");
    Reload(pets, R"({})");
    EXPECT_EQ(pets->GetValueObject("dog"), nullptr);
    EXPECT_EQ(pets->GetByUniqueId(5), dog) << "a kind that a load drops stays reachable by its unique id";
}

// Orders 5 and 12 sort differently as text and as numbers. hat_twelve also has the later release
// date.
constexpr std::string_view HATS = R"({
    "hat_five": {"Id": "hat_five", "UniqueId": 5, "ShopOrder": 5, "AttachPoint": "hat_attach", "Purchasable": true,
                 "ReleaseDate": "2026-01-01 10:00"},
    "hat_twelve": {"Id": "hat_twelve", "UniqueId": 12, "ShopOrder": 12, "AttachPoint": "hat_attach",
                   "Purchasable": true, "ReleaseDate": "2026-03-01 10:00"}})";

TEST(PetCataloguesTest, TheClientMadeEntriesStandForWearingNothingOnEachAttachPoint) {
    const auto accessories = Loaded<PetAccessoriesCatalogItemCollection>(HATS);
    // Neither entry appears in HATS; the collection adds them itself. They can be found by fixed
    // unique ids as well as by name, and both ways lead to the same object.
    const auto noHat = accessories->GetByUniqueId(PetAccessoriesCatalogItemCollection::NO_HATS_ID);
    const auto noGlasses = accessories->GetByUniqueId(PetAccessoriesCatalogItemCollection::NO_GLASSES_ID);
    ASSERT_TRUE(noHat);
    ASSERT_TRUE(noGlasses) << "also without any glasses in the catalogue";
    EXPECT_EQ(accessories->GetValueObject("fake_no_hat"), noHat);
    EXPECT_EQ(accessories->GetValueObject("fake_no_glasses"), noGlasses);
    EXPECT_TRUE(accessories->GetValueObject("fake_no_hat")->IsEmptySlot);
    EXPECT_TRUE(noHat->IsFreeItem());
    EXPECT_EQ(noHat->OnGetPreviewViewId(), "pet.accessory.preview.no_hat");

    EXPECT_EQ(IdsOf(*accessories->AccessoriesOf("hat_attach")),
              (std::vector<std::string>{"fake_no_hat", "hat_twelve", "hat_five"}))
        << "shop order as text: 0, 12, 5";
    EXPECT_EQ(IdsOf(*accessories->AccessoriesOf("glasses_attach")), (std::vector<std::string>{"fake_no_glasses"}));
    const std::vector<std::string> items = IdsOf(accessories->valueObjects());
    // Two loaded hats plus the two added entries. The first two positions are skipped below
    // because both have order 0, so their order between themselves is not checked.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(items.begin() + 2, items.end())),
              (std::vector<std::string>{"hat_five", "hat_twelve"}))
        << "the two entries of order 0 first, then shop order as numbers";

    EXPECT_EQ(IdsOf(accessories->GetNewHats()), (std::vector<std::string>{"fake_no_hat", "hat_twelve", "hat_five"}));
    EXPECT_EQ(IdsOf(accessories->GetOwnedItemsByGotten()), (std::vector<std::string>{"fake_no_glasses", "fake_no_hat"}))
        << "a player who holds nothing still has the two ways to take one off";
    // An attach point with no accessories gives null and does not fall back to another one.
    EXPECT_EQ(accessories->GetRandomAccessoryBySeed(3, "tail_attach"), nullptr);
}

TEST(PetCataloguesTest, AnAttachPointBeyondHatsAndGlassesKeepsItsAccessoriesInLoadOrder) {
    const auto accessories = Loaded<PetAccessoriesCatalogItemCollection>(R"({
        "tail_late": {"Id": "tail_late", "UniqueId": 7, "ShopOrder": 9, "AttachPoint": "tail_attach"},
        "tail_early": {"Id": "tail_early", "UniqueId": 8, "ShopOrder": 2, "AttachPoint": "tail_attach"}})");
    // The expected order is that of the JSON, 9 before 2, so this list is not sorted by shop order
    // as the hats are.
    EXPECT_EQ(IdsOf(*accessories->AccessoriesOf("tail_attach")), (std::vector<std::string>{"tail_late", "tail_early"}));
    const std::vector<std::string> items = IdsOf(accessories->valueObjects());
    EXPECT_EQ((std::vector<std::string>(items.begin() + 2, items.end())),
              (std::vector<std::string>{"tail_early", "tail_late"}))
        << "the item list is still in shop order as numbers";
}

TEST(PetCataloguesTest, NeedsAreFoundByTheirActionAndActivitiesDeriveTheirClips) {
    const auto needs = Loaded<PetNeedsCatalogItemCollection>(R"({
        "hungry": {"Id": "hungry", "UniqueId": 1, "NeedAction": "PET_EAT_FOOD", "Description": "FOOD"},
        "snack": {"Id": "snack", "UniqueId": 2, "NeedAction": "PET_EAT_FOOD"},
        "odd": {"Id": "odd", "UniqueId": 3, "NeedAction": "NO_SUCH_ACTION", "Description": "ODD"}})");
    // hungry and snack share an action, and the later one replaces the earlier in the lookup by
    // action. Both can still be found by id.
    EXPECT_EQ(needs->GetFromAction(GameAction::PET_EAT_FOOD.get()), needs->GetValueObject("snack"))
        << "the one loaded last";
    // The action's name takes precedence over the description "FOOD". An unknown action name
    // leaves NeedAction empty, and the text then falls back to the description.
    EXPECT_EQ(needs->GetValueObject("hungry")->toString(), "PET_EAT_FOOD");
    EXPECT_FALSE(needs->GetValueObject("odd")->NeedAction);
    EXPECT_EQ(needs->GetValueObject("odd")->toString(), "ODD");
    EXPECT_EQ(needs->GetByUniqueId(3), needs->GetValueObject("odd"));

    const auto activities = Loaded<PetActivitiesCatalogItemCollection>(R"({
        "sit": {"Id": "sit", "UniqueId": 1, "AnimationId": "sit", "HasInOut": true, "LoopDuration": 3000},
        "spin": {"Id": "spin", "UniqueId": 2, "AnimationId": "spin"}})");
    EXPECT_EQ(activities->GetNumberOfActivities(), 2);
    const auto sit = activities->GetValueObject("sit");
    // With HasInOut set, the three clip names are the animation id plus "_in", "_loop" and "_out".
    // spin lacks the flag, so its in clip is empty.
    EXPECT_EQ(sit->AnimationIdIn, "sit_in");
    EXPECT_EQ(sit->AnimationIdLoop, "sit_loop");
    EXPECT_EQ(sit->AnimationIdOut, "sit_out");
    EXPECT_EQ(sit->LoopDuration, 3000);
    EXPECT_EQ(activities->GetValueObject("spin")->AnimationIdIn, "");
    EXPECT_EQ(IdsOf(activities->valueObjects()), (std::vector<std::string>{"sit", "spin"}));
}

}  // namespace
}  // namespace tl
