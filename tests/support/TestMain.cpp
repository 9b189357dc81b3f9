#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"

namespace {

// A logged error is a failure of whatever test was running.
void FailOnError(tl::LogLevel level, std::string_view message) {
    if (level >= tl::LogLevel::Error) {
        ADD_FAILURE() << "logged error: " << message;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tl::SetLogListener(&FailOnError);
    return RUN_ALL_TESTS();
}
