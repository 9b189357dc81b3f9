/*
 * Exercises the key-value store that outlives the process, with its direct writes, delayed writes
 * and removals. A direct SetObject can be read back at once, while a delayed one joins a batch
 * that is written 3000 ms of frame time after its first value, or earlier by FlushPending or the
 * application's exit. Short free space or an absent storage state makes writes vanish, while reads
 * go on working. The helper restart() forces the next read to come from disk, and tick() moves
 * clock and stage forward together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "client/app/DeltaTime.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr int64_t PLENTY_OF_SPACE = 10'000'000'000;
// With this much left, SetObject leaves the stored value as it was.
constexpr int64_t TOO_LITTLE_SPACE = 399'999'999;

/// The store of the installed desktop edition in a private folder of the test's own, on a bound stage.
class SmartSharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-store-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        PrivateFiles::OverrideFreeSpace(PLENTY_OF_SPACE);
        // Stores opened by the test before belong to its folder and must not answer for this one.
        LocalStore::ForgetOpened();
        PlatformDescription::Reset();
        OSConfig::Initialize();
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        // Creates the storage state; until it exists, writes are dropped.
        ApplicationStateHandler::Init();
    }
    void TearDown() override {
        // Comes first, while the storage state and the folder still exist, so that a batch left by
        // a test cannot spill into the next one.
        SmartSharedObject::FlushPending();
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
        Clock::UseRealClocks();
    }
    /// A restart: the stores are read from disk again.
    static void restart() { LocalStore::ForgetOpened(); }
    // The order matters: the clock moves, DeltaTime takes the step from it, and only then does the
    // frame run and see that step. A bare enterFrame lets no time pass.
    void tick(double ms) {
        Clock::AdvanceProcessMs(ms);
        DeltaTime::Update();
        mStage->enterFrame();
    }

    std::filesystem::path mRoot;
    Ref<Stage> mStage = New<Stage>(320, 240);
};

TEST_F(SmartSharedObjectTest, StoredValuesSurviveARestart) {
    Value record = Value::MakeMap({{"username", "robo"}, {"site", "ca"}});
    SmartSharedObject::SetObject("LoginInfo", record);
    SmartSharedObject::SetObject("LoginFlow", 1);
    restart();
    EXPECT_EQ(SmartSharedObject::GetObject("LoginInfo"), record);
    EXPECT_EQ(SmartSharedObject::GetObject("LoginFlow").asInt(), 1);
    // A removal must reach the file too, or the value would be back after the second restart.
    SmartSharedObject::CleanByKey("LoginFlow");
    restart();
    EXPECT_TRUE(SmartSharedObject::GetObject("LoginFlow").isNull());
}

TEST_F(SmartSharedObjectTest, ADamagedStoreFileGivesDefaults) {
    SmartSharedObject::SetObject("LoginFlow", 0);
    // Walks all files under the root, so the test need not know the store's file name. Three bytes
    // are left, so the file exists but cannot be read as a store.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mRoot)) {
        if (entry.is_regular_file()) {
            std::filesystem::resize_file(entry.path(), 3);
        }
    }
    // Without the restart the open store would still hand out the undamaged value from memory.
    restart();
    EXPECT_TRUE(SmartSharedObject::GetObject("LoginFlow").isNull());  // with the platform's log line
    // A damaged file must not block the store for good: the next write replaces it and survives a
    // restart.
    SmartSharedObject::SetObject("LoginFlow", 1);
    restart();
    EXPECT_EQ(SmartSharedObject::GetObject("LoginFlow").asInt(), 1);
}

TEST_F(SmartSharedObjectTest, ShortSpaceStopsWritesButNotReadsOrRemovals) {
    SmartSharedObject::SetObject("RememberPasswordCheck", "true");
    PrivateFiles::OverrideFreeSpace(TOO_LITTLE_SPACE);
    SmartSharedObject::SetObject("RememberPasswordCheck", "false");
    // The space is asked when the value is handed in, so a refused value never enters the batch
    // and HasPending stays false.
    SmartSharedObject::SetObjectDelayed("RememberPasswordCheck", "false");
    EXPECT_FALSE(SmartSharedObject::HasPending());
    EXPECT_EQ(SmartSharedObject::GetObject("RememberPasswordCheck").asText(), "true");
    SmartSharedObject::CleanByKey("RememberPasswordCheck");  // forgetting a login works on a full disk
    EXPECT_TRUE(SmartSharedObject::GetObject("RememberPasswordCheck").isNull());
}

TEST_F(SmartSharedObjectTest, WritesBeforeTheStorageStateExistAreDropped) {
    SmartSharedObject::SetObject("want_to_be_chromebook", "true");
    // Takes the storage state away in the middle of the test. The value written before stays
    // readable, and the write after it changes nothing.
    ApplicationStateHandler::Reset();
    EXPECT_EQ(SmartSharedObject::GetObject("want_to_be_chromebook").asText(), "true");
    SmartSharedObject::SetObject("want_to_be_chromebook", "false");
    EXPECT_EQ(SmartSharedObject::GetObject("want_to_be_chromebook").asText(), "true");
}

// The countdown runs from the first value, and a second one for the same key replaces it without
// starting over. The ticks add up to 1000, 2000 and 2900 ms, where nothing is stored yet, and then
// 3100 ms, past the limit. Counted from the second value, the batch would not be due before 4000
// ms.
TEST_F(SmartSharedObjectTest, BatchIsWrittenOnce3000MsAfterItsFirstValue) {
    SmartSharedObject::SetObjectDelayed("LocalContentStorage.ETags", "first");
    tick(1000);
    SmartSharedObject::SetObjectDelayed("LocalContentStorage.ETags", "second");
    for (int frame = 0; frame < 10; ++frame) {
        mStage->enterFrame();  // the frame clock stands still: nothing counts down
    }
    tick(1000);
    tick(900);
    EXPECT_TRUE(SmartSharedObject::GetObject("LocalContentStorage.ETags").isNull());
    tick(200);
    tick(16);
    EXPECT_EQ(SmartSharedObject::GetObject("LocalContentStorage.ETags").asText(), "second");
    EXPECT_FALSE(SmartSharedObject::HasPending());
}

TEST_F(SmartSharedObjectTest, ABatchAsksTheFreeSpaceOnceAndKeepsEveryValue) {
    SmartSharedObject::SetObjectDelayed("LocalContentStorage.ETags", Value::MakeMap({{"a.png", "e1"}}));
    SmartSharedObject::SetObjectDelayed("LocalContentStorage.Expiration", Value::MakeMap({{"a.png", 99}}));
    SmartSharedObject::SetObjectDelayed("want_to_be_chromebook", "false");
    // Read after the three calls, since handing in a value may ask for the free space as well. The
    // difference of 1 therefore belongs to the write of the batch alone.
    const int64_t queriesBefore = PrivateFiles::FreeSpaceQueries();
    tick(3000);
    EXPECT_EQ(PrivateFiles::FreeSpaceQueries() - queriesBefore, 1);
    EXPECT_FALSE(SmartSharedObject::HasPending());
    restart();
    EXPECT_EQ(SmartSharedObject::GetObject("LocalContentStorage.ETags"), Value::MakeMap({{"a.png", "e1"}}));
    EXPECT_EQ(SmartSharedObject::GetObject("LocalContentStorage.Expiration"), Value::MakeMap({{"a.png", 99}}));
    EXPECT_EQ(SmartSharedObject::GetObject("want_to_be_chromebook").asText(), "false");
}

// The space suffices when the values are handed in but not when the batch falls due. The batch is
// then given up, not kept for later: the flush after space has returned writes nothing, so
// LoginFlow is still 0.
TEST_F(SmartSharedObjectTest, ABatchThatEndsOnAFullDiskIsDropped) {
    SmartSharedObject::SetObject("LoginFlow", 0);
    SmartSharedObject::SetObjectDelayed("LoginFlow", 1);
    SmartSharedObject::SetObjectDelayed("want_to_be_chromebook", "true");
    PrivateFiles::OverrideFreeSpace(TOO_LITTLE_SPACE);
    tick(3000);
    EXPECT_FALSE(SmartSharedObject::HasPending());
    PrivateFiles::OverrideFreeSpace(PLENTY_OF_SPACE);
    SmartSharedObject::FlushPending();
    restart();
    EXPECT_EQ(SmartSharedObject::GetObject("LoginFlow").asInt(), 0);
    EXPECT_TRUE(SmartSharedObject::GetObject("want_to_be_chromebook").isNull());
}

// The queued 0 is older than the direct 1 and must not overwrite it when the batch is written at
// last.
TEST_F(SmartSharedObjectTest, ALaterDirectWriteWinsAndExitFlushesTheBatch) {
    SmartSharedObject::SetObjectDelayed("LoginFlow", 0);
    SmartSharedObject::SetObject("LoginFlow", 1);
    SmartSharedObject::SetObjectDelayed("UserCredentialsMagicWord", 7);
    // No tick runs in this test, so the 7 can reach the disk only through the exit.
    ApplicationStateHandler::app->onExiting();
    restart();
    EXPECT_EQ(SmartSharedObject::GetObject("LoginFlow").asInt(), 1);
    EXPECT_EQ(SmartSharedObject::GetObject("UserCredentialsMagicWord").asInt(), 7);
}

}  // namespace
}  // namespace tl
