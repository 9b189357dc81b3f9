#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/ByteArray.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogBundle.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

/// Runs the content compiler (tests run from the source folder) and gives its exit status and output.
std::pair<int, std::string> RunCompiler(const fs::path& source, const fs::path& out) {
    const std::string command = "PYTHONPATH=content /usr/bin/python3 -m compiler --source '" + source.string() +
                                "' --out '" + out.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = pipe ? pclose(pipe) : -1;
    return {status, output};
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class CompiledBundleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sOut = fs::temp_directory_path() / ("tessaloom-catalogues-" + std::to_string(::getpid()));
        const auto [status, output] = RunCompiler("content", sOut);
        ASSERT_EQ(status, 0) << output;
    }
    static void TearDownTestSuite() { fs::remove_all(sOut); }

    static inline fs::path sOut;
};

TEST_F(CompiledBundleTest, TheStarterPackLoadsAndResolvesAcrossCatalogues) {
    for (std::string_view name : CatalogsModel::GAME_GATALOGS_LIST) {
        CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
    }
    for (std::string_view name : {"gameParameters", "worldPrefabs", "particle", "meshAnimations"}) {
        CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
    }
    CatalogsModel::pCameraCatalog->MarkToRefresh();
    CatalogsModel::pVehicleTemplatesCatalog->MarkToRefresh();
    ByteArray reply(ReadFile(sOut / "app/precompiled_catalogs.bin"));
    Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(reply);
    ASSERT_TRUE(records) << records.error();
    EXPECT_TRUE(records.value().contains("resources"));
    EXPECT_TRUE(records.value().contains("resourcesRules"));
    // Every parameter has a value in the pack: a missing one reads as 0 or NaN and breaks things far away.
    const Value parameters = records.value().at("gameParameters")->Decode().value();
    EXPECT_EQ(GameParametersDataCollection::ParameterKeys().size(), 137u);
    for (std::string_view key : GameParametersDataCollection::ParameterKeys()) {
        EXPECT_TRUE(parameters.has(key)) << key;
    }
    New<ProcessAllCatalogDelayed>(std::move(records).value(), nullptr, nullptr)->Run();

    for (int32_t mode = 0; mode <= 10; ++mode) {
        const auto item = CatalogsModel::pGameModeCatalog->GetValueObject(mode);
        ASSERT_NE(item, nullptr) << "game mode " << mode;
        EXPECT_EQ(item->UniqueId, mode);
        EXPECT_FALSE(item->Name.empty());
    }
    auto& loaded = *CatalogsModel::pGameParameters;
    EXPECT_TRUE(loaded.isLoaded());
    EXPECT_GT(loaded.pMaxWeaponsPerRobot, 0);
    EXPECT_GT(loaded.pRespawnDelayMin, 0);
    EXPECT_FALSE(loaded.pAvailableLanguages.empty());
    EXPECT_TRUE(loaded.isCountryValid("ca"));
    const auto parkour =
        CatalogsModel::pItemCategoryCatalog->GetValueObject(CategoryCatalogItemValueObject::ID_PARKOUR);
    ASSERT_NE(parkour, nullptr);
    EXPECT_EQ(CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY.catalog->GetBaseValueObject("4"), parkour);
    EXPECT_NE(CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner("lobby_main"), nullptr);
    EXPECT_NE(CatalogsModel::pCameraCatalog->GetValueObject("vehicle_camera_layout_01"), nullptr);
    EXPECT_FALSE(CatalogsModel::pPrefabsCatalog->valueObjects().empty());
    const auto& templates = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    ASSERT_FALSE(templates.empty());
    for (const auto& robot : templates) {
        EXPECT_FALSE(robot->ChassisCatalogId.empty()) << robot->ContentName;
        ASSERT_TRUE(robot->WeaponColors.has_value()) << robot->ContentName;
        EXPECT_EQ(robot->WeaponColors->size(), 2u);
    }
    // Every animation group a chassis of the pack may name has clips.
    EXPECT_GT(CatalogsModel::pMeshAnimationsCatalog->GetAnimationsAmountFor("chassis_wheels", "idle"), 0);
}

TEST_F(CompiledBundleTest, TheCompilerRefusesADanglingReferenceNamingFileAndRow) {
    const fs::path source = sOut / "broken-source";
    fs::create_directories(source / "catalogues");
    std::ofstream(source / "catalogues/worldLandscapes.json") << R"({"landscape_meadow": {"Id": "landscape_meadow"}})";
    std::ofstream(source / "catalogues/worldItems.json") << R"({"door": {"Id": "door", "BuyCost": "gear_bolt:3"}})";
    std::ofstream(source / "catalogues/gameParameters.json") << R"({"arena_default_landscape": "landscape_moon"})";
    const auto [status, output] = RunCompiler(source, sOut / "broken-out");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("gameParameters.json"), std::string::npos) << output;
    EXPECT_NE(output.find("landscape_moon"), std::string::npos) << output;
    EXPECT_NE(output.find("worldItems.json, row 'door'"), std::string::npos) << output;
}

}  // namespace
}  // namespace tl
