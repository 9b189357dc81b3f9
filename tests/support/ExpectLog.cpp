/*
 * Swaps the log listener for the length of a scope, so that a test can count errors or read the
 * lines logged. Each listener here still hands its line on to GameLog, directly or through
 * FailOnError, and the end of the outermost counting scope or of a recording scope installs
 * FailOnError. The state is shared by the whole program, not held in the scope objects; the kept
 * lines and the watches are guarded by one mutex.
 */
#include "support/ExpectLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/GameLog.h"

namespace tl::test {
namespace {

int gExpectedErrors = 0;
int gScopes = 0;

void CountErrors(LogLevel level, std::string_view message) {
    GameLog::Hear(level, message);
    if (level >= LogLevel::Error) {
        ++gExpectedErrors;
    }
}

std::vector<std::string>& RecordedLines() {
    static std::vector<std::string> lines;
    return lines;
}

struct LineWatch {
    std::string text;
    std::function<void(const std::string& line)> heard;
};

std::vector<LineWatch>& LineWatches() {
    static std::vector<LineWatch> watches;
    return watches;
}

/// The game's threads log while the test reads what was kept.
std::mutex& RecordedLinesGuard() {
    static std::mutex guard;
    return guard;
}

// Copies the matching callbacks under the guard and calls them after releasing it. The mutex is
// not recursive, so a callback that called containing() or onLine() with it held would lock it
// twice.
void RecordAndFailOnError(LogLevel level, std::string_view message) {
    std::vector<std::function<void(const std::string&)>> heard;
    {
        const std::lock_guard lock(RecordedLinesGuard());
        RecordedLines().emplace_back(message);
        for (const LineWatch& watch : LineWatches()) {
            if (message.find(watch.text) != std::string_view::npos) {
                heard.push_back(watch.heard);
            }
        }
    }
    // Outside the guard, so that a watch may read the lines kept.
    const std::string line(message);
    for (const auto& hear : heard) {
        hear(line);
    }
    FailOnError(level, message);
}

}  // namespace

ExpectLoggedErrors::ExpectLoggedErrors() {
    // Only the outermost scope resets the count and installs the listener. With two nested scopes
    // gScopes goes 0, 1, 2, 1, 0, and the inner one's count() includes errors logged earlier in
    // the outer.
    if (gScopes++ == 0) {
        gExpectedErrors = 0;
        SetLogListener(&CountErrors);
    }
}

ExpectLoggedErrors::~ExpectLoggedErrors() {
    if (--gScopes == 0) {
        SetLogListener(&FailOnError);
    }
}

int ExpectLoggedErrors::count() const {
    return gExpectedErrors;
}

RecordLoggedLines::RecordLoggedLines() {
    {
        const std::lock_guard lock(RecordedLinesGuard());
        RecordedLines().clear();
        LineWatches().clear();
    }
    SetLogListener(&RecordAndFailOnError);
}

RecordLoggedLines::~RecordLoggedLines() {
    // The listener is replaced before the clearing, so that lines logged afterwards are not added
    // to the emptied store.
    SetLogListener(&FailOnError);
    const std::lock_guard lock(RecordedLinesGuard());
    RecordedLines().clear();
    LineWatches().clear();
}

// Returns copies, which stay valid while other threads go on logging. An empty `text` matches
// every line.
std::vector<std::string> RecordLoggedLines::containing(const std::string& text) const {
    const std::lock_guard lock(RecordedLinesGuard());
    std::vector<std::string> found;
    for (const std::string& line : RecordedLines()) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

void RecordLoggedLines::onLine(const std::string& text, std::function<void(const std::string& line)> heard) {
    const std::lock_guard lock(RecordedLinesGuard());
    // Lines already kept are not replayed to a new watch.
    LineWatches().push_back({text, std::move(heard)});
}

}  // namespace tl::test
