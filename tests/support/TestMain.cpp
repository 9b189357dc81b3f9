#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Log.h"
#include "support/GameLog.h"
#include "support/GamesSeed.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Puts a desktop opener that does nothing first on the PATH, for this program and all that it starts: a link that
/// a game under test opens (the privacy page, the shop) never reaches the browser of whoever runs the tests.
/// Gives the stand-in's folder, or an empty path when none could be made.
std::filesystem::path PutAsideTheDesktopOpener() {
    std::string folder = (std::filesystem::temp_directory_path() / "tl-opener-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        return {};
    }
    const std::filesystem::path opener = std::filesystem::path(folder) / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    chmod(opener.c_str(), 0755);
    const char* path = std::getenv("PATH");
    setenv("PATH", (folder + ":" + (path ? path : "")).c_str(), 1);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A logged error is a failure of whatever test was running; a game that runs in the program logs to a file.
    tl::SetLogListener(&tl::test::FailOnError);
    tl::test::GameLog::ShowTailAfterFailures();
    tl::test::ReplayDrawsInEveryTest();
    const std::filesystem::path opener = PutAsideTheDesktopOpener();
    const int result = RUN_ALL_TESTS();
    if (!opener.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(opener, ignored);
    }
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for here, while the graphics driver's worker threads wait idle. At exit the driver tears
    // them down, and the leak checker crashes when it stops a thread that is half gone. Later checks do nothing.
    __lsan_do_leak_check();
#endif
    return result;
}
