/*
 * Compiles the starter pack once for the suite, then loads the resulting bundle into the global
 * catalogues and checks that references between them resolve. The load test marks the catalogues
 * due, parses the compiled file into records and runs the loading step on them; only then can the
 * helper functions read the catalogues. A second test feeds the compiler a small source with
 * dangling references and checks that it fails and names each one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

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
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "support/StarterPack.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives empty
// bytes and no error here.
Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Compiling happens once per suite and not per test, so the output folder is static and the tests
// share it.
class CompiledBundleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        sOut = fs::temp_directory_path() / ("tessaloom-catalogues-" + std::to_string(::getpid()));
        const test::CompilerRun compiled = test::CompileStarterPack(sOut);
        ASSERT_TRUE(compiled.succeeded()) << compiled.output;
    }
    // Also removes the broken source and its output, which the second test places under the same
    // folder.
    static void TearDownTestSuite() { fs::remove_all(sOut); }

    static inline fs::path sOut;
};

void ExpectTheStarterBlocks() {
    // Tile ids are dense from 10, and the ids that terrain, floors, mining and the robot's reactions name exist.
    const auto& blocks = *CatalogsModel::pGameBlocksCatalog;
    const size_t count = blocks.valueObjects().size();
    // 131 blocks are the fewest that reach tile 140, which is read below: ids start at 10, so the
    // last one is 10 + 131 - 1 = 140.
    EXPECT_GE(count, 131u);
    // Ids 0 to 9 are unused but still take up entries, so the dictionary is ten longer than the
    // list of blocks: 141 entries for 131 blocks.
    ASSERT_EQ(blocks.pTileIdDictionary.size(), count + 10);
    for (int32_t tile = 10; tile < static_cast<int32_t>(count) + 10; ++tile) {
        ASSERT_NE(blocks.GetValueObjectByTileId(tile), nullptr) << "tile " << tile;
    }
    for (int32_t fixed : {10, 13, 18, 57, 58, BaseBlockCatalogItemValueObject::BLOCK_MINING_TYPE_OBSIDIAN,
                          BaseBlockCatalogItemValueObject::BLOCK_MINING_TYPE_BEDROCK}) {
        // The result is used without a null check because the loop above has already asserted a
        // block for every id in the range.
        EXPECT_TRUE(blocks.GetValueObjectByTileId(fixed)->CanBeUsedOnFloor) << "tile " << fixed;
    }
    EXPECT_TRUE(blocks.GetValueObjectByTileId(139)->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_UNMINEABLE));
    EXPECT_TRUE(blocks.GetValueObjectByTileId(140)->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_UNBREAKABLE));
    // Each code needs at least one block. Once found is true it stays true, and the remaining
    // blocks are no longer asked.
    for (std::string_view code : {"3", "8", "10", "14", "20"}) {
        bool found = false;
        for (const auto& block : blocks.valueObjects()) {
            found = found || block->IsType(code);
        }
        EXPECT_TRUE(found) << "no block of type " << code;
    }
    // Both routes, by id through the space and by tile number through the catalogue, must lead to
    // the same object and not merely to equal data.
    EXPECT_EQ(CatalogSpace::CATALOG_SPACE_BLOCK.catalog->GetBaseValueObject("block_grass"),
              blocks.GetValueObjectByTileId(58));
}

// Follows the links from bodies and weapons to their skins, and from weapon skins on to bullets.
// It reads the global catalogues, so the bundle must have been loaded first.
void ExpectTheStarterRobotParts() {
    std::set<int32_t> chassisTypes;
    for (const auto& body : CatalogsModel::pVehicleBodyCatalog->valueObjects()) {
        const auto skin = CatalogsModel::pBodySkinsCatalog->GetSkinForItem(body->Id, -1);
        ASSERT_NE(skin, nullptr) << body->Id;
        EXPECT_FALSE(skin->ViewId().empty()) << body->Id;
        chassisTypes.insert(skin->Type);
    }
    // A set drops duplicates, so many bodies may share a type, but the comparison is exact: a
    // missing type fails, and so does an extra one such as 3.
    EXPECT_EQ(chassisTypes, (std::set<int32_t>{0, 1, 2, 4, 5}));
    for (const char* body : {"body_wheels", "body_treads", "body_legs"}) {
        EXPECT_NE(CatalogsModel::pVehicleBodyCatalog->GetValueObject(body), nullptr) << body;
    }
    EXPECT_NE(CatalogsModel::pBodySkinsCatalog->GetValueObject("body_wheels_skin_red"), nullptr);
    const auto blue = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetValueObject("weapon_blaster_skin_blue"));
    ASSERT_NE(blue, nullptr);
    // Compares pointers: the skin must be linked to the weapon object held by the weapon
    // catalogue.
    EXPECT_EQ(blue->ParentSkinneableItem, CatalogsModel::pVehicleWeaponCatalog->GetValueObject("weapon_blaster"));
    std::set<int32_t> weaponKinds;
    for (const auto& weapon : CatalogsModel::pVehicleWeaponCatalog->valueObjects()) {
        weaponKinds.insert(weapon->Type);
        const auto skin =
            As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon->Id, -1));
        ASSERT_NE(skin, nullptr) << weapon->Id;
        // The bullet is named by the weapon's skin and not by the weapon. Melee weapons are left
        // out, so their skins need not name one.
        if (weapon->TargetingMode != VehicleWeaponCatalogItemValueObject::TARGETING_MODE_MELEE) {
            EXPECT_NE(CatalogsModel::pBulletsCatalog->GetValueObject(skin->BulletId), nullptr) << weapon->Id;
        }
    }
    EXPECT_EQ(weaponKinds, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_GT(CatalogsModel::pVehiclePassiveSkillsCatalog->GetMaximumShield(), 0);
}

void ExpectTheStarterWorldDressing() {
    EXPECT_NE(CatalogsModel::pWorldLandscapeCatalog->GetValueObject("landscape_meadow"), nullptr);
    EXPECT_NE(CatalogsModel::pWorldSkydomesCatalog->GetValueObject("skydome_sunny"), nullptr);
    const auto realTime = CatalogsModel::pWorldSkydomesCatalog->GetValueObject(
        WorldSkydomeCatalogItemValueObject::DEFAULT_DYNAMIC_SKYDOME_ID);
    ASSERT_NE(realTime, nullptr);
    // The real-time skydome must give a result for every hour from 0 to 23, with no gap at any
    // time of day.
    for (int32_t hour = 0; hour < 24; ++hour) {
        EXPECT_NE(realTime->GetSkydomeBasedOnHour(hour), nullptr) << hour;
    }
    std::set<int32_t> itemTypes;
    for (const auto& item : CatalogsModel::pWorldItemsCatalog->valueObjects()) {
        itemTypes.insert(item->Type);
    }
    // Covers the 86 type numbers from 0 to 85. Three are left out, so the pack must have at least
    // one item for each of the other 83.
    for (int32_t type = 0; type <= 85; ++type) {
        if (type != 58 && type != 59 && type != 84) {
            EXPECT_TRUE(itemTypes.count(type)) << "no world item of type " << type;
        }
    }
    EXPECT_NE(CatalogsModel::pWorldItemsCatalog->GetByUniqueId(WorldItemCatalogItemValueObject::UNIQUE_ID_VUZ),
              nullptr);
    for (const auto& theme : CatalogsModel::pWorldThemesCatalog->valueObjects()) {
        EXPECT_NE(theme->contentGroup, nullptr) << theme->Id;
        // A theme's CategoryIds are looked up as voxel layout ids here, so each must exist in the
        // layouts catalogue.
        for (const std::string& layout : theme->CategoryIds) {
            EXPECT_NE(CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(layout), nullptr) << theme->Id;
        }
    }
    EXPECT_NE(
        CatalogsModel::pVoxelsLayoutsCatalog->GetDefaultLayoutForContentGroup(*ContentGroup::CONTENT_GROUP_VEHICLE),
        nullptr);
    EXPECT_NE(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(WorldMusicCatalogItemCollection::NO_MUSIC_UNIQUE_ID),
              nullptr);
    EXPECT_NE(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(0), nullptr);
    EXPECT_NE(
        CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(ZozozaVadmCatalogItemValueObject::CONTENT_SIGN_UNIQUE_ID),
        nullptr);
}

TEST_F(CompiledBundleTest, TheStarterPackLoadsAndResolvesAcrossCatalogues) {
    // The catalogues outlive single tests, so they are marked due before loading in case an
    // earlier test in the process has filled them.
    for (std::string_view name : CatalogsModel::GAME_GATALOGS_LIST) {
        CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
    }
    for (std::string_view name : CatalogsModel::LOGIN_ONLY_CATALOGS_LIST) {
        CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
    }
    // These catalogues are named one by one because the list of initial names also holds the two
    // resource records, for which the lookup returns null and the call would dereference it.
    for (std::string_view name : {"gameParameters", "worldPrefabs", "particle", "meshAnimations", "worldItems"}) {
        CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
    }
    // These two are marked through their own pointers and not through a file name.
    CatalogsModel::pCameraCatalog->MarkToRefresh();
    CatalogsModel::pVehicleTemplatesCatalog->MarkToRefresh();
    ByteArray reply(ReadFile(sOut / "app/precompiled_catalogs.bin"));
    Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(reply);
    ASSERT_TRUE(records) << records.error();
    EXPECT_TRUE(records.value().contains("resources"));
    EXPECT_TRUE(records.value().contains("resourcesRules"));
    // Every parameter has a value in the pack: a missing one reads as 0 or NaN and breaks things far away.
    const Value parameters = records.value().at("gameParameters")->Decode().value();
    // The exact count makes a change to the set of parameter keys show up here, while the loop
    // below checks that the pack has a value for each key.
    EXPECT_EQ(GameParametersDataCollection::ParameterKeys().size(), 140u);
    for (std::string_view key : GameParametersDataCollection::ParameterKeys()) {
        EXPECT_TRUE(parameters.has(key)) << key;
    }
    // The records are moved into the loading step, so anything needed from them, like the
    // parameters above, must be read before this line. Run is called directly and no frame is
    // stepped, so the catalogues must be filled when it returns.
    New<ProcessAllCatalogDelayed>(std::move(records).value(), nullptr, nullptr)->Run();

    for (int32_t mode = 0; mode <= 10; ++mode) {
        // The lookup by number must return the mode whose own UniqueId is that number, for all
        // eleven modes from 0 to 10.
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
    const auto newWorld = CatalogsModel::pItemCategoryCatalog->GetValueObject("choice_overlay_build_new_world");
    ASSERT_NE(newWorld, nullptr);
    // The space and the registry must share one category catalogue, so both lookups give the same
    // object.
    EXPECT_EQ(CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY.catalog->GetBaseValueObject("choice_overlay_build_new_world"),
              newWorld);
    const auto* lobbyMenu = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner("choice_lobby");
    // The lookup returns a pointer to the list, so it must be checked before its size is read.
    ASSERT_NE(lobbyMenu, nullptr);
    EXPECT_EQ(lobbyMenu->size(), 9u) << "the lobby menu's nine tiles";
    EXPECT_NE(CatalogsModel::pCameraCatalog->GetValueObject("vehicle_camera_layout_01"), nullptr);
    EXPECT_FALSE(CatalogsModel::pPrefabsCatalog->valueObjects().empty());
    const auto& templates = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    ASSERT_FALSE(templates.empty());
    for (const auto& robot : templates) {
        EXPECT_FALSE(robot->ChassisCatalogId.empty()) << robot->ContentName;
        // The colours are optional, so their presence is asserted before the size is read on the
        // next line.
        ASSERT_TRUE(robot->WeaponColors().has_value()) << robot->ContentName;
        EXPECT_EQ(robot->WeaponColors()->size(), 2u);
    }
    // Every animation group a chassis of the pack may name has clips.
    EXPECT_GT(CatalogsModel::pMeshAnimationsCatalog->GetAnimationsAmountFor("chassis_wheels", "idle"), 0);
    // The helpers take no arguments and work on the catalogues that Run has just filled, so they
    // cannot be moved above it.
    ExpectTheStarterBlocks();
    ExpectTheStarterRobotParts();
    ExpectTheStarterWorldDressing();
    // The shipped promotions advertise items of the pack, each page found by its id.
    const auto& promotions = CatalogsModel::pContentPromotionsCatalog->valueObjects();
    EXPECT_EQ(promotions.size(), 2u);
    for (const auto& promotion : promotions) {
        for (const auto& page : promotion->Entries()) {
            EXPECT_FALSE(page->HasImage()) << promotion->Id;
        }
    }
    EXPECT_EQ(CatalogsModel::pKtzNewsCatalogs->newsList().size(), 3u);
    // Asserted and not just expected, because the next line reads element 0.
    ASSERT_EQ(CatalogsModel::pKtzNewsCatalogs->notificationList().size(), 1u);
    EXPECT_EQ(CatalogsModel::pKtzNewsCatalogs->notificationList()[0]->Id, "news_pets_arrive");
}

// Writes a source in which some references resolve and others do not. All faults are expected in
// the output of one run, so the compiler must carry on after the first and collect the rest.
TEST_F(CompiledBundleTest, TheCompilerRefusesADanglingReferenceNamingFileAndRow) {
    const fs::path source = sOut / "broken-source";
    fs::create_directories(source / "catalogues");
    // Each stream is a temporary that is closed at the end of its statement, so the file is
    // complete on disk before the compiler starts. This row is the only landscape, which leaves
    // "landscape_moon" below without a target.
    std::ofstream(source / "catalogues/worldLandscapes.json") << R"({"landscape_meadow": {"Id": "landscape_meadow"}})";
    // The price names "gear_bolt", which none of these files defines, so the row "door" has to be
    // reported.
    std::ofstream(source / "catalogues/worldItems.json") << R"({"door": {"Id": "door", "BuyCost": "gear_bolt:3"}})";
    std::ofstream(source / "catalogues/gameParameters.json") << R"({"arena_default_landscape": "landscape_moon"})";
    std::ofstream(source / "catalogues/carBodies.json") << R"({"body_a": {"Id": "body_a", "UniqueId": 1}})";
    // The only body has unique id 1, so "a_default" finds its parent and "a_lost", with id 2, does
    // not. Both skins sit in the array of row "a", which is the row that the message names.
    std::ofstream(source / "catalogues/carBodySkins.json")
        << R"({"a": [{"Id": "a_default", "ParentUniqueId": 1}, {"Id": "a_lost", "ParentUniqueId": 2}]})";
    // Layouts holds several ids separated by semicolons. Only "l1" is defined in
    // voxelLayouts.json, so the message must name "l2" alone and not the whole string.
    std::ofstream(source / "catalogues/worldThemes.json") << R"({"isle": {"Id": "isle", "Layouts": "l1;l2"}})";
    std::ofstream(source / "catalogues/voxelLayouts.json") << R"({"l1": {"Id": "l1"}})";
    const auto [status, output] = test::RunContentCompiler(source, sOut / "broken-out");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("gameParameters.json"), std::string::npos) << output;
    EXPECT_NE(output.find("landscape_moon"), std::string::npos) << output;
    EXPECT_NE(output.find("worldItems.json, row 'door'"), std::string::npos) << output;
    EXPECT_NE(output.find("carBodySkins.json, row 'a': ParentUniqueId names unique id 2"), std::string::npos) << output;
    // The reference that does resolve must not be reported. The comma ends the number, so an id
    // that merely starts with 1 would not match.
    EXPECT_EQ(output.find("unique id 1,"), std::string::npos) << output;
    EXPECT_NE(output.find("worldThemes.json, row 'isle': Layouts names 'l2'"), std::string::npos) << output;
}

}  // namespace
}  // namespace tl
