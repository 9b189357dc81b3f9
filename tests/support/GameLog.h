#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace tl::test {

/// The log of a game that runs inside the test program. While it is kept, the game's lines go to its file instead of
/// the test's output, so that the output stays short enough to read; each failure shows the lines that led to it.
class GameLog final {
public:
    /// How many of the game's last lines a failure shows.
    static constexpr int TAIL_LINES = 50;

    /// From now on the lines go to `file` (appended to, with a heading naming the running test). In a program that
    /// does not show the tails, such as a benchmark, they stay where they are.
    static void KeepIn(const std::filesystem::path& file);
    /// The lines go to the test's output again.
    static void StopKeeping();

    /// Hears one line, as the log's listener: into the kept file, when there is one.
    static void Hear(LogLevel level, std::string_view message);
    /// The game's last lines that no earlier failure showed, with where the rest are; empty when none is kept.
    static std::string UnshownTail();
    /// Has every failure of the test program show the game's last lines after it.
    static void ShowTailAfterFailures();
};

/// The test program's log listener: every line is heard by the game's log, and a logged error fails the running test.
void FailOnError(LogLevel level, std::string_view message);

}  // namespace tl::test
