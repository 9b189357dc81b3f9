// The versioning data and local copies, against the real backend serving a small content folder.
#include <gtest/gtest.h>

#include <fstream>

#include "ClientHttpFixture.h"
#include "base/ByteArray.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/game/scenes/login/processes/LoginFormSteps.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/IContentStorage.h"
#include "client/utils/storage/LocalContentStorage.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/image/Bitmap.h"
#include "platform/storage/PrivateFiles.h"
#include "support/StarterPack.h"

namespace tl::test {
namespace {

// Drives ContentStorage from server to disk: Publish writes files and their compressed index into
// the folder the backend serves, RefreshVersioningData fetches and installs that index, and
// Download fetches one file and stores it locally under its etag. The tests then compare what
// ContentStorage reports with the files found through PrivateFiles. Answers and writes arrive
// while frames are stepped, so the tests wait through mFrames. The backend is shared by the suite,
// while the client's static state is set in SetUp and dropped in TearDown.
struct ServedFile {
    std::string path;
    std::string content;
    std::string etag;
};

// Writes the length in the byte order the caller has already set on the output.
void WriteText(ByteArray& output, std::string_view text) {
    output.writeInt(static_cast<int32_t>(text.size()));
    output.writeUTFBytes(text);
}

// The content folder as the compiler leaves it: the files and their index.
void Publish(const std::filesystem::path& contentDir, const std::vector<ServedFile>& files) {
    // The index has the layout the versioning parser reads: host, count, then path, etag and size
    // for each file. Publishing again rewrites the index and the given files but deletes nothing,
    // so a file left out stays in the folder, unlisted.
    ByteArray index;
    index.setEndian(Endian::Little);
    WriteText(index, "");
    index.writeInt(static_cast<int32_t>(files.size()));
    for (const ServedFile& file : files) {
        std::filesystem::create_directories((contentDir / file.path).parent_path());
        std::ofstream(contentDir / file.path, std::ios::binary) << file.content;
        WriteText(index, file.path);
        WriteText(index, file.etag);
        index.writeInt(static_cast<int32_t>(file.content.size()));
    }
    index.compress();
    std::ofstream(contentDir / "versioning.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.length()));
    // The backend rereads its index when the file's time or size changes; make sure the time does.
    static int generation = 0;
    // The counter lives across calls, so two publishes within one tick of the clock still differ:
    // the first is dated one second ahead, the second two.
    std::filesystem::last_write_time(contentDir / "versioning.bin", std::filesystem::file_time_type::clock::now() +
                                                                        std::chrono::seconds(++generation));
}

class ContentStorageTest : public testing::Test {
protected:
    // One backend serves the suite: each stop waits for the client's idle connections to time out.
    static void SetUpTestSuite() {
        // The process id keeps runs made at the same time apart; the removal below clears what an
        // earlier process with the same id may have left.
        sRoot = std::filesystem::temp_directory_path() / ("tl-content-storage-" + std::to_string(getpid()));
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
    }
    static void TearDownTestSuite() {
        // The backend goes before the folder it serves is removed.
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }

    void SetUp() override {
        ASSERT_FALSE(mBackend.base().empty());
        // Each test gets its own private folder, set before any storage object is made, so copies
        // stored by another test are not found.
        PrivateFiles::SetApplicationRoot(mFolder.path() / "private");
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->permissions = New<StoragePermissions>();
        ApplicationStateHandler::storage->permissions->granted = true;
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
        ServiceManager::pConfigService = New<ConfigService>();
        // The host set here begins every content address: with /cdn at its end, the server URL
        // becomes the backend's base followed by /cdn/6.0/ once the versioning data is installed.
        ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(
            R"({"configs": {"content_server_host": ")" + mBackend.base() + R"(/cdn"}, "configscountry": {}})"));
        Publish(mBackend.contentDir(), mFiles);
        ContentStorage::Initialize();
    }
    void TearDown() override {
        // The expiry test moves this shared clock by days; putting it back keeps the shift out of
        // later tests.
        DeltaTime::pLastTime = mStartTime;
        // Queued storage actions are dropped first, then the storage, and last the config service
        // and storage handler that SetUp put in place before it.
        StorageActionHandler::Clean();
        ContentStorage::Reset();
        ServiceManager::pConfigService = nullptr;
        ApplicationStateHandler::storage = nullptr;
    }

    // Returns true once the data is installed, not merely downloaded, and false if the wait gives
    // up first.
    bool RefreshVersioningData() {
        bool installed = false;
        ContentStorage::RequestContentDataFromServer([&] { installed = true; });
        return mFrames.StepUntil([&] { return installed; });
    }

    // Downloads a content file as the resource loader does, storing a local copy under the etag read first.
    bool Download(const std::string& path) {
        // Read once, before the request, and used both in the address and for the stored copy. If
        // new versioning data came in during the download, the copy would still be recorded under
        // the etag it was asked for with.
        std::string etag = ContentStorage::GetETag(path);
        std::string address = ContentStorage::GetActiveServerContentURL() + path + "?v=" + etag;
        bool stored = false;
        bool failed = false;
        Ref<CustomURLLoader> loader = New<CustomURLLoader>(
            path, address,
            [&, path, etag](const std::string&, const Value& data) {
                // The path and etag are captured by value. The flag is set by the storage's own
                // callback, so true means that the copy has been written and not just that the
                // bytes have arrived.
                ContentStorage::UpdateContentWithEtagReference(path, data.asBytes(), etag, [&] { stored = true; });
            },
            [&] { failed = true; }, true);
        loader->Start();
        // Either outcome ends the wait, so a failed download returns false without using up the
        // whole wait.
        mFrames.StepUntil([&] { return stored || failed; });
        ++mDownloads;
        return stored;
    }

    TemporaryFolder mFolder;
    ClientFrames mFrames;
    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    // Bound when the fixture is constructed, which GoogleTest does after SetUpTestSuite, so the
    // pointer is already set.
    RealBackend& mBackend = *sBackend;
    std::vector<ServedFile> mFiles = {{"assets/ui/panel_hd.imageC", "panel bytes", "e1"},
                                      {"assets/locale/en_US.locale", "texts", "e2"},
                                      {"assets/videos/intro.videoC", "video", "e3"}};
    int mDownloads = 0;
    // Taken at construction, before a test can move the clock.
    double mStartTime = DeltaTime::pLastTime;
};

TEST_F(ContentStorageTest, AddressesComeFromTheVersioningData) {
    // Until versioning data is installed there is no server address and no path has an etag.
    EXPECT_EQ(ContentStorage::GetServerContentURL(), "");
    EXPECT_FALSE(ContentStorage::HasETag("assets/locale/en_US.locale"));
    ASSERT_TRUE(RefreshVersioningData());
    EXPECT_EQ(ContentStorage::GetServerContentURL(), mBackend.base() + "/cdn/6.0/");
    EXPECT_EQ(ContentStorage::GetETag("assets/locale/en_US.locale"), "e2");
    // The content "texts" is five bytes long.
    EXPECT_EQ(ContentStorage::GetSize("assets/locale/en_US.locale"), 5);
    EXPECT_EQ(ContentStorage::GetETag("missing"), "MISSING_ETAG");
    // Both the server's address and the query are cut off, which leaves the path used as the key
    // in the index.
    EXPECT_EQ(ContentStorage::CleanURL(ContentStorage::GetServerContentURL() + "assets/a.png?v=e1"), "assets/a.png");
    // A video is named without folder or extension; the address adds both, and the etag as the
    // version.
    EXPECT_EQ(ContentStorage::GetVideoUrlForStreaming("intro"),
              ContentStorage::GetServerContentURL() + "assets/videos/intro.videoC?v=e3");
    // The extension is matched whatever its case, and the pattern .* in the next check takes every
    // listed file.
    EXPECT_EQ(ContentStorage::GetFilesByExtension(".IMAGEC"), std::vector<std::string>{"assets/ui/panel_hd.imageC"});
    EXPECT_EQ(ContentStorage::GetFilesByExtension(".*").size(), 3u);
}

TEST_F(ContentStorageTest, AWarmStartReadsLocalCopiesAndAChangedEtagRefetchesOneFile) {
    ASSERT_TRUE(RefreshVersioningData());
    for (const ServedFile& file : mFiles) {
        EXPECT_FALSE(ContentStorage::IsContentUpdated(file.path)) << "cold: " << file.path;
        ASSERT_TRUE(Download(file.path)) << file.path;
        EXPECT_TRUE(ContentStorage::IsContentUpdated(file.path)) << file.path;
    }
    // Read from the disk rather than through ContentStorage, to show where a copy lands: under
    // Local Store, at its path in the index.
    std::optional<Bytes> copy = PrivateFiles::Application()->Read("Local Store/assets/ui/panel_hd.imageC");
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::string(copy->begin(), copy->end()), "panel bytes");

    // Only this file's etag changes, from e1 to e9, so the other two copies must stay valid
    // without a download.
    mFiles[0] = {"assets/ui/panel_hd.imageC", "new panel bytes", "e9"};
    Publish(mBackend.contentDir(), mFiles);
    ASSERT_TRUE(RefreshVersioningData());
    EXPECT_FALSE(ContentStorage::IsContentUpdated(mFiles[0].path));
    // The outdated copy is gone from the disk before its replacement is fetched.
    EXPECT_FALSE(PrivateFiles::Application()->Exists("Local Store/assets/ui/panel_hd.imageC"));
    EXPECT_TRUE(ContentStorage::IsContentUpdated(mFiles[1].path));
    EXPECT_TRUE(ContentStorage::IsContentUpdated(mFiles[2].path));
    ASSERT_TRUE(Download(mFiles[0].path));
    EXPECT_TRUE(ContentStorage::IsContentUpdated(mFiles[0].path));
}

TEST_F(ContentStorageTest, ACopyUnusedForFiveDaysIsErased) {
    ASSERT_TRUE(RefreshVersioningData());
    ASSERT_TRUE(Download(mFiles[0].path));
    ASSERT_TRUE(Download(mFiles[1].path));
    // The clock moves in two parts so that the renewal falls between them: at the refresh
    // mFiles[0] has gone a full period unused, and mFiles[1] one millisecond.
    DeltaTime::pLastTime += LocalContentStorage::EXPIRY_PERIOD_MS - 1;
    ContentStorage::UpdateExpiration(mFiles[1].path);  // read again: five more days
    DeltaTime::pLastTime += 1;
    ASSERT_TRUE(RefreshVersioningData());
    // Checked on the disk before any freshness check, so the refresh alone must have erased the
    // file.
    EXPECT_FALSE(PrivateFiles::Application()->Exists("Local Store/" + mFiles[0].path));
    EXPECT_FALSE(ContentStorage::IsContentUpdated(mFiles[0].path));
    EXPECT_TRUE(ContentStorage::IsContentUpdated(mFiles[1].path));
}

TEST_F(ContentStorageTest, AnEmptyListAtTheNextStartErasesEveryCopy) {
    ASSERT_TRUE(RefreshVersioningData());
    ASSERT_TRUE(Download(mFiles[0].path));
    ASSERT_TRUE(Download(mFiles[1].path));
    // Resetting and initializing the storage acts as a restart. What is still pending is written
    // out first, so that the new storage can find the records of the two downloads.
    SmartSharedObject::FlushPending();
    ContentStorage::Reset();
    ContentStorage::Initialize();
    // Only the index changes: both files remain in the served folder but are no longer listed,
    // which is enough for their copies to be erased.
    Publish(mBackend.contentDir(), {});
    ASSERT_TRUE(RefreshVersioningData());
    EXPECT_TRUE(PrivateFiles::Application()->List("Local Store/assets/ui").empty());
    EXPECT_FALSE(PrivateFiles::Application()->Exists("Local Store/" + mFiles[1].path));
}

TEST_F(ContentStorageTest, TheCompiledContentArrivesWholeAndItsPicturesDecode) {
    const CompilerRun compiled = CompileStarterPack(mBackend.contentDir());
    ASSERT_TRUE(compiled.succeeded()) << "run from the source tree: " << compiled.output;
    ASSERT_TRUE(RefreshVersioningData());
    std::vector<std::string> files = ContentStorage::GetFilesByExtension(".*");
    // With an empty list the loop would check nothing and pass.
    ASSERT_FALSE(files.empty());
    int pictures = 0;
    for (const std::string& path : files) {
        ASSERT_TRUE(Download(path)) << path;
        ASSERT_TRUE(ContentStorage::IsContentUpdated(path)) << path;
        if (path.ends_with(".imageC")) {
            // The picture is decoded from the stored copy, so damage done by the download or the
            // write shows up here too.
            std::optional<Bytes> copy = PrivateFiles::Application()->Read("Local Store/" + path);
            ASSERT_TRUE(copy) << path;
            Result<Ref<Bitmap>> picture = ImageProcessor::Decode(*copy, ImageProcessor::FORMAT_IMAGE_C);
            ASSERT_TRUE(picture) << path << ": " << picture.error();
            EXPECT_GT(picture.value()->width(), 1) << path;
            ++pictures;
        }
    }
    // Guards against a pack without pictures, for which no decoding would have been tested.
    EXPECT_GT(pictures, 0);
}

TEST_F(ContentStorageTest, ADeletedLocalCopyIsFetchedAgain) {
    ASSERT_TRUE(RefreshVersioningData());
    ASSERT_TRUE(Download(mFiles[1].path));
    // Erased behind the storage's back, so its tables still list the copy at this point.
    ASSERT_TRUE(PrivateFiles::Application()->Erase("Local Store/" + mFiles[1].path));
    // This check finds the file missing and must also drop its etag and expiration entries, which
    // is why the tables are examined only afterwards.
    EXPECT_FALSE(ContentStorage::IsContentUpdated(mFiles[1].path));
    auto local = As<LocalContentStorage>(ContentStorage::storage());
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->etagTable().has(mFiles[1].path));
    EXPECT_FALSE(local->expirationTable().has(mFiles[1].path));
}

// The etag is recorded once the file has landed, not when the write is queued: a freshness check made while the
// write waits for its frame would otherwise find no file, drop the entries, and leave the copy that lands untracked,
// fetched again every time and never erased as stale.
TEST_F(ContentStorageTest, ACopyCheckedWhileItsWriteWaitsIsTrustedOnceItLands) {
    ASSERT_TRUE(RefreshVersioningData());
    const ServedFile& file = mFiles[1];
    bool stored = false;
    ContentStorage::UpdateContentWithEtagReference(file.path, Bytes{'t'}, file.etag, [&] { stored = true; });
    // No frame has been stepped since the write was queued.
    EXPECT_FALSE(ContentStorage::IsContentUpdated(file.path)) << "the file is not there yet";
    ASSERT_TRUE(mFrames.StepUntil([&] { return stored; }));
    EXPECT_TRUE(ContentStorage::IsContentUpdated(file.path));
    auto local = As<LocalContentStorage>(ContentStorage::storage());
    ASSERT_TRUE(local);
    // The early check must not have cost the copy its records: with the callback run, both tables
    // hold the path.
    EXPECT_EQ(local->etagTable()[file.path].asText(), file.etag);
    EXPECT_TRUE(local->expirationTable().has(file.path));
}

TEST_F(ContentStorageTest, APathThatLeavesTheLocalFolderIsNeverWritten) {
    ASSERT_TRUE(RefreshVersioningData());
    // One path for each refused form: a parent step, an absolute path, an empty segment, a dot
    // segment and a backslash.
    for (const char* path : {"../escape", "/absolute", "a//b", "a/./b", "a\\b"}) {
        bool called = false;
        ContentStorage::UpdateContentWithEtagReference(path, Bytes{1}, "e", [&] { called = true; });
        mFrames.Step();
        // A refused path still calls back, within one frame, so a caller that waits for the write
        // is not left waiting.
        EXPECT_TRUE(called) << path;
        EXPECT_FALSE(ContentStorage::IsContentUpdated(path)) << path;
    }
    // Taken from the Local Store folder, ../escape would land here.
    EXPECT_FALSE(std::filesystem::exists(mFolder.path() / "private" / "escape"));
}

TEST_F(ContentStorageTest, ClearErasesEveryLocalCopyAndBothTables) {
    ASSERT_TRUE(RefreshVersioningData());
    ASSERT_TRUE(Download(mFiles[0].path));
    // Lies beside Local Store, to show that clearing stops at that folder.
    ASSERT_TRUE(PrivateFiles::Application()->Write("other/keep", Bytes{1}));
    bool cleared = false;
    ContentStorage::Clear([&] { cleared = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return cleared; }));
    EXPECT_TRUE(PrivateFiles::Application()->List("Local Store").empty());
    EXPECT_TRUE(PrivateFiles::Application()->Exists("other/keep"));
    EXPECT_FALSE(ContentStorage::IsContentUpdated(mFiles[0].path));
}

TEST_F(ContentStorageTest, MissingAndRefusedFilesReachTheErrorPath) {
    ASSERT_TRUE(RefreshVersioningData());
    bool failed = false;
    Ref<CustomURLLoader> missing = New<CustomURLLoader>(
        "missing", ContentStorage::GetServerContentURL() + "assets/unlisted.bin?v=x",
        [](const std::string&, const Value&) { FAIL(); }, [&] { failed = true; }, true);
    missing->Start();
    EXPECT_TRUE(mFrames.StepUntil([&] { return failed; }));

    CuttingServer cutting;
    ScriptedServer failing([](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    for (const std::string& base : {cutting.base(), failing.base()}) {
        // Reset for each server; left true from the request before, it would end the next wait at
        // once.
        failed = false;
        Ref<CustomURLLoader> loader = New<CustomURLLoader>(
            "x", base + "/x", [](const std::string&, const Value&) { FAIL(); }, [&] { failed = true; }, true);
        loader->Start();
        EXPECT_TRUE(mFrames.StepUntil([&] { return failed; }));
    }
}

TEST_F(ContentStorageTest, AFailedVersioningDownloadInstallsNothing) {
    // SetUp has already published an index, so it has to be removed before the request.
    std::filesystem::remove(mBackend.contentDir() / "versioning.bin");
    bool installed = false;
    ContentStorage::RequestContentDataFromServer([&] { installed = true; });
    // There is no event to wait for when nothing should happen, so frames run for a fixed time
    // instead.
    mFrames.StepFor(100);
    EXPECT_FALSE(installed);
    EXPECT_EQ(ContentStorage::GetServerContentURL(), "");
    // The retry after the network or the maintenance screen finds the data and calls the first caller back.
    Publish(mBackend.contentDir(), mFiles);
    // Passes no callback, so installed can only become true through the one kept from the failed
    // request.
    ContentStorage::LoadContentFromServer();
    EXPECT_TRUE(mFrames.StepUntil([&] { return installed; }));
}

TEST_F(ContentStorageTest, ARequestMadeWhileAnotherIsUnderWayAnswersBothCallers) {
    bool firstInstalled = false;
    bool secondInstalled = false;
    ContentStorage::RequestContentDataFromServer([&] { firstInstalled = true; });
    // A refresh that the server asks for, with nobody to tell, starts the download again.
    ContentStorage::RequestContentDataFromServer(nullptr);
    // Waiting callbacks add up: neither the request without one nor this third request may
    // displace the first, so the wait needs both flags.
    ContentStorage::RequestContentDataFromServer([&] { secondInstalled = true; });
    EXPECT_TRUE(mFrames.StepUntil([&] { return firstInstalled && secondInstalled; }));
    EXPECT_EQ(ContentStorage::GetETag("assets/ui/panel_hd.imageC"), "e1");
}

// A login's queue starts the refresh with the queue; its node, at its turn, takes that refresh and asks for none.
TEST_F(ContentStorageTest, ALoginsContentStepStartedEarlyFinishesAtItsTurnWithTheRefreshItStarted) {
    struct Case {
        const char* name;
        // True when the step is executed while the refresh is still under way, false when the data
        // is installed before that.
        bool turnBeforeTheAnswer;
    };
    for (const Case& each : {Case{"its turn comes after the answer", false}, Case{"its turn comes first", true}}) {
        SCOPED_TRACE(each.name);
        // Published anew for each case, because the case in which the answer comes first deletes
        // the index.
        Publish(mBackend.contentDir(), mFiles);
        const Ref<ProcessLoadContentStorageData> step = New<ProcessLoadContentStorageData>();
        bool finished = false;
        const auto takeTurn = [&] {
            step->execute(ProcessFinishCallback([&](const Ref<IProcess>&) { finished = true; }));
        };
        step->StartRefreshing();
        // A repeated start is allowed and must not keep the step from finishing.
        step->StartRefreshing();
        if (each.turnBeforeTheAnswer) {
            takeTurn();
            // No frame has run yet, so the answer cannot have been handled; the step finishes
            // later, from the refresh it began.
            EXPECT_FALSE(finished);
            EXPECT_TRUE(mFrames.StepUntil([&] { return finished; }));
            continue;
        }
        // Its callbacks run in turn, the step's first.
        ASSERT_TRUE(RefreshVersioningData());
        // A download at its turn would find no versioning data and never end.
        std::filesystem::remove(mBackend.contentDir() / "versioning.bin");
        // No frame is stepped before the check below, so the step must finish inside execute when
        // its data is already there.
        takeTurn();
        EXPECT_TRUE(finished);
    }
}

}  // namespace
}  // namespace tl::test
