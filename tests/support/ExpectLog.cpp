#include "support/ExpectLog.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

void RecordAndFailOnError(LogLevel level, std::string_view message) {
    RecordedLines().emplace_back(message);
    FailOnError(level, message);
}

}  // namespace

ExpectLoggedErrors::ExpectLoggedErrors() {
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
    RecordedLines().clear();
    SetLogListener(&RecordAndFailOnError);
}

RecordLoggedLines::~RecordLoggedLines() {
    SetLogListener(&FailOnError);
    RecordedLines().clear();
}

std::vector<std::string> RecordLoggedLines::containing(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : RecordedLines()) {
        if (line.find(text) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace tl::test
