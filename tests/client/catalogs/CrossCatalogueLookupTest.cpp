/*
 * Checks the lookups that search several client catalogues, and the items that client code builds
 * itself without a catalogue record. The fixture tests fill the shared catalogues held by
 * CatalogsModel with small rows, then ask the model for an item by id, by space, by release date
 * or by price. Those catalogues are static, so their content outlives a test and has to be emptied
 * around it. The ClientMadeItemTest cases use no fixture; where they change a shared price, they
 * clear or restore it before they end.
 */
#include <gtest/gtest.h>

#include "CatalogTestSupport.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/BuyType.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"

namespace tl {
namespace {

using test::CatalogObject;

// Builds a purchasable record. Without a release date the field holds a default Value instead of
// an empty string, so there is no date text to read.
Value Row(std::string id, std::string cost = "", std::string releaseDate = "") {
    return CatalogObject({{"Id", id},
                          {"Purchasable", true},
                          {"BuyCost", cost},
                          {"ReleaseDate", releaseDate.empty() ? Value() : Value(releaseDate)}});
}

template <class Catalog>
void Reload(const Ref<Catalog>& catalog, const Value& rows) {
    // The version text is "test" on every call, so it cannot tell two loads apart. The mark is
    // what makes a second set of rows count as new.
    catalog->MarkToRefresh();
    catalog->LoadFromObject(rows, "test");
}

class CrossCatalogueLookupTest : public ::testing::Test {
protected:
    // The lookups read the registry's catalogues, which other tests fill: each test starts and ends with them empty.
    void SetUp() override { emptyCatalogues(); }
    void TearDown() override { emptyCatalogues(); }

    static void emptyCatalogues() {
        // The list holds base pointers so that catalogues of different types can go through one
        // loop.
        for (auto* catalog : std::initializer_list<ILoadeableCatalog*>{
                 CatalogsModel::pGameBlocksCatalog.get(), CatalogsModel::pVehicleBodyCatalog.get(),
                 CatalogsModel::pWorldItemsCatalog.get(), CatalogsModel::pPetAccessoriesCatalog.get(),
                 CatalogsModel::pVehicleWeaponCatalog.get(), CatalogsModel::pWorldLandscapeCatalog.get()}) {
            catalog->MarkToRefresh();
            catalog->LoadFromObject(Value::MakeMap(), "empty");
            // The second mark leaves the catalogue waiting for data, so the empty load does not
            // stand in the way of the next real one.
            catalog->MarkToRefresh();
        }
    }

    // Built with the fixture before SetUp and destroyed after TearDown, so a player exists during
    // both clean-ups.
    test::SignedInPlayer player;
};

TEST_F(CrossCatalogueLookupTest, ClientMadeSpacesMakeANewItemOnEveryCall) {
    const auto first = CatalogsModel::GetGameContentBy("soft", &CatalogSpace::CATALOG_SPACE_CURRENCY);
    const auto second = CatalogsModel::GetGameContentBy("soft", &CatalogSpace::CATALOG_SPACE_CURRENCY);
    ASSERT_NE(first, nullptr);
    // The two results are different objects, so items of this space must be compared by id and not
    // by pointer.
    EXPECT_NE(first, second);
    EXPECT_EQ(As<FakeCurrencyCatalogItemValueObject>(first)->Amount, 0);
    // An unknown currency gives null here, although the item class itself can be constructed with
    // such an id.
    EXPECT_EQ(CatalogsModel::GetGameContentBy("gold", &CatalogSpace::CATALOG_SPACE_CURRENCY), nullptr);
    const auto ticket = CatalogsModel::GetGameContentBy("spring_ticket", &CatalogSpace::CATALOG_SPACE_WHEEL_TICKET);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->Id, "spring_ticket");
    EXPECT_NE(As<FakeParkourCrystalCatalogItemValueObject>(
                  CatalogsModel::GetGameContentBy("parkour_crystal", &CatalogSpace::CATALOG_SPACE_EXTRA)),
              nullptr);
    EXPECT_EQ(CatalogsModel::GetGameContentBy("anything", &CatalogSpace::CATALOG_SPACE_EXTRA), nullptr);
    // A null space gives null; it does not turn into a search through the catalogues.
    EXPECT_EQ(CatalogsModel::GetGameContentBy("anything", nullptr), nullptr);
}

TEST_F(CrossCatalogueLookupTest, ProbeOrderPrefersBodiesAndReachesPetAccessories) {
    // Both catalogues hold the id "twin", so the result shows which one is asked first.
    Reload(CatalogsModel::pVehicleBodyCatalog, CatalogObject({{"twin", Row("twin")}}));
    Reload(CatalogsModel::pWorldItemsCatalog, CatalogObject({{"twin", Row("twin")}}));
    Reload(CatalogsModel::pPetAccessoriesCatalog, CatalogObject({{"bow_tie", Row("bow_tie")}}));
    EXPECT_EQ(CatalogsModel::GetGameContent("twin"), CatalogsModel::pVehicleBodyCatalog->GetValueObject("twin"));
    // The accessory is loaded, yet asking for it by its space finds nothing. The search without a
    // space is the one that reaches it.
    EXPECT_EQ(CatalogsModel::GetGameContentBy("bow_tie", &CatalogSpace::CATALOG_SPACE_PET_ACCESSORY), nullptr);
    EXPECT_NE(CatalogsModel::GetGameContent("bow_tie"), nullptr);
    EXPECT_EQ(CatalogsModel::GetGameContent("nothing"), nullptr);
}

TEST_F(CrossCatalogueLookupTest, LatestContentPrefersTheLaterCatalogueOnEqualDates) {
    // The two dates are equal to the minute, so the order in which the catalogues are compared
    // decides, and the world item wins the tie.
    Reload(CatalogsModel::pGameBlocksCatalog, CatalogObject({{"b", Row("b", "soft:5", "2024-03-01 10:00")}}));
    Reload(CatalogsModel::pWorldItemsCatalog, CatalogObject({{"w", Row("w", "soft:5", "2024-03-01 10:00")}}));
    EXPECT_EQ(CatalogsModel::GetLatestGameContent()->Id, "w");
    // Permanent ownership takes "w" out of the running, which leaves the block as the latest item.
    player.user->Inventory->AddItem("w", 1, InventoryModel::TYPE_PERMANENT);
    EXPECT_EQ(CatalogsModel::GetLatestGameContent()->Id, "b");
}

TEST_F(CrossCatalogueLookupTest, FirstAffordableBlockPrefersCheapAndSoft) {
    // These balances decide what is affordable below: "soft:5000" is out of reach, while
    // "soft:500" and "hard:10" are not.
    player.user->Currency->Values->SetKeyValue("soft", 1000);
    player.user->Currency->Values->SetKeyValue("hard", 100);
    struct Case {
        std::vector<std::pair<const char*, const char*>> blocks;
        const char* expected;
    };
    // Among soft prices the lower wins, 30 before 50. A soft price beats a hard one even at 500
    // against 10, whichever comes first. Equal prices keep the first block, an unaffordable soft
    // price gives way to a hard one, and a price of 0 is not an offer, so nothing is found.
    const Case cases[] = {
        {{{"a", "soft:50"}, {"b", "soft:30"}}, "b"},   {{{"a", "hard:10"}, {"b", "soft:500"}}, "b"},
        {{{"a", "soft:500"}, {"b", "hard:10"}}, "a"},  {{{"a", "soft:30"}, {"b", "soft:30"}}, "a"},
        {{{"a", "soft:5000"}, {"b", "hard:10"}}, "b"}, {{{"a", "soft:0"}}, nullptr},
    };
    for (const Case& row : cases) {
        Value rows = Value::MakeMap();
        int order = 0;
        for (const auto& [id, cost] : row.blocks) {
            Value block = Row(id, cost);
            // Blocks are kept by unique id across loads, so each needs its own.
            block.set("UniqueId", order + 1);
            // The increment belongs to the last use of the counter: the first block gets unique id
            // 1 and shop order 0, the second 2 and 1. The shop order gives the case with equal
            // prices a definite first block.
            block.set("ShopOrder", order++);
            rows.set(id, block);
        }
        Reload(CatalogsModel::pGameBlocksCatalog, rows);
        const auto best = CatalogsModel::GetFirstPurchasableItemByType("block");
        if (row.expected) {
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(best->Id, row.expected);
        } else {
            EXPECT_EQ(best, nullptr);
        }
    }
    EXPECT_EQ(CatalogsModel::GetFirstPurchasableItemByType("hat"), nullptr);
}

TEST(ClientMadeItemTest, WheelTicketsShareOnePrice) {
    auto first = New<FakeWheelTicketCatalogItemValueObject>("ticket_a", 3);
    auto second = New<FakeWheelTicketCatalogItemValueObject>("ticket_b", 4);
    EXPECT_EQ(first->Name, "Wheel Ticket 3");
    EXPECT_EQ(first->ViewId(), "wheel.ticket_a");
    EXPECT_EQ(first->GetBuyType(), &BuyType::WHEEL_TICKETS);
    // The price is static: setting it through the class changes what a ticket made earlier
    // reports.
    FakeWheelTicketCatalogItemValueObject::SetBuyCost("soft", 50);
    EXPECT_EQ(second->BuyCost()->GetValue("soft"), 50);
    // An amount of 0 removes the currency from the price, and it also leaves no price behind for
    // later tests.
    FakeWheelTicketCatalogItemValueObject::SetBuyCost("soft", 0);
    EXPECT_TRUE(first->BuyCost()->IsEmpty());
    EXPECT_EQ(FakeWheelTicketCatalogItemValueObject::GetReminderIcon(3), "big_asset.ticket_3_wheel_ticket_icon");
}

TEST(ClientMadeItemTest, CurrencyFogAndBackgroundItems) {
    auto stranger = New<FakeCurrencyCatalogItemValueObject>("gold");
    // An id without known details still makes an item, with empty texts instead of a failure.
    EXPECT_EQ(stranger->Name, "");
    EXPECT_EQ(stranger->GetPreviewViewId(), "");
    EXPECT_EQ(New<FakeCurrencyCatalogItemValueObject>("hard")->GetPreviewViewId(), "big_asset.reward_diamond_bag");
    const auto& first = FakeFogCatalogItemValueObject::ToGradientcolors(0x112233);
    const auto& second = FakeFogCatalogItemValueObject::ToGradientcolors(0x445566);
    // Both references name the same list, which the second call overwrote. A caller that needs the
    // colours after another call must copy them.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, (std::vector<uint32_t>{0x445566, 0x445566}));
    auto vipPair = FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForUser("Lite VIP");
    EXPECT_EQ(vipPair, (std::vector<uint32_t>{0xEBB53D, 0xFF663D}));
    // The pair is a copy because it was declared with plain auto, so writing to it must not reach
    // the defaults that the next call returns.
    vipPair[0] = 0;
    EXPECT_EQ(FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForUser("Lite VIP")[0], 0xEBB53Du);
    EXPECT_EQ(FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForUser("Gold")[0], 0x89DFFFu);
    // Gate keys are shared by id, unlike the currency items, which are made anew for each lookup.
    EXPECT_EQ(FakeGateKeyCatalogItemValueObject::GetById(2), FakeGateKeyCatalogItemValueObject::GetById(2));
    EXPECT_NE(FakeGateKeyCatalogItemValueObject::GetById(2)->Id, FakeGateKeyCatalogItemValueObject::GetById(3)->Id);
}

TEST(ClientMadeItemTest, APedestalSkyIsAGlobeOfItsSkyDome) {
    auto skydome = New<BaseCatalogItemValueObject>();
    skydome->LoadFromObject(CatalogObject({{"Id", "skydome_sunset"}, {"UniqueId", 4}, {"ViewId", "sunset"}}));
    // The globe takes over the identity of the sky dome and uses its view id as the flat preview;
    // the 3D preview is a fixed globe mesh.
    auto globe = New<FakeVipPackageSkydomeCatalogItemValueObject>(skydome);
    EXPECT_EQ(globe->Id, "skydome_sunset");
    EXPECT_EQ(globe->UniqueId, 4);
    EXPECT_EQ(globe->Get3DPreviewViewId(), "mesh.skydome_globe");
    EXPECT_EQ(globe->GetPreviewViewId(), "sunset");
}

TEST(ClientMadeItemTest, ExtraPhotosArePricedByTheGameParameter) {
    auto& parameters = *CatalogsModel::pGameParameters;
    // The parameters are shared by the whole test program, so the old price is kept and put back
    // at the end.
    const int32_t saved = parameters.pCameraModeMorePhotosPrice;
    parameters.pCameraModeMorePhotosPrice = 0;
    // A price of 0 gives an empty cost, not a cost of 0 "hard". A new item is made after each
    // change, so nothing here depends on when an existing item reads the parameter.
    EXPECT_TRUE(New<FakeExtraPhotosCatalogItemValueObject>()->BuyCost()->IsEmpty());
    parameters.pCameraModeMorePhotosPrice = 7;
    EXPECT_EQ(New<FakeExtraPhotosCatalogItemValueObject>()->BuyCost()->GetValue("hard"), 7);
    parameters.pCameraModeMorePhotosPrice = saved;
}

}  // namespace
}  // namespace tl
