/*
 * Checks how a flat map of texts from the server becomes the typed fields of
 * GameParametersDataCollection, and how its locale and clear rate lookups use them. Most tests
 * load a fresh collection and read the fields directly. A load is a full replacement: a parameter
 * left out of the map falls to the empty value of its kind and does not keep what it had. Later
 * loads count only after the collection has been marked for refresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CatalogTestSupport.h"
#include "client/config/RobotConfig.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"

namespace tl {
namespace {

using test::CatalogObject;

// Makes a new collection for each call, so its first load needs no mark.
Ref<GameParametersDataCollection> LoadedWith(const Value& object) {
    auto parameters = New<GameParametersDataCollection>();
    parameters->LoadFromObject(object, "1");
    return parameters;
}

TEST(GameParametersDataCollectionTest, InitialValuesHoldOnlyUntilTheFirstLoad) {
    auto parameters = New<GameParametersDataCollection>();
    EXPECT_EQ(parameters->pRespawnDelayMin, 5000);
    EXPECT_EQ(parameters->pUserActionsMax, 20);
    EXPECT_TRUE(parameters->pDownloadNewAndroidVersion);
    // NaN is unequal to itself, so it has to be tested with isnan and not by comparison.
    EXPECT_TRUE(std::isnan(parameters->pWorldGravity));
    parameters->LoadFromObject(CatalogObject({{"availableLanguages", "en_US"}}), "1");
    // The map has none of these keys. A missing floating-point number becomes NaN, a missing
    // integer 0, a missing flag false and a missing optional text nullopt, whatever the initial
    // values were.
    EXPECT_TRUE(std::isnan(parameters->pRespawnDelayMin));
    EXPECT_EQ(parameters->pUserActionsMax, 0);
    EXPECT_FALSE(parameters->pDownloadNewAndroidVersion);
    EXPECT_EQ(parameters->pCurrentBattleTutorialFile, std::nullopt);
}

TEST(GameParametersDataCollectionTest, KindsConvertAsTheServerWritesThem) {
    auto parameters = LoadedWith(CatalogObject({{"battleEndKillGoal", "12.9"},
                                                {"explosion_size", "abc"},
                                                {"worldGravity", "abc"},
                                                {"jumpCountMax", " 0x10 "},
                                                {"fog_property_enabled", "True"},
                                                {"xp_gift_enabled", "yes"},
                                                {"private_mode_enabled", "1"},
                                                {"recovery_backup_minutes", "2"},
                                                {"vipDaysBeforePurchasingAgain", "3"},
                                                {"deathmatchRoundTime", "5"},
                                                {"miningRestartTime", "7.5"},
                                                {"chat_log_name_colors", "a;;b"},
                                                {"gdprTvEnabledCountries", "a;"},
                                                {"rate_prompt_available_countries", ""},
                                                {"arena_default_floor_colors", "16711680;-1;x"},
                                                {"clear_rate_percentages", "0;25;50;75"}}));
    // Integers are cut, not rounded: "12.9" gives 12. Text that is no number gives 0 in the
    // integer kind but NaN in the floating-point kind, so the same "abc" ends differently in the
    // next two checks.
    EXPECT_EQ(parameters->pBattleEndKillsGoal, 12);
    EXPECT_EQ(parameters->pExplosionSize, 0);
    EXPECT_TRUE(std::isnan(parameters->pWorldGravity));
    // Blanks around the number are ignored and the hexadecimal prefix is understood, so " 0x10 "
    // is 16.
    EXPECT_EQ(parameters->pJumpCountMax, 16);
    // "True" sets a flag; "yes" and even "1" leave it false.
    EXPECT_TRUE(parameters->pFogPropertyEnabled);
    EXPECT_FALSE(parameters->pXpGiftEnabled);
    EXPECT_FALSE(parameters->pPrivateModeEnabled);
    // Some times are converted to milliseconds on loading: 2 minutes are 2 * 60 * 1000 = 120,000
    // and 3 days are 3 * 86,400,000 = 259,200,000. The two round times below keep the unit of the
    // server, apart from the lost fraction.
    EXPECT_EQ(parameters->pRecoveryBackupTime, 120'000);
    EXPECT_EQ(parameters->pVipDaysBeforePurchasingAgainMilliseconds, 259'200'000);
    EXPECT_EQ(parameters->pDeathmatchRoundTime, 5);
    EXPECT_EQ(parameters->pMiningRestartTime, 7);
    // Empty pieces between or after separators are kept as empty texts, but an entirely empty text
    // gives an empty list and not a list with one empty entry.
    EXPECT_EQ(parameters->pChatLogNameColors, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(parameters->pGdprTvEnabledCountries, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(parameters->pRatePromptAvailableCountries.empty());
    // 16711680 is 0xFF0000, -1 wraps to 0xFFFFFFFF in the unsigned type, and "x" becomes 0 without
    // shortening the list.
    EXPECT_EQ(parameters->pArenaFloorDefaultColors, (std::vector<uint32_t>{0xFF0000, 0xFFFFFFFF, 0}));
}

TEST(GameParametersDataCollectionTest, ConfigurationObjectsAreWrittenInPlace) {
    auto parameters = New<GameParametersDataCollection>();
    // Taken before the load and read after it: the load must write into the existing object, or
    // code that already holds it would go on seeing the old values.
    const Ref<VoxelTextureConfig> texture = parameters->pVoxelsTextureConfig;
    parameters->LoadFromObject(CatalogObject({{"doubleVoxelsTextureSize", "2048"},
                                              {"robotBaseAcceleration", "0.5"},
                                              {"fog_property_color", "0xFF6600"},
                                              {"robot_stats_armor_base_value", "0"},
                                              {"robot_stats_health_base_value", "100"}}),
                               "1");
    // The expected value is 2 / 2048.
    EXPECT_EQ(texture->pTilesTextureUVRelationFix, 0.0009765625);
    EXPECT_EQ(parameters->pBaseRobotConfig->pBaseAcceleration, 0.5);
    // The colour is split into shares of 255: 0xFF gives 1, 0x66 is 102 and gives 0.4, and 0x00
    // gives 0. The decimal text further down, 16737792, is the same colour.
    EXPECT_EQ(parameters->pFogPropertyRed, 1);
    EXPECT_EQ(parameters->pFogPropertyGreen, 0.4);
    EXPECT_EQ(parameters->pFogPropertyBlue, 0);
    // A base value of 0 is not stored at all, so a missing key stands for 0.
    EXPECT_FALSE(parameters->pRobotStatsBaseValue->HasKey("Armor"));
    EXPECT_EQ(parameters->pRobotStatsBaseValue->GetValue("Health"), 100);
    auto decimal = LoadedWith(CatalogObject({{"fog_property_color", "16737792"}}));
    EXPECT_EQ(decimal->pFogPropertyGreen, 0.4);
}

TEST(GameParametersDataCollectionTest, LocalesEndWithTheTwoSiteEntries) {
    auto parameters = LoadedWith(CatalogObject({{"availableLanguages", "de_DE;en_GB"},
                                                {"web_availableCountries", "de;fr"},
                                                {"mobile_availableCountries", "us"}}));
    // Two languages come from the map and two fixed entries are appended after them, which is why
    // the indexes 2 and 3 hold the site entries.
    ASSERT_EQ(parameters->pAvailableLanguages.size(), 4u);
    EXPECT_EQ(parameters->pAvailableLanguages[0]->pLocale, "de_DE");
    EXPECT_EQ(parameters->pAvailableLanguages[2]->pCountry, "alpha");
    EXPECT_EQ(parameters->pAvailableLanguages[2]->pLocale, "en_US");
    EXPECT_EQ(parameters->pAvailableLanguages[3]->pCountry, "beta");
    EXPECT_EQ(parameters->GetLocaleEntryByCountry("ALPHA"), parameters->pAvailableLanguages[2]);
    // An unknown country falls back to the default locale unless the second argument asks for
    // null.
    EXPECT_EQ(parameters->GetLocaleEntryByCountry("xx"), GameParametersDataCollection::DEFAULT_LOCALE());
    EXPECT_EQ(parameters->GetLocaleEntryByCountry("xx", true), nullptr);
    // Both en_GB at index 1 and the appended en_US at index 2 match; the earlier entry wins. Case
    // does not matter.
    EXPECT_EQ(parameters->GetLocaleEntryByLanguage("EN"), parameters->pAvailableLanguages[1]);
    EXPECT_EQ(parameters->GetLocaleEntry("de_de"), parameters->pAvailableLanguages[0]);
    EXPECT_TRUE(parameters->isCountryValid("DE"));
    // "us" stands only in the mobile list, which does not count here; the web list decides.
    EXPECT_FALSE(parameters->isCountryValid("us"));
    EXPECT_FALSE(parameters->isCountryValid(""));
    EXPECT_EQ(New<GameParametersDataCollection>()->GetLocaleEntryByLanguage("de"),
              GameParametersDataCollection::DEFAULT_LOCALE());
}

TEST(GameParametersDataCollectionTest, ClearRatesFallIntoRangesByLowerBound) {
    auto parameters = LoadedWith(CatalogObject({{"clear_rate_percentages", "0;25;50;75"}}));
    // A value must exceed a threshold to enter its range: 25 still belongs to range 0, while 30 is
    // in range 1. The first threshold is the exception, since 0 itself gives 0. Below it the
    // result is -1, which a caller must not use as an index.
    const std::vector<std::pair<double, int32_t>> cases = {{-1, -1}, {0, 0},  {10, 0}, {25, 0},
                                                           {30, 1},  {75, 2}, {80, 3}};
    for (const auto& [value, index] : cases) {
        EXPECT_EQ(parameters->GetClearRateRangeIndex(value), index) << value;
    }
    // Without thresholds the result is 0, even though there is no range to point to.
    EXPECT_EQ(LoadedWith(CatalogObject({}))->GetClearRateRangeIndex(50), 0);
}

TEST(GameParametersDataCollectionTest, AReloadIsAFullLoadOnceMarked) {
    auto parameters = LoadedWith(CatalogObject({{"respawnDelayMin", "3000"}}));
    parameters->ReloadFromObject(CatalogObject({{"respawnDelayMin", "9000"}}), "2");
    // Without a mark the new data is ignored, although its version differs.
    EXPECT_EQ(parameters->pRespawnDelayMin, 3000);
    parameters->MarkToRefresh();
    parameters->ReloadFromObject(CatalogObject({}), "3");
    // The marked reload takes the empty map as complete data, so the 3000 is lost and not carried
    // over.
    EXPECT_TRUE(std::isnan(parameters->pRespawnDelayMin));
    EXPECT_TRUE(parameters->IsUpdated("3"));
}

}  // namespace
}  // namespace tl
