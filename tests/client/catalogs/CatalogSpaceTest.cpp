/*
 * Checks how catalogue spaces are found by exact name and by number, and how each space is linked
 * to the catalogue registered for it. Creating a collection changes that link as a side effect,
 * and destroying it puts the earlier one back. The spaces are shared by the tests, so a collection
 * made in a test must be gone before the test ends.
 */
#include <gtest/gtest.h>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"

namespace tl {
namespace {

TEST(CatalogSpaceTest, NamesAreExactAndUnusedNumbersFindNothing) {
    ASSERT_NE(CatalogSpace::FromString("Body"), nullptr);
    EXPECT_EQ(CatalogSpace::FromString("Body")->Value, 2);
    EXPECT_EQ(CatalogSpace::FromString("body"), nullptr);
    EXPECT_EQ(CatalogSpace::FromInt(17), nullptr);
    EXPECT_EQ(CatalogSpace::FromInt(104), nullptr);
    ASSERT_NE(CatalogSpace::FromInt(18), nullptr);
    EXPECT_EQ(CatalogSpace::FromInt(18)->Name, "WorldMusic");
    EXPECT_EQ(CatalogSpace::All().size(), 24u);
}

TEST(CatalogSpaceTest, EverySpaceKnowsItsCatalogueOnceTheRegistryExists) {
    const BaseCatalogItemCollection* skills = CatalogsModel::pVehiclePassiveSkillsCatalog.get();
    EXPECT_EQ(CatalogSpace::FromInt(101)->catalog, skills);
    EXPECT_EQ(CatalogSpace::FromInt(106)->catalog, nullptr);
    for (CatalogSpace* space : CatalogSpace::All()) {
        // Spaces numbered from CATALOG_SPACE_EXTRA upwards must have no catalogue and those below
        // it must have one; comparing the two booleans checks both directions.
        const bool clientMade = space->Value >= CatalogSpace::CATALOG_SPACE_EXTRA.Value;
        EXPECT_EQ(space->catalog == nullptr, clientMade) << space->Name;
        EXPECT_EQ(CatalogSpace::FromString(space->Name), space);
        EXPECT_EQ(CatalogSpace::FromInt(space->Value), space);
    }
}

TEST(CatalogSpaceTest, TheLatestCatalogueOfASpaceAnswersAndGivesItBackWhenItGoes) {
    CatalogSpace& categories = CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY;
    BaseCatalogItemCollection* registry = categories.catalog;
    ASSERT_NE(registry, nullptr);
    {
        // The block holds the only reference here, so the collection is destroyed at its closing
        // brace, before the last check.
        auto newer = New<CategoryCatalogItemCollection>();
        EXPECT_EQ(categories.catalog, newer.get());
    }
    EXPECT_EQ(categories.catalog, registry);
}

}  // namespace
}  // namespace tl
