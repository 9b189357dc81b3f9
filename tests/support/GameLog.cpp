#include "support/GameLog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>

namespace tl::test {
namespace {

/// How long a failure's report waits for a line being written: a game stuck writing one does not hold the report.
constexpr std::chrono::seconds REPORT_WAIT{5};

struct KeptLog {
    std::timed_mutex guard;  // the backend's threads log too
    std::filesystem::path path;
    /// The files written in this run of the program: each starts empty, and the tests after the first append.
    std::set<std::filesystem::path> begun;
    std::ofstream file;
    std::deque<std::string> tail;
    /// How many lines have been kept, and how many of them a failure has shown.
    int64_t lines = 0;
    int64_t shownUpTo = 0;
    /// Whether the program shows the tails, which a test program's main asks for and a benchmark's does not.
    bool showingTails = false;
};

KeptLog& Kept() {
    static KeptLog kept;
    return kept;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Fatal:
        return "critical";
    }
    return "info";
}

/// The line as the program's own log would print it: the time of day, the level and the message.
std::string FormatLine(LogLevel level, std::string_view message) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}.{:03} {} {}", local.tm_hour, local.tm_min, local.tm_sec, millis,
                       LevelName(level), message);
}

/// The level below which the program's own log writes nothing.
LogLevel BuildsThreshold() {
#ifdef NDEBUG
    return LogLevel::Info;
#else
    return LogLevel::Debug;
#endif
}

std::string RunningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("(between tests)");
}

/// Shows the game's last lines after each failure that gtest prints.
class TailAfterFailures final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) {
            return;
        }
        const std::string tail = GameLog::UnshownTail();
        if (!tail.empty()) {
            std::cout << tail << std::flush;
        }
    }
};

}  // namespace

void GameLog::KeepIn(const std::filesystem::path& file) {
    KeptLog& kept = Kept();
    {
        std::lock_guard lock(kept.guard);
        if (!kept.showingTails) {
            return;
        }
        if (kept.path != file) {
            kept.file.close();
            std::error_code ignored;
            std::filesystem::create_directories(file.parent_path(), ignored);
            const bool begun = !kept.begun.insert(file).second;
            kept.file.open(file, begun ? std::ios::app : std::ios::trunc);
            kept.path = file;
        }
        kept.file << "== " << RunningTestName() << " ==\n" << std::flush;
        kept.tail.clear();
        kept.shownUpTo = kept.lines;
    }
    // Only what ends the program still reaches the test's output as it happens.
    SetLogLevel(LogLevel::Fatal);
}

void GameLog::StopKeeping() {
    KeptLog& kept = Kept();
    std::lock_guard lock(kept.guard);
    if (!kept.file.is_open()) {
        return;
    }
    SetLogLevel(BuildsThreshold());
    kept.file.close();
    kept.path.clear();
    kept.tail.clear();
    kept.shownUpTo = kept.lines;
}

void GameLog::Hear(LogLevel level, std::string_view message) {
    if (level < BuildsThreshold()) {
        return;
    }
    KeptLog& kept = Kept();
    std::lock_guard lock(kept.guard);
    if (!kept.file.is_open()) {
        return;
    }
    std::string line = FormatLine(level, message);
    // Flushed at once: a program that the watchdog ends, or that crashes, leaves its last lines in the file.
    kept.file << line << '\n' << std::flush;
    kept.tail.push_back(std::move(line));
    if (kept.tail.size() > static_cast<size_t>(TAIL_LINES)) {
        kept.tail.pop_front();
    }
    ++kept.lines;
}

std::string GameLog::UnshownTail() {
    KeptLog& kept = Kept();
    std::unique_lock lock(kept.guard, REPORT_WAIT);
    if (!lock.owns_lock()) {
        return "[ game log ] (its last lines are being written: see the game's log file)\n";
    }
    if (kept.path.empty()) {
        return {};
    }
    const int64_t unshown = std::min<int64_t>(kept.lines - kept.shownUpTo, static_cast<int64_t>(kept.tail.size()));
    kept.shownUpTo = kept.lines;
    if (unshown == 0) {
        return "[ game log ] no line since the last shown; the whole log is " + kept.path.string() + "\n";
    }
    std::string text = "[ game log ] the game's last " + std::to_string(unshown) + " lines (the whole log is " +
                       kept.path.string() + "):\n";
    for (auto line = kept.tail.end() - unshown; line != kept.tail.end(); ++line) {
        text += "[ game log ] " + *line + "\n";
    }
    return text;
}

void GameLog::ShowTailAfterFailures() {
    {
        std::lock_guard lock(Kept().guard);
        Kept().showingTails = true;
    }
    // gtest owns its listeners; this one comes after the printer, so that the tail follows the failure.
    testing::UnitTest::GetInstance()->listeners().Append(new TailAfterFailures());
}

void FailOnError(LogLevel level, std::string_view message) {
    GameLog::Hear(level, message);
    if (level >= LogLevel::Error) {
        ADD_FAILURE() << "logged error: " << message;
    }
}

}  // namespace tl::test
