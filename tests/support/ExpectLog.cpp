#include "support/ExpectLog.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

int gExpectedErrors = 0;
int gScopes = 0;

void CountErrors(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) {
        ++gExpectedErrors;
    }
}

void FailOnError(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) {
        ADD_FAILURE() << "logged error: " << message;
    }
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

}  // namespace tl::test
