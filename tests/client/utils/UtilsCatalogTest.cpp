/*
 * Checks which country Utils picks, when unlocked items are reported, and how a resized voxel
 * configuration derives its sizes. The country comes from static settings shared by the whole
 * program, namely the remembered site, the nearest country, the offered list and the page bridge,
 * so a fixture sets them up and clears them again.
 */
#include <gtest/gtest.h>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {
namespace {

class CurrentCountryTest : public testing::Test {
protected:
    void SetUp() override {
        // The offered list is saved before it is replaced. With the site and nearest country
        // cleared, the first entry, "de", is what remains as the fallback.
        mOffered = CatalogsModel::pGameParameters->pAvailableCountries;
        CatalogsModel::pGameParameters->pAvailableCountries = {"de", "us"};
        LoginHelper::pSite.reset();
        CountryConfig::pNearestCountry.reset();
    }
    void TearDown() override {
        CatalogsModel::pGameParameters->pAvailableCountries = mOffered;
        LoginHelper::pSite.reset();
        CountryConfig::pNearestCountry.reset();
        // A test may have created the handler and switched it on. The object stays, but it is
        // marked unavailable so that later tests don't read the country from the page.
        if (ApplicationStateHandler::javascript) {
            ApplicationStateHandler::javascript->available = false;
        }
    }

    std::vector<std::string> mOffered;
};

// The nearest country is put in lower case and must be offered: "US" gives "us", while "fr" falls
// back to "de". The remembered site wins without that check, since "br" is accepted though it
// isn't offered.
TEST_F(CurrentCountryTest, RememberedSiteThenNearestThenFirstOffered) {
    EXPECT_EQ(Utils::GetCurrentCountry(), "de");
    CountryConfig::pNearestCountry = "US";
    EXPECT_EQ(Utils::GetCurrentCountry(), "us");
    CountryConfig::pNearestCountry = "fr";
    EXPECT_EQ(Utils::GetCurrentCountry(), "de");
    LoginHelper::pSite = "br";
    EXPECT_EQ(Utils::GetCurrentCountry(), "br");
}

TEST_F(CurrentCountryTest, BrowserCountryCountsOnlyWithThePageBridge) {
    if (!ApplicationStateHandler::javascript) {
        ApplicationStateHandler::javascript = New<JavascriptHandler>();
    }
    OSConfig::SetLoaderInfo("https://play.example.us/client/game.bin");
    // The page's host ends in "us" and the nearest country is "de", so the result shows which
    // source was used: "de" while the bridge is off, "us" once it is on.
    CountryConfig::pNearestCountry = "de";
    EXPECT_EQ(Utils::GetCurrentCountry(), "de");
    ApplicationStateHandler::javascript->available = true;
    EXPECT_EQ(Utils::GetCurrentCountry(), "us");
    // This host's ending names no offered country and the nearest country is cleared, so the first
    // offered one is used even with the bridge on.
    OSConfig::SetLoaderInfo("https://play.example.com/client/game.bin");
    CountryConfig::pNearestCountry.reset();
    EXPECT_EQ(Utils::GetCurrentCountry(), "de");
}

// The result is a missing value, not an empty list, so callers must test it before use.
TEST(UnlockedItemsTest, NothingWithoutALevelGain) {
    EXPECT_FALSE(Utils::GetUnlockedItems(5, 5).has_value());
    EXPECT_FALSE(Utils::GetUnlockedItems(6, 5).has_value());
    EXPECT_FALSE(Utils::GetUnlockedItems(1, 50).has_value());
}

TEST(VoxelConfigTest, ResizedCopiesRecomputeTheirSizes) {
    auto source = New<VoxelConfig>();
    source->pGridSize = 16;
    source->pOffsetTileX = 2;
    source->pWidth = 4;
    // The arguments replace width, height, depth and grid size. With 16 voxels to a chunk, 2 gives
    // 32 and 3 gives 48. The offset of 2 tiles at the new grid size 2 is 4 units, and 32 voxels of
    // 2 units add 64.
    auto copy = source->CloneAndResize(2, 1, 3, 2);
    EXPECT_EQ(copy->pVoxelsPerWidth, 32);
    EXPECT_EQ(copy->pVoxelsPerDepth, 48);
    EXPECT_EQ(copy->pOffsetTileXInUnits, 4);
    EXPECT_EQ(copy->pWorldWidthWithOffset, 4 + 64);
    // Without a fourth argument the copy keeps the source's grid size.
    EXPECT_EQ(source->CloneAndResize(1, 1, 1)->pGridSize, 16);
    // The unknown layout has no grid to copy.
    EXPECT_EQ(Utils::GetPrefabConfigAndCopy("no_such_layout", source), nullptr);
}

}  // namespace
}  // namespace tl
