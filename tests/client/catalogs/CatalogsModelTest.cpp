/*
 * Checks which catalogues are reported as due and which object a file name leads to. The
 * catalogues and the frame clock are static, so SetUp restores a known state: a fixed time and
 * every catalogue due. The tests then load all from empty maps, move the clock or mark one
 * catalogue, and compare the names that are due.
 */
#include <gtest/gtest.h>

#include "CatalogTestSupport.h"
#include "client/app/DeltaTime.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"

namespace tl {
namespace {

std::vector<std::string> AllListedNames() {
    std::vector<std::string> names;
    for (auto name : CatalogsModel::INITIAL_CATALOGS_LIST) {
        names.emplace_back(name);
    }
    for (auto name : CatalogsModel::LOGIN_ONLY_CATALOGS_LIST) {
        names.emplace_back(name);
    }
    for (auto name : CatalogsModel::GAME_GATALOGS_LIST) {
        names.emplace_back(name);
    }
    return names;
}

// Takes the list by value and filters that copy, leaving the caller's list whole. The names
// removed have no catalogue object, so callers can use the lookup's result without a null check.
std::vector<std::string> CatalogueNamesOnly(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) {
        return name == CatalogsModel::RESOURCES || name == CatalogsModel::RESOURCES_RULES;
    });
    return names;
}

class CatalogsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeltaTime::pLastTime = 1000;
        ResourceManager::GetInstance()->Reset();  // earlier tests may have handed the manifest over
        for (const std::string& name : CatalogueNamesOnly(AllListedNames())) {
            CatalogsModel::GetCatalogByFileName(name)->MarkToRefresh();
        }
    }
    // Puts the static clock back to zero so that later tests do not inherit this one's time.
    void TearDown() override { DeltaTime::pLastTime = 0; }

    static void LoadEverything() {
        for (const std::string& name : CatalogueNamesOnly(AllListedNames())) {
            CatalogsModel::GetCatalogByFileName(name)->LoadFromObject(Value::MakeMap(), "0");
        }
    }
};

TEST_F(CatalogsModelTest, EveryListedNameIsDueUntilLoadedInListOrder) {
    const std::vector<std::string> due = CatalogsModel::GetAllCatalogs();
    EXPECT_EQ(due.size(), 54u);
    // The order counts as well as the content: initial names first, then login-only, then game
    // catalogues.
    EXPECT_EQ(due, AllListedNames());
    EXPECT_EQ(due[0], "resources");
    EXPECT_EQ(due[1], "resourcesRules");
    EXPECT_EQ(due[2], "gameParameters");
    EXPECT_EQ(due.back(), "events");
}

TEST_F(CatalogsModelTest, LoadedCataloguesExpireAfterFourHoursOfFrameTime) {
    LoadEverything();
    EXPECT_TRUE(CatalogueNamesOnly(CatalogsModel::GetAllCatalogs()).empty());
    // Four hours are 4 * 3,600,000 = 14,400,000 ms. Loaded at 1000, the catalogues are still fresh
    // at 14,400,999 and due at 14,401,000, so the limit itself already counts as expired.
    DeltaTime::pLastTime += 14'400'000 - 1;
    EXPECT_TRUE(CatalogueNamesOnly(CatalogsModel::GetAllCatalogs()).empty());
    DeltaTime::pLastTime += 1;
    // The 54 listed names less the two resource records.
    EXPECT_EQ(CatalogueNamesOnly(CatalogsModel::GetAllCatalogs()).size(), 52u);
}

TEST_F(CatalogsModelTest, ARefreshMarkMakesExactlyThatCatalogueDue) {
    LoadEverything();
    // The clock does not move after loading, so nothing but the mark can make a catalogue due.
    CatalogsModel::GetCatalogByFileName("worldItems")->MarkToRefresh();
    EXPECT_EQ(CatalogueNamesOnly(CatalogsModel::GetAllCatalogs()), std::vector<std::string>{"worldItems"});
}

TEST_F(CatalogsModelTest, NamesFindTheirCataloguesAndResourceRecordsAreNone) {
    EXPECT_EQ(CatalogsModel::GetCatalogByFileName("resources"), nullptr);
    EXPECT_EQ(CatalogsModel::GetCatalogByFileName("resourcesRules"), nullptr);
    EXPECT_EQ(CatalogsModel::GetCatalogByFileName("Bullets"), nullptr);
    EXPECT_EQ(CatalogsModel::GetCatalogByFileName("bullets"),
              static_cast<ILoadeableCatalog*>(CatalogsModel::pBulletsCatalog.get()));
    for (const std::string& name : CatalogueNamesOnly(AllListedNames())) {
        ASSERT_NE(CatalogsModel::GetCatalogByFileName(name), nullptr) << name;
        EXPECT_EQ(CatalogsModel::GetCatalogByFileName(name)->catalogFileName(), name);
    }
}

}  // namespace
}  // namespace tl
