// The catalogue service against the real backend serving the compiled starter pack, and against failures.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "client/http/StarterPackBackendTest.h"
#include "client/online/catalogs/CatalogService.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

// Marks due each catalogue named in the three lists. The catalogues are static members of
// CatalogsModel, so data loaded by one test would still be there in the next, and a fetch could
// then be answered without a download.
void MarkEveryCatalogueDue() {
    for (const auto& list : {std::span<const std::string_view>(CatalogsModel::INITIAL_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::LOGIN_ONLY_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::GAME_GATALOGS_LIST)}) {
        for (std::string_view name : list) {
            // The lists also carry "resources" and "resourcesRules", which have no catalogue
            // object; the lookup returns null for them, so they are skipped.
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

    // GoogleTest builds a new fixture object for each test, so every test gets its own service,
    // while the catalogues that the services fill are shared.
    Ref<CatalogService> mService = New<CatalogService>();
};

TEST_F(CatalogServiceTest, AFullFetchLoadsTheStarterPackFromTheBackend) {
    int answers = 0;
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    // The wait ends once the count is above zero, so this check shows that the callback had not
    // already run twice by then.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(CatalogsModel::pGameParameters->isLoaded());
    ASSERT_NE(CatalogsModel::pGameModeCatalog->GetValueObject(GameModeCatalogItemValueObject::GAME_MODE_PARKOUR),
              nullptr);
    EXPECT_GT(CatalogsModel::pGameParameters->pMaxWeaponsPerRobot, 0);
}

// The first fetch is there only to load everything. After it, requests must be answered inside the
// call itself, which the test shows by never stepping a frame again.
TEST_F(CatalogServiceTest, WithNothingDueARequestIsAnsweredAtOnceWithoutADownload) {
    int answers = 0;
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    // CatalogsModel::GetAllCatalogs returns the names that are due. It has to be empty before
    // going on, because a single due name would make the next request start a download.
    ASSERT_EQ(CatalogsModel::GetAllCatalogs(), std::vector<std::string>{});
    // Answered before any frame runs: no download was made. A request may come without a callback.
    mService->GetAllCatalogs();
    mService->GetAllCatalogs([&] { ++answers; });
    // One answer came from the first fetch and one from the last call; the call without a callback
    // adds nothing.
    EXPECT_EQ(answers, 2);
    bool empty = false;
    // Asking for no names is answered with no records. The flag starts as false, so the check also
    // fails if the callback does not run within the call.
    mService->RetrieveCatalogsByName({}, [&](const CatalogRecordMap& records) { empty = records.empty(); });
    EXPECT_TRUE(empty);
    EXPECT_FALSE(mService->busy());
}

// All three requests are made before any frame runs, so the second and third arrive while the
// first is still unanswered. The answers must come in the order of asking.
TEST_F(CatalogServiceTest, OverlappingRequestsAreEachAnsweredInTurn) {
    std::vector<std::string> answers;
    std::size_t recordsSeen = 0;
    mService->GetAllCatalogs([&] { answers.push_back("all"); });
    mService->RetrieveCatalogsByName({"gameParameters"}, [&](const CatalogRecordMap& records) {
        answers.push_back("named");
        recordsSeen = records.size();
    });
    // An idle service answers an empty list of names at once, as the test above shows. Here it
    // must wait its turn behind the two earlier requests, yet still receive no records.
    mService->RetrieveCatalogsByName(
        {}, [&](const CatalogRecordMap& records) { answers.push_back(records.empty() ? "empty" : "not empty"); });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"all", "named", "empty"}));
    // Only one name was asked for, but the answer carries the other records of the download too,
    // so a caller must pick out its own.
    EXPECT_GT(recordsSeen, 2u);
    EXPECT_FALSE(mService->busy());
}

TEST_F(CatalogServiceTest, ACallbackThatAsksAgainIsServedAfterTheRequestsAlreadyWaiting) {
    std::vector<std::string> answers;
    mService->RetrieveCatalogsByName({"gameModes"}, [&](const CatalogRecordMap&) {
        answers.push_back("first");
        // This request is made while "second" is already waiting, so it joins the end of the
        // queue. The inner callback writes to the test's local vector, which is why the test waits
        // for all three answers before it returns.
        mService->RetrieveCatalogsByName({"bullets"},
                                         [&](const CatalogRecordMap&) { answers.push_back("asked again"); });
    });
    mService->RetrieveCatalogsByName({"gameModes"}, [&](const CatalogRecordMap&) { answers.push_back("second"); });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "asked again"}));
}

// A timed event that starts asks for the catalogues that it patches as the server sent them: the records of the
// last download are those while the catalogues still hold them, and need no download of their own.
TEST_F(CatalogServiceTest, WhatTheEventsPatchIsAnsweredFromTheLastDownloadWhileTheCataloguesHoldIt) {
    bool loaded = false;
    mService->GetAllCatalogs([&] { loaded = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return loaded; }));
    const std::vector<std::string> patched = CatalogsModel::pEventsOverrides->PatchedCatalogNames();
    // Guards the at("carWeapons") further down, which needs that name to be among the records
    // asked for.
    ASSERT_NE(std::find(patched.begin(), patched.end(), "carWeapons"), patched.end()) << "the pack's events patch it";
    // With no backend to download from, any download would fail and log it.
    BackendAddresses::SetBackend("http://127.0.0.1:1");
    SFSConfig::Clean();

    // The optional tells a callback that has not run yet from one that ran with an empty map.
    std::optional<CatalogRecordMap> answer;
    mService->RetrieveCatalogsByName(patched, [&](const CatalogRecordMap& records) { answer = records; });
    EXPECT_FALSE(answer) << "answered between frames, as a download is";
    ASSERT_TRUE(mFrames.StepUntil([&] { return answer.has_value(); }));
    for (const std::string& name : patched) {
        const auto record = answer->find(name);
        ASSERT_NE(record, answer->end()) << name;
        Result<Value> data = record->second->Decode();
        ASSERT_TRUE(data) << name;
        // An empty map would decode without error too, so the size is checked as well.
        EXPECT_TRUE(data.value().isMap() && data.value().size() > 0) << name;
    }
    EXPECT_FALSE(answer->contains("bullets")) << "only what the events patch is kept";
    const Result<Value> weapons = answer->at("carWeapons")->Decode();
    // Read from the record and not from the catalogue, so a price patched into the record by an
    // event would fail here.
    EXPECT_EQ(weapons.value().get("weapon_flamer").get("BuyCost").asText(), "soft:1000");
    EXPECT_FALSE(mService->busy());
}

// What a download answers holds the whole bundle, the catalogues that the events do not patch among them.
TEST_F(CatalogServiceTest, WhatTheKeptRecordsNoLongerAnswerIsDownloaded) {
    const struct {
        const char* name;
        std::vector<std::string> asked;
        // A plain function pointer is enough, since the lambdas capture nothing and reach the
        // catalogues through static members.
        void (*change)();
    } cases[] = {
        {"a catalogue that no event patches",
         {"carWeapons", "gameModes"},
         [] {
         }},
        {"a patched catalogue that is due",
         {"carWeapons"},
         [] {
             CatalogsModel::pVehicleWeaponCatalog->MarkToRefresh();
         }},
        {"a patched catalogue that holds other data since",
         {"carWeapons"},
         [] {
             // The catalogue is given an empty map under another time string, so it no longer
             // holds what the last download gave it.
             CatalogsModel::pVehicleWeaponCatalog->ReloadFromObject(Value::MakeMap(), std::string("another time"));
         }},
    };
    for (const auto& tried : cases) {
        // Starts each round from a full download, so that the change made by the case before does
        // not carry over.
        MarkEveryCatalogueDue();
        bool loaded = false;
        mService->GetAllCatalogs([&] { loaded = true; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return loaded; })) << tried.name;
        tried.change();

        std::optional<CatalogRecordMap> answer;
        mService->RetrieveCatalogsByName(tried.asked, [&](const CatalogRecordMap& records) { answer = records; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return answer.has_value(); })) << tried.name;
        EXPECT_TRUE(answer->contains("bullets")) << tried.name << ": the bundle was not downloaded";
        for (const std::string& name : tried.asked) {
            EXPECT_TRUE(answer->contains(name)) << tried.name << ": " << name;
        }
        // In the second case the catalogue was marked due after loading, so this shows that a
        // request for records loads the due catalogue as well.
        EXPECT_TRUE(CatalogsModel::pVehicleWeaponCatalog->isLoaded()) << tried.name;
    }
}

TEST_F(CatalogServiceTest, AFailedDownloadIsReportedAnsweredAndLeavesCataloguesDue) {
    BackendAddresses::SetBackend("http://127.0.0.1:1");
    SFSConfig::Clean();
    // Created before the request so that errors logged during the download are counted.
    ExpectLoggedErrors errors;
    int answers = 0;
    // The callback takes no argument and so cannot tell failure from success; the difference shows
    // only in the log and in the catalogues' state.
    mService->GetAllCatalogs([&] { ++answers; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_GE(errors.count(), 1);
    EXPECT_FALSE(CatalogsModel::pGameParameters->isLoaded());
}

}  // namespace
}  // namespace tl::test
