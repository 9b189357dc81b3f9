/*
 * Gives a test a signed-in player, an empty local store in a directory of its own and a clock that
 * moves only when told to. SetUp prepares the directory and the time before it creates the storage
 * objects, and TearDown undoes the process-wide settings apart from the time zone. Derived
 * fixtures that override either method must call the base version.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "../CatalogTestSupport.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/config/OSConfig.h"
#include "platform/Clock.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {

/// A signed-in player (actor 7 in "DE") on this desktop edition with a private local store, the device clock
/// stopped in the morning of a day, UTC.
class PlayerStoreTest : public ::testing::Test {
protected:
    static constexpr int64_t PLENTY_OF_SPACE = 10'000'000'000;
    static constexpr int64_t TOO_LITTLE_SPACE = 1'000;
    // 2023-11-14 10:00:00 UTC.
    static constexpr int64_t MORNING = 1'699'956'000'000;
    static constexpr int64_t HOUR = 3'600'000;

    void SetUp() override {
        // tzset makes the C library pick up the new zone, so local time equals UTC on every
        // machine.
        setenv("TZ", "UTC", 1);
        tzset();
        // The process id and the test name keep parallel runs out of one another's files.
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-player-store-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        PrivateFiles::OverrideFreeSpace(PLENTY_OF_SPACE);
        // Stores opened by an earlier test must be forgotten, or they could be reused in place of
        // the new directory.
        LocalStore::ForgetOpened();
        SetDeviceTime(MORNING);
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
        player.user->ActorId = 7;
        player.user->Country = "DE";
    }
    void TearDown() override {
        ApplicationStateHandler::storage = nullptr;
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
        Clock::UseRealClocks();
    }

    /// Stops the device clock at `ms` since 1970.
    static void SetDeviceTime(int64_t ms) {
        // The process clock and the last delta time restart at zero together with the new wall
        // time, and OSConfig is initialized again afterwards. Tests may call this midway to move
        // time on.
        Clock::SetWallMs(ms);
        Clock::SetProcessMs(0);
        DeltaTime::pLastTime = 0;
        OSConfig::Initialize();
    }
    static Value Json(std::string_view text) {
        Result<Value> parsed = ParseJson(text);
        EXPECT_TRUE(parsed.ok()) << text;
        return parsed.ok() ? parsed.value() : Value();
    }

    // Being a member, the player exists before SetUp fills it in and outlives TearDown.
    SignedInPlayer player;

private:
    std::filesystem::path mRoot;
};

}  // namespace tl::test
