#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for here, while the graphics driver's worker threads wait idle. At exit the driver tears
    // them down, and the leak checker crashes when it stops a thread that is half gone. Later checks do nothing.
    __lsan_do_leak_check();
#endif
    return result;
}
