// The snapshot file cache on the installed edition: file names from addresses, kept inside their folder, and the
// room the storage must have.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ClientHttpFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/utils/storage/cache/LocalFileCache.h"
#include "client/utils/storage/cache/LocalFileCacheAMB.h"
#include "platform/image/Bitmap.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {
namespace {

// The query is part of the address on purpose: file names leave it out, so this address ends at
// 12.png in the cache.
constexpr const char* PICTURE_URL = "https://cdn.example/snapshots/eu/world/12.png?Version=3&modifiedOn=77";

// Gives the cache what it needs to store files: a private root in a temporary folder, the storage
// permission and a storage space. All of these are set through static state, which TearDown puts
// back.
class LocalFileCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before anything else, so that the paths made later lie under the temporary folder.
        PrivateFiles::SetApplicationRoot(mFolder.path() / "private");
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->permissions = New<StoragePermissions>();
        ApplicationStateHandler::storage->permissions->granted = true;
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
    }
    void TearDown() override {
        // The cache is cleaned while the storage state it works with still exists; that state is
        // let go in the last line.
        mCache->Clean();
        StorageActionHandler::Clean();
        // The next-frame list outlives this test's stage, so it is left empty while that stage still runs.
        mFrames.StepFor(2);
        // The override is static and would otherwise carry a test's free space into the next one.
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        ApplicationStateHandler::storage = nullptr;
    }

    std::filesystem::path cacheFolder() const { return mFolder.path() / "private" / LocalFileCacheAMB::FOLDER_NAME; }

    // Declared first and so destroyed last, after the cache and the frames that may still use the
    // folder.
    TemporaryFolder mFolder;
    ClientFrames mFrames;
    // Constructed before SetUp has set the root and the storage, so each test that needs the
    // folder calls Init itself.
    Ref<LocalFileCacheAMB> mCache = New<LocalFileCacheAMB>();
};

TEST_F(LocalFileCacheTest, NamesComeFromTheAddressWithoutSchemeQueryOrBar) {
    struct Case {
        std::string url;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {PICTURE_URL, "cdn.example/snapshots/eu/world/12.png"},
        {"http://cdn.example/snapshots/eu/world/12.png?modifiedOn=78", "cdn.example/snapshots/eu/world/12.png"},
        {"https://cdn.example/a|b.png", "cdn.example/ab.png"},
        // Names that would lead out of the folder, or name the folder itself, are refused.
        {"https://cdn.example/../../secrets.bin", std::nullopt},
        {"https://../escape.png", std::nullopt},
        {"https:///etc/passwd", std::nullopt},
        {"https://cdn.example/./a.png", std::nullopt},
        {"https://?Version=1", std::nullopt},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(LocalFileCacheAMB::FileNameOf(entry.url), entry.name) << entry.url;
    }
}

TEST_F(LocalFileCacheTest, APictureIsWrittenOnALaterFrameAndFoundByEveryVersionOfItsAddress) {
    mCache->Init();
    ASSERT_TRUE(std::filesystem::is_directory(cacheFolder()));
    // The normal form uses the platform's own separator throughout, so the two strings can be
    // compared.
    EXPECT_EQ(mCache->GetPath(PICTURE_URL),
              (cacheFolder() / "cdn.example/snapshots/eu/world/12.png").lexically_normal().string());
    EXPECT_FALSE(mCache->IsCached(PICTURE_URL));

    mCache->UpdateCache(PICTURE_URL, New<Bitmap>(4, 4, true, 0xFF00FF00));
    // UpdateCache leaves the writing to a later frame, so frames are stepped until no storage
    // action is busy and the file is found.
    ASSERT_TRUE(mFrames.StepUntil([&] { return !StorageActionHandler::IsBusy() && mCache->IsCached(PICTURE_URL); }));
    // Version 4 maps to the same file as version 3: a hit tells that a picture of this name is
    // stored, not which version it is.
    EXPECT_TRUE(mCache->IsCached("https://cdn.example/snapshots/eu/world/12.png?Version=4&modifiedOn=80"));

    mCache->RemoveFromCache(PICTURE_URL);
    // Checked without stepping a frame: removal takes effect at once, unlike writing.
    EXPECT_FALSE(mCache->IsCached(PICTURE_URL));
    EXPECT_FALSE(std::filesystem::exists(cacheFolder() / "cdn.example/snapshots/eu/world/12.png"));
}

TEST_F(LocalFileCacheTest, AnAddressLeadingOutOfTheFolderIsNeverWrittenOrDeleted) {
    mCache->Init();
    const std::filesystem::path outside = mFolder.path() / "private" / "keep.txt";
    ASSERT_TRUE(PrivateFiles::Application()->Write("keep.txt", Bytes{1, 2, 3}));
    // The first step up only undoes cdn.example, the second leaves the cache folder, towards the
    // file written above.
    const std::string escaping = "https://cdn.example/../../keep.txt";
    EXPECT_EQ(mCache->GetPath(escaping), std::nullopt);
    mCache->UpdateCache(escaping, New<Bitmap>(2, 2));
    mCache->RemoveFromCache(escaping);
    // Gives a queued write or deletion the frames it would need to show itself.
    mFrames.StepFor(3);
    EXPECT_FALSE(mCache->IsCached(escaping));
    EXPECT_TRUE(std::filesystem::exists(outside));
    // Still the three bytes written above, so the file was not replaced by a picture either.
    EXPECT_EQ(std::filesystem::file_size(outside), 3u);
}

TEST_F(LocalFileCacheTest, TooLittleRoomLeavesTheCacheInert) {
    // One byte below the minimum. SetUp has already initialised the storage space by now, so the
    // cache must go by the room there is at its own Init or later.
    PrivateFiles::OverrideFreeSpace(StorageSpaceNative::MINIMUM_FREE_BYTES - 1);
    mCache->Init();
    EXPECT_FALSE(mCache->IsCached(PICTURE_URL));
    // A well-formed address has no path here, so callers must expect an empty result for more than
    // refused names.
    EXPECT_EQ(mCache->GetPath(PICTURE_URL), std::nullopt);
    mCache->UpdateCache(PICTURE_URL, New<Bitmap>(2, 2));
    mFrames.StepFor(3);
    EXPECT_FALSE(std::filesystem::exists(cacheFolder()));
}

TEST_F(LocalFileCacheTest, ASecondInitEmptiesTheFolderAndCleanDeletesIt) {
    mCache->Init();
    mCache->UpdateCache(PICTURE_URL, New<Bitmap>(2, 2));
    ASSERT_TRUE(mFrames.StepUntil([&] { return mCache->IsCached(PICTURE_URL); }));
    // The folder stays but its files go, so pictures do not carry over from one Init to the next.
    mCache->Init();
    EXPECT_TRUE(std::filesystem::is_directory(cacheFolder()));
    EXPECT_FALSE(mCache->IsCached(PICTURE_URL));
    // TearDown cleans the same cache again, so Clean has to bear being called when the folder is
    // already gone.
    mCache->Clean();
    EXPECT_FALSE(std::filesystem::exists(cacheFolder()));
}

TEST_F(LocalFileCacheTest, TheDesktopEditionKeepsNoFiles) {
    // The state behind these static calls is shared by the whole program, so it is reset before
    // Init sets it up afresh.
    LocalFileCache::Reset();
    LocalFileCache::Init();
    EXPECT_FALSE(LocalFileCache::CanStoreFiles());
    EXPECT_FALSE(LocalFileCache::IsCached(PICTURE_URL));
    EXPECT_FALSE(LocalFileCache::IsCached(""));
    EXPECT_EQ(LocalFileCache::GetPath(PICTURE_URL), std::nullopt);
}

}  // namespace
}  // namespace tl::test
