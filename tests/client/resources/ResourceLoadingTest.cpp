// Resources loaded from the compiled starter content, served by the real backend or by a failing server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

#include "ClientHttpFixture.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/app/state/StorageHandler.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/nativedialog/INativeDialog.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/managers/resources/loader/amb/CustomAMBURLLoader.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/resources/types/ResourceDocuments.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/PlatformIo.h"
#include "platform/storage/PrivateFiles.h"
#include "support/ExpectLog.h"
#include "support/StarterPack.h"

namespace tl::test {
namespace {

// Binary mode keeps the bytes as they are, and the stream buffer iterators do not skip white
// space. A file that cannot be opened gives an empty string, not an error.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns void because the fatal assertion needs it. A failure ends this function but not its
// caller. Tests that delete a compiled file call it again to bring the file back.
void CompileStarterContent(const std::filesystem::path& out) {
    const CompilerRun compiled = CompileStarterPack(out);
    ASSERT_TRUE(compiled.succeeded()) << "run from the source tree: " << compiled.output;
}

/// A holder that counts what it hears.
class RecordingHolder final : public IResourceListener {
public:
    // Counters and not flags, so that a notice given twice does not pass for one.
    void onResourceLoaded(const Ref<Resource>&) override { ++pLoaded; }
    void onResourceError(const Ref<Resource>&) override { ++pErrors; }
    int pLoaded = 0;
    int pErrors = 0;
};

/// A dialog presenter that keeps the alerts it was asked to show.
class RecordingAlerts final : public INativeDialog {
public:
    void ShowAlert(const std::string& title, const std::string& message, const std::string&,
                   const std::vector<std::string>&, const Callback<void()>& cancel, const Callback<void()>&) override {
        // Title and message are joined so that a test can compare an alert with a single string.
        pAlerts.push_back(title + " / " + message);
        // Just the cancel callback is kept, and a later alert replaces it, so CloseTheAlert() acts
        // for the last alert shown.
        mClose = cancel;
    }
    /// The player closes the last alert shown.
    void CloseTheAlert() {
        // The member is emptied before the call. If closing brings up a new alert, that alert's
        // callback is stored and not wiped afterwards, and closing a second time does nothing.
        if (Callback<void()> close = std::exchange(mClose, nullptr)) {
            close();
        }
    }
    void ShowHardwareAccelerationPrompt(const std::string&, const std::string&, const std::string&,
                                        const std::vector<std::string>&, const Callback<void()>&,
                                        const Callback<void()>&) override {}
    void ShowSpinner(const std::string&) override {}
    void HideSpinner(bool) override {}
    bool IsShowingSpinner() const override { return false; }
    std::string GetSpinnerText() const override { return {}; }
    bool ShowProgressBar() override { return false; }
    void UpdateProgressBar(double) override {}
    void HideProgressBar() override {}
    bool IsAvailable() const override { return true; }
    void DismissAllDialogs() override {}
    void ShowPicker(const std::string&, const std::string&, const std::vector<std::string>&,
                    const Callback<void(int32_t)>&, int32_t) override {}
    std::vector<std::string> pAlerts;

private:
    Callback<void()> mClose;
};

/// The installed edition with the storage permission, against the real backend serving the compiled content.
class ResourceLoadingTest : public testing::Test {
protected:
    // Starting the backend and compiling the content happen once for the suite, so its tests share
    // one content folder and have to restore what they remove from it. The process id in the name
    // keeps test processes running side by side apart.
    static void SetUpTestSuite() {
        sRoot = std::filesystem::temp_directory_path() / ("tl-resources-" + std::to_string(getpid()));
        // An earlier process with the same id may have left its folder behind.
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
        CompileStarterContent(sBackend->contentDir());
    }
    static void TearDownTestSuite() {
        // The backend goes before the folder it serves from.
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }

    void SetUp() override {
        ASSERT_FALSE(mBackend.base().empty());
        // The private files live in the test's own temporary folder, so a local copy stored by one
        // test never makes another test's cold start a warm one.
        PrivateFiles::SetApplicationRoot(mFolder.path() / "private");
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->permissions = New<StoragePermissions>();
        // With the permission granted, downloads are stored and read again as local copies.
        // FailingContentTest withdraws it to load straight from the server.
        ApplicationStateHandler::storage->permissions->granted = true;
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
        // The list of files is installed before StartAfresh() makes the handles: without
        // versioning data a handle's address is no more than its bare path.
        UseContentServer(mBackend.base());
        GenericFileLoader::GlobalInit();
        GenericFileLoader::InitializeLoaderSet();
        CustomAMBURLLoader::Clear();
        StartAfresh();
    }
    void TearDown() override {
        // The holders let go before the registry that keeps their resources is reset.
        for (const Ref<MultipleResourcesLoader>& loader : mLoaders) {
            loader->DisposeLoadedResources();
        }
        ResourceManager::GetInstance()->Reset();
        LocalizationManager::GetInstance()->Reset();
        StorageActionHandler::Clean();
        ContentStorage::Reset();
        ServiceManager::pConfigService = nullptr;
        ApplicationStateHandler::storage = nullptr;
        // The client's clock is global and the frames of a test move it on, so it returns to where
        // it stood when the fixture was built.
        DeltaTime::pLastTime = mStartTime;
    }

    void UseContentServer(const std::string& base) {
        // Drops the list of the previous server, so that a test can switch servers in the middle,
        // as FailingContentTest does.
        ContentStorage::Reset();
        ServiceManager::pConfigService = New<ConfigService>();
        // The server's address is set between two raw strings; the content is expected under
        // "/cdn" of that address.
        ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(R"({"configs": {"content_server_host": ")" + base +
                                                                    R"(/cdn"}, "configscountry": {}})"));
        ContentStorage::Initialize();
        bool installed = false;
        ContentStorage::RequestContentDataFromServer([&] { installed = true; });
        // The list arrives over several frames. Waiting here also keeps the local flag alive for
        // the callback that writes it.
        ASSERT_TRUE(mFrames.StepUntil([&] { return installed; }));
    }

    // A new run of the client: fresh handles from the compiled manifest.
    void StartAfresh() {
        // Stands for leaving the client: what the old loaders hold is released before the registry
        // forgets it. The files in the private folder stay, which is what turns the next load into
        // a warm start.
        for (const Ref<MultipleResourcesLoader>& loader : mLoaders) {
            loader->DisposeLoadedResources();
        }
        mLoaders.clear();
        ResourceManager::GetInstance()->Reset();
        Result<Value> manifest = ParseJson(ReadWholeFile(mBackend.contentDir() / "manifest/resources.json"));
        ASSERT_TRUE(manifest) << manifest.error();
        ResourceManager::GetInstance()->Init(manifest.value(), "compiled");
        // Kept for IdsOfTypes(), which reads the manifest's entries and not the registry.
        mManifest = manifest.value();
    }

    // The manifest's ids of these types (none of which the manifest's reading renames).
    std::vector<std::string> IdsOfTypes(std::initializer_list<std::string_view> types) {
        std::vector<std::string> ids;
        for (const Value& entry : mManifest.asList()) {
            if (std::find(types.begin(), types.end(), entry["Type"].asText()) != types.end()) {
                ids.push_back(entry["Id"].asText());
            }
        }
        // Sorted, so that tests taking the first id work on the same resource in each run.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Loads the ids together; the most downloads seen running at once.
    size_t LoadTogether(const std::vector<std::string>& ids) {
        Ref<MultipleResourcesLoader> loader = New<MultipleResourcesLoader>();
        loader->AddIds(ids);
        bool done = false;
        size_t mostAtOnce = 0;
        loader->Load([&] { done = true; });
        EXPECT_TRUE(mFrames.StepUntil([&] {
            // Sampled each time the condition is checked, so the result is the highest number of
            // taken places seen between frames.
            mostAtOnce = std::max(mostAtOnce, Resource::CURRENT_DOWNLOAD_SPOTS.size());
            return done;
        }));
        // Holds when each id names a resource and none is given twice; an id without a resource
        // would not be counted.
        EXPECT_EQ(loader->current(), static_cast<int32_t>(ids.size()));
        // Keeping the loader keeps its resources loaded after this function returns, until
        // StartAfresh() or TearDown() releases them.
        mLoaders.push_back(loader);
        return mostAtOnce;
    }

    TemporaryFolder mFolder;
    ClientFrames mFrames;
    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    // Bound when the fixture is constructed, which googletest does after SetUpTestSuite() has made
    // the backend.
    RealBackend& mBackend = *sBackend;
    std::vector<Ref<MultipleResourcesLoader>> mLoaders;
    Value mManifest;
    // Read while the fixture is constructed, before SetUp() steps its first frame.
    double mStartTime = DeltaTime::pLastTime;
};

TEST_F(ResourceLoadingTest, AColdStartDownloadsTwoAtATimeAndAWarmStartFetchesNothing) {
    const std::vector<std::string> ids = IdsOfTypes({"locale", "xml"});
    // There must be more files than download places, or the limit checked next would never be
    // reached.
    ASSERT_GE(ids.size(), 5u) << "the starter content has locale files and atlas descriptions";

    EXPECT_EQ(LoadTogether(ids), static_cast<size_t>(Resource::MAX_DOWNLOAD_SPOTS));
    std::map<std::string, Bytes> cold;
    for (const std::string& id : ids) {
        Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(id);
        ASSERT_TRUE(resource->isLoaded()) << id;
        EXPECT_TRUE(ContentStorage::IsContentUpdated(*resource->pReferencePath)) << id << " has its local copy";
        if (resource->pType == "locale") {
            // The content is copied out, because StartAfresh() releases the resource it belongs
            // to. The warm start is compared with these bytes below.
            cold[id] = resource->content().asBytes();
            EXPECT_FALSE(cold[id].empty()) << id;
        } else {
            EXPECT_TRUE(resource->content().asObjectOf<ResourceXmlTree>()) << id;
        }
    }

    StartAfresh();
    for (const std::string& id : ids) {
        // Checked before anything loads: a fresh handle finds its copy current from the list and
        // the private folder alone.
        EXPECT_FALSE(ResourceManager::GetInstance()->GetResource(id)->willUpdateFromExternalSource()) << id;
    }
    // Reading a local copy takes no download place, so a count of zero means that nothing was
    // fetched.
    EXPECT_EQ(LoadTogether(ids), 0u) << "every file comes from its local copy";
    for (const auto& [id, bytes] : cold) {
        EXPECT_EQ(ResourceManager::GetInstance()->GetResource(id)->content().asBytes(), bytes) << id;
    }
}

// A local copy is read as the platform's input and output arrive, between frames: what the frame that started it
// asked for is there before the next frame begins, as the main loop takes them in after each frame.
TEST_F(ResourceLoadingTest, ALocalCopyIsReadBetweenFramesRightAfterTheFrameThatStartedIt) {
    const std::vector<std::string> ids = IdsOfTypes({"xml"});
    ASSERT_FALSE(ids.empty());
    // The first load leaves the local copy behind; the fresh start then makes a handle that has
    // yet to read it.
    LoadTogether(ids);
    StartAfresh();
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(ids.front());
    ASSERT_FALSE(resource->willUpdateFromExternalSource()) << "its local copy is current";
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    mFrames.Step();
    EXPECT_TRUE(resource->isLoading()) << "the frame after the request starts the read";
    EXPECT_EQ(holder->pLoaded, 0) << "the read is not done inside the frame";
    // Takes in finished input and output without stepping a frame, which separates the arrival of
    // the read from the next frame's work.
    PollPlatformIo();
    EXPECT_EQ(holder->pLoaded, 1) << "done before the next frame";
    resource->Unload(holder);
}

TEST_F(ResourceLoadingTest, TheLocaleStepInstallsBothFilesAndLocalizeResolvesKeys) {
    Ref<LocaleEntry> english = New<LocaleEntry>("en_US");
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    queue->Register(New<ProcessLocaleLoadingSplitted>(english));
    bool finished = false;
    queue->Start([&] { finished = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return finished; }));
    EXPECT_EQ(LocalizationManager::GetInstance()->pCurrentLocale, english);
    // A key from each of the two files, then one that neither has, which comes back as itself.
    EXPECT_EQ(localize("KT_CANCEL"), "Cancel");
    EXPECT_EQ(localize("KT_HALVANE_SIGNING_IN"), "Signing in...") << "the second file is installed too";
    EXPECT_EQ(localize("KT_NO_SUCH_KEY"), "KT_NO_SUCH_KEY");
    EXPECT_EQ(ResourceManager::GetInstance()->GetResource("locale.en_US")->pointerCount(), 0)
        << "the step lets the files go once installed";
}

TEST_F(ResourceLoadingTest, AFileThatTheServerLacksReachesTheErrorPath) {
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.de_DE");
    ASSERT_TRUE(resource);
    // The file goes, but the installed list still names it, so the resource does try to download
    // it and meets the server's refusal.
    std::filesystem::remove(mBackend.contentDir() / *resource->pReferencePath);
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pErrors > 0; }));
    EXPECT_EQ(holder->pLoaded, 0);
    EXPECT_FALSE(resource->isLoading());
    // The failed download must give its place back; with so few places, lost ones would soon stop
    // all downloads.
    EXPECT_TRUE(Resource::CURRENT_DOWNLOAD_SPOTS.empty());
    EXPECT_FALSE(Resource::LOG_ERROR) << "the first failure of the run is reported";
    // The content folder is shared by the suite, so the deleted file has to return for the tests
    // that follow.
    CompileStarterContent(mBackend.contentDir());
}

TEST_F(ResourceLoadingTest, AFailedBundleStepStaysUnfinishedAndAnUnlistedPathFailsWithoutADownload) {
    // A path the server's list does not name, so the resource fails without asking the server.
    Ref<Resource> unlisted = ResourceManager::GetInstance()->AddDynamicResource("unlisted", "assets/none.json", "json");
    Ref<RecordingAlerts> alerts = New<RecordingAlerts>();
    NativeDialogController::SetPresenter(alerts);
    Ref<ProcessResourcesBundleLoading> step = New<ProcessResourcesBundleLoading>("KT_TEST");
    step->RegisterResourceId("unlisted");
    // The same id again, which the step must count once: two ids remain out of three
    // registrations.
    step->RegisterResourceId("unlisted");
    step->RegisterResourceId("locale.en_US");
    EXPECT_EQ(step->resourceIds().size(), 2u);
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    queue->Register(step);
    bool finished = false;
    queue->Start([&] { finished = true; });
    // Waits for the other file of the bundle, to show that one failure does not keep the rest from
    // loading.
    ASSERT_TRUE(
        mFrames.StepUntil([&] { return ResourceManager::GetInstance()->GetResource("locale.en_US")->isLoaded(); }));
    // Some frames more, in which a step that wrongly went on would finish its queue.
    mFrames.StepFor(3);
    EXPECT_FALSE(finished) << "a failed resource holds its queue";
    EXPECT_FALSE(unlisted->isLoaded());
    EXPECT_EQ(alerts->pAlerts, std::vector<std::string>{"Ooops / error with: none"}) << "no lobby connection yet";
    // The controller is static and the presenter belongs to this test, so it is taken out again
    // before the test ends.
    NativeDialogController::SetPresenter(nullptr);
    step->ResourcesDispose();
    // The second call must change nothing: the step's hold on its resources is given up once.
    step->ResourcesDispose();
    EXPECT_FALSE(ResourceManager::GetInstance()->GetResource("locale.en_US")->isLoaded()) << "released when unheld";
    queue->Dispose();
}

// The login scene's preparation has no time-out: a file of its bundle that failed while the server was away (a
// restart as the player logs out) is asked again once the player closes the alert, or the loading screen would stay.
TEST_F(ResourceLoadingTest, ABundleFileThatFailedWhileTheServerWasAwayIsAskedAgainWhenItsAlertIsClosed) {
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.de_DE.halvane");
    const std::filesystem::path file = mBackend.contentDir() / *resource->pReferencePath;
    // The file is moved and not deleted, so it can come back within the test without compiling the
    // content again.
    const std::filesystem::path aside = file.string() + ".aside";
    std::filesystem::rename(file, aside);
    Ref<RecordingAlerts> alerts = New<RecordingAlerts>();
    NativeDialogController::SetPresenter(alerts);
    Ref<ProcessResourcesBundleLoading> step = New<ProcessResourcesBundleLoading>("KT_TEST");
    step->RegisterResourceId(resource->pId);
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    queue->Register(step);
    bool finished = false;
    queue->Start([&] { finished = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return !alerts->pAlerts.empty(); }));
    // Back before the alert is closed, so the next request will succeed. The frames that follow
    // show that its return alone sets nothing going.
    std::filesystem::rename(aside, file);
    mFrames.StepFor(3);
    EXPECT_FALSE(finished) << "nothing is asked again before the player answers";

    alerts->CloseTheAlert();
    EXPECT_TRUE(mFrames.StepUntil([&] { return finished; })) << "the file is there again: the step goes on";
    EXPECT_TRUE(resource->isLoaded());
    // Still the first alert: the second request succeeded and had nothing to announce.
    EXPECT_EQ(alerts->pAlerts.size(), 1u);
    NativeDialogController::SetPresenter(nullptr);
    step->ResourcesDispose();
    queue->Dispose();
}

// The same alert closed with another: a later alert shown over it (the network's loss, another file's failure) and
// closed by the player, or the game's own dismissal when the network is back. Either close asks the file again.
TEST_F(ResourceLoadingTest, ABundleFileIsAskedAgainWhenItsAlertIsClosedWithALaterAlertOrByTheGame) {
    struct Case {
        // Names the case in the messages of failed checks.
        const char* closedBy;
        const char* file;  // one each: a file once loaded is read from its local copy
        std::function<void(RecordingAlerts&)> close;
    };
    const std::vector<Case> cases = {
        {"the player closing a later alert", "locale.de_DE.halvane",
         [](RecordingAlerts& alerts) {
             // The presenter remembers the last alert's callback alone, so after this call it can
             // no longer close the first one itself. The bundle's alert has to be closed along
             // with the later one by the controller.
             NativeDialogController::ShowAlert("No internet", "later", "Close", {}, [](int32_t) {});
             alerts.CloseTheAlert();
         }},
        {"the game's dismissal", "locale.de_DE",
         [](RecordingAlerts&) {
             // The recording presenter does nothing when told to dismiss, so here too the
             // controller has to tell those who wait for their alert.
             NativeDialogController::DismissAllDialogs();
         }},
    };
    for (const Case& closing : cases) {
        SCOPED_TRACE(closing.closedBy);
        Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(closing.file);
        ASSERT_TRUE(resource && resource->pReferencePath);
        const std::filesystem::path file = mBackend.contentDir() / *resource->pReferencePath;
        const std::filesystem::path aside = file.string() + ".aside";
        std::filesystem::rename(file, aside);
        // A new presenter for each case, so the wait for a first alert is not met by one left from
        // the case before.
        Ref<RecordingAlerts> alerts = New<RecordingAlerts>();
        NativeDialogController::SetPresenter(alerts);
        Ref<ProcessResourcesBundleLoading> step = New<ProcessResourcesBundleLoading>("KT_TEST");
        step->RegisterResourceId(resource->pId);
        Ref<ProcessQueue> queue = New<ProcessQueue>();
        queue->Register(step);
        bool finished = false;
        queue->Start([&] { finished = true; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return !alerts->pAlerts.empty(); }));
        // The file returns before the alert is closed, as the close is the one moment at which it
        // is asked for again.
        std::filesystem::rename(aside, file);

        closing.close(*alerts);
        EXPECT_TRUE(mFrames.StepUntil([&] { return finished; })) << "the step waits for good";
        EXPECT_TRUE(resource->isLoaded());
        NativeDialogController::SetPresenter(nullptr);
        step->ResourcesDispose();
        queue->Dispose();
    }
}

// A model whose download fails is asked for again while the server's list of files names it (the server was away),
// and given up at once when the list leaves it out: the server has no such file, and never will in this run.
TEST_F(ResourceLoadingTest, AModelIsAskedForAgainOnlyWhenTheServerListsItsFile) {
    // Known to the registry but absent from the server's list, which is the difference between the
    // two cases below.
    ResourceManager::GetInstance()->AddDynamicResource("mesh.no_such_model", "assets/models/mesh/no_such_model.3d",
                                                       "korvane-mesh");
    const Ref<Resource> listed = ResourceManager::GetInstance()->GetResource("world.item.portal");
    ASSERT_TRUE(listed);
    // A precondition: the compiled list must name this file, or the first case would prove
    // nothing.
    ASSERT_TRUE(ContentStorage::HasETag(*listed->pReferencePath));
    const Ref<ModelRetry> retry = New<ModelRetry>(nullptr);
    // Recording starts before the first case, so the check at the end covers both: one line for
    // the unlisted file.
    const test::RecordLoggedLines log;
    struct Case {
        const char* model;
        bool askedAgain;
    };
    for (const Case& asked : {Case{"world.item.portal", true}, Case{"mesh.no_such_model", false}}) {
        SCOPED_TRACE(asked.model);
        // Start() answers whether a new try was taken on. For the unlisted file it says no at
        // once, and nothing is left active.
        EXPECT_EQ(retry->Start(asked.model, false), asked.askedAgain);
        EXPECT_EQ(retry->isActive(), asked.askedAgain);
        // Ends the retry of the listed model, so that isActive() in the next case speaks for that
        // case.
        retry->Stop();
    }
    EXPECT_EQ(log.containing("the server lists no file assets/models/mesh/no_such_model.3d").size(), 1u);
    retry->Dispose();
}

TEST_F(ResourceLoadingTest, HoldersAreToldOnceAndAtOnceWhenTheResourceIsLoaded) {
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.en_US");
    Ref<RecordingHolder> first = New<RecordingHolder>();
    Ref<RecordingHolder> second = New<RecordingHolder>();
    resource->LoadAndPointee(first);
    resource->LoadAndPointee(second);
    // The same holder asking twice stays one holder, so the count is 2 after three calls and a
    // single Unload() lets it go.
    resource->LoadAndPointee(second);
    EXPECT_EQ(resource->pointerCount(), 2);
    ASSERT_TRUE(mFrames.StepUntil([&] { return resource->isLoaded(); }));
    EXPECT_EQ(first->pLoaded, 1);
    EXPECT_EQ(second->pLoaded, 1) << "one load, one notice each";

    Ref<RecordingHolder> late = New<RecordingHolder>();
    // No frame is stepped between this call and the check, so the notice can only have come from
    // inside it.
    resource->LoadAndPointee(late);
    EXPECT_EQ(late->pLoaded, 1) << "told before the call returns";
    EXPECT_EQ(first->pLoaded, 1) << "the others are not told again";

    // A holder that never asked for the resource; letting it go must not take away another's hold.
    resource->Unload(New<RecordingHolder>());
    resource->Unload(first);
    resource->Unload(second);
    EXPECT_TRUE(resource->isLoaded()) << "still held";
    // The last of three holders, after the first and the second have left. The content is freed
    // inside this call.
    resource->Unload(late);
    EXPECT_FALSE(resource->isLoaded()) << "the last holder's departure frees the content";
    EXPECT_TRUE(resource->content().isNull());
}

/// A holder whose handling of the news fails, as one that reaches into a scene already left.
class FailingHolder final : public IResourceListener {
public:
    // Throws from inside the resource's round of notices, where other holders may have been told
    // already or be waiting for their turn.
    void onResourceLoaded(const Ref<Resource>&) override { throw NullRefError("use of a null reference"); }
    void onResourceError(const Ref<Resource>&) override { ++pErrors; }
    int pErrors = 0;
};

// A holder's exception is its own fault, not the file's: it goes on to the main loop's handler, where a test sees
// it, and the resource is loaded for its other holders instead of failing with a warning about its content.
TEST_F(ResourceLoadingTest, AHoldersExceptionReachesTheLoopAndTheResourceStaysLoaded) {
    const std::vector<std::string> ids = IdsOfTypes({"xml"});
    ASSERT_FALSE(ids.empty());
    LoadTogether(ids);
    StartAfresh();
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(ids.front());
    ASSERT_FALSE(resource->willUpdateFromExternalSource()) << "read from its local copy, between frames";
    Ref<RecordingHolder> other = New<RecordingHolder>();
    Ref<FailingHolder> failing = New<FailingHolder>();
    resource->LoadAndPointee(other);
    resource->LoadAndPointee(failing);
    RecordLoggedLines lines;
    bool thrown = false;
    // The loop is written out because the exception leaves Step() and has to be caught around it.
    // The deadline ends the test if neither an exception nor an error ever comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // An error notice ends the loop as well, so the wrong outcome shows at once instead of after
    // ten seconds.
    while (!thrown && failing->pErrors == 0 && std::chrono::steady_clock::now() < deadline) {
        try {
            mFrames.Step();
        } catch (const NullRefError&) {
            thrown = true;
        }
        // Gives the file's reading some time between frames, without turning the loop into a busy
        // wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(thrown) << "the holder's exception reaches the caller";
    EXPECT_TRUE(resource->isLoaded());
    EXPECT_EQ(other->pLoaded, 1) << "the other holder hears it too";
    EXPECT_EQ(failing->pErrors + other->pErrors, 0) << "no error for a file that loaded";
    EXPECT_TRUE(lines.containing("use of a null reference").empty()) << "not logged as the content's fault";
    resource->Unload(failing);
    resource->Unload(other);
}

TEST_F(ResourceLoadingTest, ALoadOfNothingToLoadCompletesInsideLoad) {
    Ref<MultipleResourcesLoader> loader = New<MultipleResourcesLoader>();
    // Neither id has a resource, so nothing is added and the total stays 0. With nothing to wait
    // for, Load() reports completion itself and the callback for single steps is not called.
    loader->AddId("no.such.id").AddId("titan_bitmap_font_texture_region_that_is_not_there");
    int completions = 0;
    int steps = 0;
    loader->Load([&] { ++completions; }, nullptr, [&] { ++steps; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(loader->total(), 0);
}

TEST_F(ResourceLoadingTest, AJobLoadsItsResourceAndLetsItGoWhenDisposed) {
    std::vector<bool> reports;
    const ProcessPointerCallback callback = [&](const Ref<IProcess>&, bool success) {
        reports.push_back(success);
    };
    Ref<Object> owner = New<RecordingHolder>();
    // The job is not kept: its failure is reported while it is being built, before the statement
    // ends.
    New<ProcessResourceLoading>("no_such_resource", owner, callback, false);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "an id without a resource fails at once";

    reports.clear();
    Ref<ProcessResourceLoading> job = New<ProcessResourceLoading>("locale.en_US", owner, callback, false);
    EXPECT_EQ(job->queueType(), ProcessResourceLoading::QUEUE_2D);
    ASSERT_TRUE(mFrames.StepUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(job->pResource->pointerCount(), 1) << "the job holds its resource after success";
    // Kept apart from the job, so that the resource can be looked at after the job has let it go.
    Ref<Resource> resource = job->pResource;
    // The job was the last holder, so disposing it frees the content.
    job->dispose();
    EXPECT_FALSE(resource->isLoaded());

    reports.clear();
    Ref<ProcessResourceLoading> loaded = New<ProcessResourceLoading>("locale.en_US", owner, callback, true);
    ASSERT_TRUE(mFrames.StepUntil([&] { return !reports.empty(); }));
    // No frame is stepped before the check. The first job still holds the resource loaded, so this
    // one finds its work done and reports from its constructor.
    New<ProcessResourceLoading>("locale.en_US", owner, callback, true);
    EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "a loaded resource completes its job at once";
    loaded->dispose();
}

// The addresses are made when asked for, from the roots that thousands of handles share.
TEST_F(ResourceLoadingTest, AHandlesAddressesAreItsPathBehindTheContentsRoots) {
    // Turns the two optional addresses into plain text, with "none" for a missing one, so both can
    // be compared in one step.
    const auto addressesOf = [](const Ref<Resource>& resource) {
        return std::make_pair(resource->pExternalPath().value_or("none"),
                              resource->pLocalStoragePath().value_or("none"));
    };
    Ref<Resource> locale = ResourceManager::GetInstance()->GetResource("locale.en_US");
    ASSERT_TRUE(locale && locale->pReferencePath);
    const std::string path = *locale->pReferencePath;
    const std::string etag = ContentStorage::GetETag(path);
    ASSERT_EQ(etag.size(), 16u);
    const std::string localRoot = ContentStorage::GetLocalContentURL();
    const std::string serverRoot = ContentStorage::GetActiveServerContentURL();
    // A search from the end limited to position 0 finds a match at the very beginning or nothing,
    // which makes it a test for a prefix.
    ASSERT_EQ(serverRoot.rfind(mBackend.base() + "/cdn/", 0), 0u) << serverRoot;
    // For a path p the server's address is its root, then p, then "?v=" and the file's tag, while
    // the local one is the local root and p without the tag. A copy keeps its place when its
    // version changes.
    EXPECT_EQ(addressesOf(locale), std::make_pair(serverRoot + path + "?v=" + etag, localRoot + path));

    // Without the list there is no root and no tag to add. The handle is made anew, so nothing of
    // the earlier addresses can linger in it.
    ContentStorage::Reset();
    StartAfresh();
    Ref<Resource> unlisted = ResourceManager::GetInstance()->GetResource("locale.en_US");
    EXPECT_EQ(addressesOf(unlisted), std::make_pair(path, path)) << "the path itself before any versioning data";
}

TEST_F(ResourceLoadingTest, AFreshCopyIsNoLongerKnownMissing) {
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.en_US");
    const std::string localPath = *resource->pLocalStoragePath();
    int failures = 0;
    // Looks for a copy that the test's empty private folder cannot have. The error callback runs
    // inside Start(), and the path is marked as missing from then on.
    New<CustomAMBURLLoader>(
        "probe", localPath, nullptr, [&] { ++failures; }, true)
        ->Start();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(CustomAMBURLLoader::IsKnownMissing(localPath));

    // The mark does not stand in the way of the download, which stores a copy at that very path.
    EXPECT_EQ(LoadTogether({"locale.en_US"}), 1u);
    EXPECT_FALSE(CustomAMBURLLoader::IsKnownMissing(localPath)) << "storing the download clears the mark";
    StartAfresh();
    EXPECT_EQ(LoadTogether({"locale.en_US"}), 0u) << "the next start reads the copy instead of downloading again";
}

TEST_F(ResourceLoadingTest, ALocalCopyThatWentMissingFailsNamingTheFileAndWhereItWasLookedFor) {
    EXPECT_EQ(LoadTogether({"locale.en_US"}), 1u);
    // The fresh handle finds the copy current; the file is erased afterwards, so the resource
    // still chooses the local way and fails there.
    StartAfresh();
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.en_US");
    const std::string localPath = *resource->pLocalStoragePath();
    // Gone after the resource found its copy current, as a copy deleted behind the game's back is.
    ASSERT_TRUE(PrivateFiles::Application()->Erase(localPath));
    RecordLoggedLines log;
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pErrors > 0; }));
    // Two lines are expected, once each: this one names the place that was searched, the next one
    // the resource, its path and the same place.
    EXPECT_EQ(log.containing("no local copy at " + localPath).size(), 1u);
    EXPECT_EQ(log.containing("resource \"locale.en_US\": " + *resource->pReferencePath + " could not be loaded from " +
                             localPath)
                  .size(),
              1u);
}

// A copy of the right size whose stream is damaged after the picture's header, as a disk error leaves it. The block
// atlas's pixels are written over the frames after it loads, but the copy is refused at once all the same, and it is
// erased, so that the next start fetches the file again instead of failing on it at every start.
TEST_F(ResourceLoadingTest, ABlockAtlasCopyDamagedAfterItsHeaderIsRefusedAndFetchedAgainOnTheNextStart) {
    constexpr const char* ATLAS = "voxel_texture";
    // The first load downloads the atlas and stores the copy that is damaged below.
    EXPECT_EQ(LoadTogether({ATLAS}), 1u);
    StartAfresh();
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(ATLAS);
    const std::string localPath = *resource->pLocalStoragePath();
    std::optional<Bytes> copy = PrivateFiles::Application()->Read(localPath);
    ASSERT_TRUE(copy);
    // Changes 16 bytes from the middle on, so a copy of 1000 bytes is altered at 500 to 515. The
    // mask is not zero, so each of these bytes does change, while the size stays the same. The
    // copy needs at least 32 bytes for the range to fit.
    for (size_t at = copy->size() / 2; at < copy->size() / 2 + 16; ++at) {
        (*copy)[at] ^= 0x5A;
    }
    ASSERT_TRUE(PrivateFiles::Application()->Write(localPath, *copy));
    ASSERT_FALSE(resource->willUpdateFromExternalSource()) << "its copy has the listed size";

    RecordLoggedLines log;
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    // Waits for either notice, so that an accepted copy fails the checks below at once instead of
    // running out the wait.
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pErrors + holder->pLoaded > 0; }));
    EXPECT_EQ(holder->pLoaded, 0);
    EXPECT_EQ(holder->pErrors, 1);
    EXPECT_FALSE(resource->isLoaded());
    EXPECT_EQ(log.containing("the local copy cannot be used: imageC: ").size(), 1u);
    // The copy is erased some time after the error notice, so this waits for it and does not check
    // at once.
    ASSERT_TRUE(mFrames.StepUntil([&] { return !PrivateFiles::Application()->Exists(localPath); }));
    resource->Unload(holder);

    StartAfresh();
    // With the copy erased, the fresh handle plans a download again, which the next line carries
    // out.
    EXPECT_TRUE(ResourceManager::GetInstance()->GetResource(ATLAS)->willUpdateFromExternalSource());
    EXPECT_EQ(LoadTogether({ATLAS}), 1u) << "fetched again, and loaded";
}

TEST_F(ResourceLoadingTest, AnErrorWhileOfflineIsHeldBackUntilTheNetworkReturns) {
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.de_DE.halvane");
    // The file is gone while the backend still runs, so the request fails quickly even though the
    // client believes itself offline.
    std::filesystem::remove(mBackend.contentDir() / *resource->pReferencePath);
    ApplicationStateHandler::network = New<NetworkConnection>();
    ApplicationStateHandler::network->available = false;
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    // Time enough for the server's refusal to arrive. The resource keeps the error to itself and
    // still counts as loading.
    mFrames.StepForMs(300);
    EXPECT_EQ(holder->pErrors, 0);
    EXPECT_TRUE(resource->isLoading());
    ApplicationStateHandler::network->available = true;
    // The flag is set before the signal, so a listener that looks at it sees the network as back.
    // The held error is passed on inside this call, with no frame between.
    ApplicationStateHandler::network->connection_changed->dispatch(true);
    EXPECT_EQ(holder->pErrors, 1);
    // The connection state is global and the fixture's TearDown() does not reset it.
    ApplicationStateHandler::network = nullptr;
    CompileStarterContent(mBackend.contentDir());
}

TEST(UnknownFormatLoaderTest, ModelAndSoundPackFilesFailAtOnceWithoutAFetch) {
    int failures = 0;
    int loads = 0;
    const ILoader::LoadedCallback loaded = [&](const std::string&, const Value&) {
        ++loads;
    };
    const ILoader::ErrorCallback failed = [&] {
        ++failures;
    };
    // No frames are stepped in this test, so the three failures counted below must come from
    // inside Start().
    New<CustomZKM3Loader>("skin", "http://127.0.0.1:9/a.zkm3", loaded, failed)->Start();
    New<CustomKM3Loader>("mesh", "http://127.0.0.1:9/a.km3", loaded, failed)->Start();
    New<CustomSoundMVFLoader>("sound.ui.click", "http://127.0.0.1:9/pack.mvf", loaded, failed)->Start();
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(loads, 0);
    // The sound's name is what follows the last dot; a text without a dot is the name itself.
    EXPECT_EQ(CustomSoundMVFLoader::SoundNameOf("sound.weapon.auto_aim.auto_aim_locking"), "auto_aim_locking");
    EXPECT_EQ(CustomSoundMVFLoader::SoundNameOf("click"), "click");
}

/// A content server that serves the versioning data and fails every asset in one way.
class FailingContentTest : public ResourceLoadingTest, public testing::WithParamInterface<std::string> {};

TEST_P(FailingContentTest, EachFailureReachesTheErrorPath) {
    // The real list of files, read from disk, so the resource believes its file exists and the
    // failure comes from the download itself.
    const std::string versioning = ReadWholeFile(mBackend.contentDir() / "versioning.bin");
    const std::string failure = GetParam();
    // The handler uses the two strings above by reference; they are declared before the server and
    // so outlive it.
    ScriptedServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path.find("GetVersioningData") != std::string::npos) {
            response.set_content(versioning, "application/octet-stream");
        } else if (failure == "404") {
            response.status = 404;
        } else if (failure == "500") {
            response.status = 500;
        } else {
            // Promises 1000 bytes, sends five and then breaks off, so the client has a good status
            // and a body that never completes.
            response.set_content_provider(1000, "application/octet-stream",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write("short", 5);
                                              return false;  // the connection is cut before the promised length
                                          });
        }
    });
    // The browser's way: no permission, every file straight from the server.
    ApplicationStateHandler::storage->permissions->granted = false;
    // The set of loaders is chosen anew after the permission has changed; without this call the
    // one built in SetUp() would stay in use.
    GenericFileLoader::InitializeLoaderSet();
    UseContentServer(server.base());
    // The handles made in SetUp() belong to the other server's list, so they are made again after
    // the switch.
    StartAfresh();
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource("locale.en_US");
    Ref<RecordingHolder> holder = New<RecordingHolder>();
    resource->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pErrors > 0; })) << failure;
    EXPECT_EQ(holder->pLoaded, 0);
    EXPECT_TRUE(Resource::CURRENT_DOWNLOAD_SPOTS.empty());
    holder->pErrors = 0;
    // The same holder asks again without having left. The failure must not leave the resource
    // marked as loading, or this second request would never be answered.
    resource->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pErrors > 0; })) << "an error leaves the resource idle";
}

// "cut" matches neither of the compared codes and so takes the last branch of the handler, the
// broken connection.
INSTANTIATE_TEST_SUITE_P(Failures, FailingContentTest, testing::Values("404", "500", "cut"));

/// A holder that notes, at each notice, whether the resource's dependencies were all there.
class DependencyCheckingHolder final : public IResourceListener {
public:
    void onResourceLoaded(const Ref<Resource>& resource) override {
        ++pLoaded;
        // Read during the notice itself: looked at later, a dependency that arrived too late would
        // seem to have been there in time.
        pDependenciesLoaded = resource->IsFullyLoaded();
    }
    void onResourceError(const Ref<Resource>&) override { ++pErrors; }
    int pLoaded = 0;
    int pErrors = 0;
    bool pDependenciesLoaded = false;
};

TEST_F(ResourceLoadingTest, DependenciesLoadFirstAndTheirFailureReachesTheHoldersOfWhatNeedsThem) {
    const Ref<ResourceManager>& registry = ResourceManager::GetInstance();
    Ref<Resource> layout = registry->GetResource("activity_bar_item_renderer_json_sprite");
    ASSERT_TRUE(layout && registry->GetResource("locale.en_US"));
    Ref<DependencyCheckingHolder> holder = New<DependencyCheckingHolder>();
    layout->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return layout->isLoaded(); }));

    // A dependency added to a loaded resource makes the next request load it again, the dependency first.
    layout->AppendDependency("locale.en_US");
    // Adding the dependency is enough to make the resource count as not loaded, before anything is
    // requested.
    EXPECT_FALSE(layout->isLoaded());
    layout->LoadAndPointee(holder);
    ASSERT_TRUE(mFrames.StepUntil([&] { return layout->isLoaded(); }));
    // One notice for the first load and one for the load after the dependency was added.
    EXPECT_EQ(holder->pLoaded, 2);
    EXPECT_TRUE(holder->pDependenciesLoaded);

    // Needs no new request from the holder, which is still registered from before.
    layout->Reload();
    ASSERT_TRUE(mFrames.StepUntil([&] { return layout->isLoaded(); }));
    EXPECT_EQ(holder->pLoaded, 3) << "a reload tells the holders again";

    // This dependency cannot load, as the server's list does not name its path, while the resource
    // that needs it has a file of its own.
    registry->AddDynamicResource("unlisted.dependency", "assets/none.json", "json");
    Ref<Resource> needy = registry->GetResource("activity_bar_invite_notification_json_sprite");
    needy->AppendDependency("unlisted.dependency");
    Ref<DependencyCheckingHolder> needyHolder = New<DependencyCheckingHolder>();
    needy->LoadAndPointee(needyHolder);
    // The error belongs to the dependency, but the holder asked for the resource that needs it and
    // has to hear of it there; otherwise it would wait for good.
    ASSERT_TRUE(mFrames.StepUntil([&] { return needyHolder->pErrors > 0; }));
    EXPECT_EQ(needyHolder->pLoaded, 0);
    EXPECT_FALSE(needy->isLoading());
    layout->Unload(holder);
    EXPECT_FALSE(layout->isLoaded());
    // The layout was the one holder of this locale file, so releasing the layout releases the file
    // as well.
    EXPECT_FALSE(registry->GetResource("locale.en_US")->isLoaded()) << "its dependency is let go with it";
}

TEST_F(ResourceLoadingTest, AnAlwaysLoadedResourceKeepsItsContentWhenItsLastHolderLeaves) {
    // Serves as a source of a path and a type that are known to load; the two resources tested
    // below are separate handles to the same file.
    const Ref<Resource> listed = ResourceManager::GetInstance()->GetResource("titan_bitmap_font_xml");
    ASSERT_TRUE(listed && listed->pReferencePath);
    // The plain case is the counterpart: without it, content that is never freed for any resource
    // would pass as well.
    for (const bool alwaysLoaded : {true, false}) {
        SCOPED_TRACE(alwaysLoaded ? "always loaded" : "plain");
        Ref<Resource> resource = ResourceManager::GetInstance()->AddDynamicResource(
            alwaysLoaded ? "kept.always" : "freed.plain", listed->pReferencePath, listed->pType, false, alwaysLoaded);
        ASSERT_TRUE(resource);
        Ref<RecordingHolder> holder = New<RecordingHolder>();
        resource->LoadAndPointee(holder);
        // Stops on an error too, so that a failed load is reported by the next line and not by a
        // wait that runs out.
        ASSERT_TRUE(mFrames.StepUntil([&] { return resource->isLoaded() || holder->pErrors > 0; }));
        ASSERT_TRUE(resource->isLoaded());
        resource->Unload(holder);
        // In both cases the last holder has just left, so the flag given at creation alone decides
        // whether the content stays.
        EXPECT_EQ(resource->isLoaded(), alwaysLoaded);
        EXPECT_EQ(resource->content().isNull(), !alwaysLoaded);
    }
}

}  // namespace
}  // namespace tl::test
