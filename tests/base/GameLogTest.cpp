/*
 * Sends log lines into a game's own file through `GameLog` and checks what that file and the tail
 * meant for failure messages contain. Whether lines are kept is static state in `GameLog`, shared
 * by the tests of one process: `KeepIn` starts it, `StopKeeping` ends it, and the fixture's
 * teardown ends it again in case a test has not. The file is read back only after the keeping has
 * stopped.
 */
#include "support/GameLog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/Log.h"

namespace tl::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameLogTest : public testing::Test {
protected:
    void TearDown() override {
        GameLog::StopKeeping();
        std::error_code ignored;
        // The `error_code` overload reports a failure instead of throwing, so cleaning up cannot
        // fail a test.
        std::filesystem::remove_all(mFolder, ignored);
    }

    const std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("tl-game-log-" + std::to_string(::getpid()));
    // Built from `mFolder`, so it has to be declared after it.
    const std::filesystem::path mFile = mFolder / "game.log";
};

TEST_F(GameLogTest, KeepsTheLinesInItsFileAndAnErrorStillFailsTheTest) {
    GameLog::KeepIn(mFile);
    LogInfo("the own robot stands in row {}", 624);
    // A logged error raises a test failure; the macro catches it and checks its text, so this test
    // passes.
    EXPECT_NONFATAL_FAILURE(LogError("the room refused the join"), "logged error: the room refused the join");
    GameLog::StopKeeping();
    LogInfo("a line after the game");

    const std::string kept = ReadFile(mFile);
    EXPECT_NE(kept.find("== GameLogTest.KeepsTheLinesInItsFileAndAnErrorStillFailsTheTest =="), std::string::npos);
    EXPECT_NE(kept.find("info the own robot stands in row 624"), std::string::npos) << kept;
    EXPECT_NE(kept.find("error the room refused the join"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("a line after the game"), std::string::npos) << kept;
}

TEST_F(GameLogTest, AFailureShowsTheLastLinesThatNoEarlierFailureShowed) {
    GameLog::KeepIn(mFile);
    for (int line = 1; line <= GameLog::TAIL_LINES + 10; ++line) {
        LogInfo("line {} of the game", line);
    }
    const std::string first = GameLog::UnshownTail();
    EXPECT_EQ(first.find("line 10 of the game\n"), std::string::npos) << "older lines stay in the file";
    EXPECT_NE(first.find("line 11 of the game\n"), std::string::npos) << first;
    EXPECT_NE(first.find("line 60 of the game\n"), std::string::npos) << first;
    EXPECT_NE(first.find(mFile.string()), std::string::npos) << "names where the rest are";

    // Asking for the tail also marks its lines as shown, so a second call at once has none left.
    EXPECT_NE(GameLog::UnshownTail().find("no line since the last shown"), std::string::npos);
    LogInfo("a later line");
    const std::string later = GameLog::UnshownTail();
    EXPECT_NE(later.find("last 1 lines"), std::string::npos) << later;
    EXPECT_EQ(later.find("line 60 of the game"), std::string::npos) << later;
}

TEST_F(GameLogTest, ShowsNothingWhileNoGameIsKept) {
    LogInfo("a unit test's line");
    EXPECT_EQ(GameLog::UnshownTail(), "");
}

}  // namespace
}  // namespace tl::test
