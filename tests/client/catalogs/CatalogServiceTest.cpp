// The catalogue service against the real backend serving the compiled starter pack, and against failures.
#include <gtest/gtest.h>

#include <span>

#include "CatalogTestSupport.h"
#include "client/http/StarterPackBackendTest.h"
#include "client/online/catalogs/CatalogService.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

void MarkEveryCatalogueDue() {
    for (const auto& list : {std::span<const std::string_view>(CatalogsModel::INITIAL_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::LOGIN_ONLY_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::GAME_GATALOGS_LIST)}) {
        for (std::string_view name : list) {
            if (ILoadeableCatalog* catalog = CatalogsModel::GetCatalogByFileName(name)) {
                catalog->MarkToRefresh();
            }
        }
    }
}

class CatalogServiceTest : public StarterPackBackendTest {
protected:
    void SetUp() override {
        StarterPackBackendTest::SetUp();
        MarkEveryCatalogueDue();
    }

    Ref<CatalogService> mService = New<CatalogService>();
};

TEST_F(CatalogServiceTest, AFullFetchLoadsTheStarterPackFromTheBackend) {
    int answers = 0;
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(CatalogsModel::pGameParameters->isLoaded());
    ASSERT_NE(CatalogsModel::pGameModeCatalog->GetValueObject(GameModeCatalogItemValueObject::GAME_MODE_PARKOUR),
              nullptr);
    EXPECT_GT(CatalogsModel::pGameParameters->pMaxWeaponsPerRobot, 0);
}

TEST_F(CatalogServiceTest, WithNothingDueARequestIsAnsweredAtOnceWithoutADownload) {
    int answers = 0;
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    ASSERT_EQ(CatalogsModel::GetAllCatalogs(), std::vector<std::string>{});
    // Answered before any frame runs: no download was made. A request may come without a callback.
    mService->GetAllCatalogs();
    mService->GetAllCatalogs([&] { ++answers; });
    EXPECT_EQ(answers, 2);
    bool empty = false;
    mService->RetrieveCatalogsByName({}, [&](const CatalogRecordMap& records) { empty = records.empty(); });
    EXPECT_TRUE(empty);
    EXPECT_FALSE(mService->busy());
}

TEST_F(CatalogServiceTest, OverlappingRequestsAreEachAnsweredInTurn) {
    std::vector<std::string> answers;
    std::size_t recordsSeen = 0;
    mService->GetAllCatalogs([&] { answers.push_back("all"); });
    mService->RetrieveCatalogsByName({"gameParameters"}, [&](const CatalogRecordMap& records) {
        answers.push_back("named");
        recordsSeen = records.size();
    });
    mService->RetrieveCatalogsByName(
        {}, [&](const CatalogRecordMap& records) { answers.push_back(records.empty() ? "empty" : "not empty"); });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"all", "named", "empty"}));
    EXPECT_GT(recordsSeen, 2u);
    EXPECT_FALSE(mService->busy());
}

TEST_F(CatalogServiceTest, ACallbackThatAsksAgainIsServedAfterTheRequestsAlreadyWaiting) {
    std::vector<std::string> answers;
    mService->RetrieveCatalogsByName({"gameModes"}, [&](const CatalogRecordMap&) {
        answers.push_back("first");
        mService->RetrieveCatalogsByName({"bullets"},
                                         [&](const CatalogRecordMap&) { answers.push_back("asked again"); });
    });
    mService->RetrieveCatalogsByName({"gameModes"}, [&](const CatalogRecordMap&) { answers.push_back("second"); });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "asked again"}));
}

TEST_F(CatalogServiceTest, AFailedDownloadIsReportedAnsweredAndLeavesCataloguesDue) {
    BackendAddresses::SetBackend("http://127.0.0.1:1");
    SFSConfig::Clean();
    ExpectLoggedErrors errors;
    int answers = 0;
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_GE(errors.count(), 1);
    EXPECT_FALSE(CatalogsModel::pGameParameters->isLoaded());
}

}  // namespace
}  // namespace tl::test
