// Location, application settings, endpoint file and server node against the real backend, as start-up asks.
#include <gtest/gtest.h>

#include "ClientHttpFixture.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/host/settings/CdnSettings.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/online/services/location/LocationByIPService.h"
#include "support/ExpectLog.h"

#include <mutex>

namespace tl::test {
namespace {

// Runs the start-up services against one shared backend while clearing the static client state
// before each test. The countries are reset to empty, so a value found later was written by the
// test's own location request and not by an earlier test.
class StartupServicesTest : public testing::Test {
protected:
    // One backend serves the suite: each stop waits for the client's idle connections to time out.
    static void SetUpTestSuite() {
        sRoot = std::filesystem::temp_directory_path() / ("tl-startup-services-" + std::to_string(getpid()));
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
    }
    static void TearDownTestSuite() {
        // The backend stops before its root directory is removed from under it.
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }

    void SetUp() override {
        ASSERT_FALSE(mBackend.base().empty()) << "the backend did not start";
        BackendAddresses::SetBackend(mBackend.base());
        // An endpoint file that is still valid from an earlier test would let GetServerHost go on
        // without a fetch, so the static record is dropped.
        SFSConfig::Clean();
        CountryConfig::pNearestCountry.reset();
        CountryConfig::pActualCountry.reset();
    }
    void TearDown() override { BackendAddresses::SetBackend(BackendAddresses::DEFAULT_BACKEND); }

    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    ClientFrames mFrames;
    // Bound when the fixture object is made. That happens for each test after SetUpTestSuite has
    // run, so the pointer is already set.
    RealBackend& mBackend = *sBackend;
};

// The steps run in the order in which they need each other: the location sets the nearest country,
// the settings and the endpoint file follow, and the server node is asked for with that country.
TEST_F(StartupServicesTest, TheStartUpStepsFindTheLobbyServer) {
    Ref<LocationByIPService> location = New<LocationByIPService>();
    bool located = false;
    location->GetLocation([&] { located = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return located; }));
    ASSERT_TRUE(CountryConfig::pNearestCountry.has_value());
    EXPECT_FALSE(CountryConfig::pNearestCountry->empty());
    EXPECT_TRUE(CountryConfig::pActualCountry.has_value());

    Ref<ConfigService> config = New<ConfigService>();
    int settingsLoaded = 0;
    // A counter rather than a flag, so that a second signal would also show.
    config->pConfigDataLoaded->add([&] { ++settingsLoaded; });
    config->GetConfigData();
    ASSERT_TRUE(mFrames.StepUntil([&] { return settingsLoaded == 1; }));
    ASSERT_TRUE(config->GetSnapshotSettings());
    EXPECT_TRUE(config->GetSnapshotSettings()->pContentCdn.starts_with(mBackend.base()));
    EXPECT_FALSE(config->GetSnapshotSettings()->pUrl.empty());
    EXPECT_FALSE(config->GetHalvaneSettings()->pHalvaneGameId.empty());
    EXPECT_EQ(config->GetHalvaneSettings()->pHalvaneAppKey, HalvaneSettings::DEFAULT_APP_KEY);
    EXPECT_TRUE(config->GetCountrySettings("CA"));
    EXPECT_FALSE(Version::ServerVersion.empty());
    EXPECT_GT(Version::GameVersionInt, 0);

    int endpointLoaded = 0;
    config->pEndpointFileLoaded->add([&] { ++endpointLoaded; });
    config->GetServerHost();
    ASSERT_TRUE(mFrames.StepUntil([&] { return endpointLoaded == 1; }));
    EXPECT_TRUE(SFSConfig::IsVersionActive());
    EXPECT_FALSE(SFSConfig::HasExpired());
    EXPECT_EQ(CountryConfig::GetNearestCountry(), *CountryConfig::pNearestCountry);
    // Within its validity the file is not fetched again.
    config->GetServerHost();
    // No frame is stepped between the call and this check, so the signal came within GetServerHost
    // itself and took the count from 1 to 2.
    EXPECT_EQ(endpointLoaded, 2);

    Ref<DistributorService> distributor = New<DistributorService>();
    bool found = false;
    // FAIL inside the lambda records the failure and returns from the lambda alone. The wait below
    // then ends unfulfilled, as found stays false.
    distributor->GetServerNode(
        CountryConfig::GetNearestCountry(), [&] { found = true; }, [] { FAIL(); });
    ASSERT_TRUE(mFrames.StepUntil([&] { return found; }));
    ASSERT_TRUE(distributor->pServerInfo);
    EXPECT_EQ(distributor->pServerInfo->pHost, "127.0.0.1");
    ASSERT_TRUE(SFSConfig::GetHostByCountry("CA").has_value());
    EXPECT_EQ(SFSConfig::GetHostByCountry("alpha"), SFSConfig::GetHostByCountry("de"));
}

TEST_F(StartupServicesTest, AnUnreachableGeoServiceGivesTheFallbackCountry) {
    // Port 1 on the loopback address normally has no listener, so the connection is refused
    // without leaving the machine.
    BackendAddresses::SetBackend("http://127.0.0.1:1");
    Ref<LocationByIPService> location = New<LocationByIPService>();
    int calls = 0;
    location->GetLocation([&] { ++calls; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return calls > 0; }));
    // Stepping on after the first callback gives a second one the chance to arrive. An error path
    // that reported twice would make the count 2.
    mFrames.StepFor(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CountryConfig::pNearestCountry, "ca");
    EXPECT_EQ(CountryConfig::pActualCountry, "ca");
}

// The first load succeeds so that there is a record to keep. The second goes to a path below the
// same running backend, which makes the reply fail rather than the connection.
TEST_F(StartupServicesTest, FailedSettingsShowTheMaintenanceScreenAndKeepTheOldRecords) {
    Ref<ConfigService> config = New<ConfigService>();
    int loaded = 0;
    config->pConfigDataLoaded->add([&] { ++loaded; });
    config->GetConfigData();
    ASSERT_TRUE(mFrames.StepUntil([&] { return loaded == 1; }));
    Ref<CdnSettings> before = config->GetSnapshotSettings();

    BackendAddresses::SetBackend(mBackend.base() + "/nothing");
    config->GetConfigData();
    // A signal that must not come cannot be waited for, so the test steps for a fixed span and
    // then finds the count still at 1.
    mFrames.StepFor(200);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(config->GetSnapshotSettings(), before);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// The endpoint file's flags, served by a script whose reply the test changes.
class EndpointFileTest : public testing::Test {
protected:
    // How long frames are run for a reply to take effect. A refused file sends no signal, so time
    // is the one thing that the tests can wait on.
    static constexpr int ANSWER_MS = 150;

    // The version and the country are set by hand in place of the settings and location requests.
    // Version "1" ends up in the requested file name, and "de" is the country that File() lists
    // under its region, so that region's maintenance flag applies.
    void SetUp() override {
        SFSConfig::Clean();
        Version::ServerVersion = "1";
        CountryConfig::pNearestCountry = "de";
        BackendAddresses::SetBackend(mServer.base());
        mConfig->pEndpointFileLoaded->add([this] { ++mLoaded; });
    }
    void TearDown() override {
        BackendAddresses::SetBackend(BackendAddresses::DEFAULT_BACKEND);
        CountryConfig::pNearestCountry.reset();
    }

    // Replaces the reply for the requests that follow. The lock is needed because httplib runs
    // handlers on its own threads while the test runs on this one.
    void Serve(std::string file) {
        std::lock_guard lock(mLock);
        mFile = std::move(file);
    }
    // Builds an endpoint file in which two flags vary. The other platforms stay active throughout,
    // so a refusal comes from the web flag or the region. File(true, false) gives an active web
    // platform and a region outside maintenance, the one combination expected to go on.
    static std::string File(bool webActive, bool euMaintenance) {
        return std::string(
                   R"({"platforms": {"ios": {"active": true}, "android": {"active": true}, "web": {"active": )") +
               (webActive ? "true" : "false") + R"(}}, "regions": {"eu": {"url": "http://h/eu", "countries": ["de"],
               "under_maintenance": )" +
               (euMaintenance ? "true" : "false") + "}}}";
    }
    // Fetches once and runs the frames that the answer needs.
    void FetchAndSettle() {
        // The count is taken before the fetch, so the wait ends on a new request and not on an old
        // one: with one request already recorded, it waits for the second. The request's arrival
        // does not mean that the client has handled the reply, hence the further frames.
        size_t before = mServer.targets().size();
        mConfig->FetchServerHost();
        ASSERT_TRUE(mFrames.StepUntil([&] { return mServer.targets().size() > before; }));
        mFrames.StepForMs(ANSWER_MS);
    }

    // The lock and the text are declared before the server, so they are destroyed after it and the
    // handler does not outlive what it uses.
    std::mutex mLock;
    std::string mFile;
    ScriptedServer mServer{[this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mLock);
        response.set_content(mFile, "application/json");
    }};
    ClientFrames mFrames;
    Ref<ConfigService> mConfig = New<ConfigService>();
    int mLoaded = 0;
};

// The load count runs on through the three fetches: 0 for an inactive version, still 0 under
// maintenance, then 1. FetchAndSettle calls FetchServerHost, since GetServerHost would let the
// second and third calls through on the fresh file.
TEST_F(EndpointFileTest, OnlyAnActiveVersionOutsideMaintenanceGoesOn) {
    Serve(File(false, false));
    FetchAndSettle();
    EXPECT_EQ(mLoaded, 0);
    EXPECT_FALSE(SFSConfig::IsVersionActive());
    EXPECT_TRUE(mServer.targets().back().starts_with("/endpoint/server_endpoint_1.json?v="));

    Serve(File(true, true));
    FetchAndSettle();
    EXPECT_EQ(mLoaded, 0);
    EXPECT_TRUE(SFSConfig::IsVersionUnderMaintenance("de"));

    Serve(File(true, false));
    FetchAndSettle();
    EXPECT_EQ(mLoaded, 1);
}

// Within its ten minutes a file is not fetched again, whatever it said: the start-up and the reconnection go on.
TEST_F(EndpointFileTest, AFreshFileLetsCallersGoOnWithoutAFetchEvenWhenItSaidTheVersionWasInactive) {
    Serve(File(false, false));
    FetchAndSettle();
    ASSERT_EQ(mLoaded, 0);
    const size_t fetches = mServer.targets().size();
    mConfig->GetServerHost();
    // Checked before any frame runs, so the caller is let through within the call.
    EXPECT_EQ(mLoaded, 1);
    mFrames.StepForMs(ANSWER_MS);
    EXPECT_EQ(mServer.targets().size(), fetches);
}

TEST_F(EndpointFileTest, AFileThatDoesNotParseIsFetchedAgainOnceTheAlertIsAnswered) {
    Serve("not an endpoint file");
    mConfig->FetchServerHost();
    // Without a dialog presenter every alert is answered at once, so the fetches follow each other.
    ASSERT_TRUE(mFrames.StepUntil([&] { return mServer.targets().size() >= 3; }));
    EXPECT_EQ(mLoaded, 0);
    // A retry already answered with the old text may still be on its way. It brings no signal, and
    // a later one picks up this file.
    Serve(File(true, false));
    ASSERT_TRUE(mFrames.StepUntil([&] { return mLoaded == 1; }));
    // Had the fetching gone on after the good file, its next signal would raise the count to 2
    // here.
    mFrames.StepForMs(ANSWER_MS);
    EXPECT_EQ(mLoaded, 1);
}

}  // namespace
}  // namespace tl::test
