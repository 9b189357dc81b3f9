// A player's display takes input from the presence keeper's thread while the test's own thread goes on, and may
// change the process's environment meanwhile.
#include "support/play/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/ScopedEnvironment.h"

namespace tl::test {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

std::filesystem::path DisplayFolder() {
    return std::filesystem::current_path() / "build" / "play" / "harness" / "display";
}

/// xdotool starts with the environment that the display was made in, and its own display's name over it: neither a
/// variable set since, nor a PATH or a folder for temporary files that no longer hold anything, reaches it.
TEST(XvfbDisplayTest, XdotoolRunsWithTheEnvironmentThatTheDisplayWasMadeIn) {
    ScopedEnvironment changed;
    changed.set("TL_HARNESS_LATER", std::nullopt);
    const XvfbDisplay display(WIDTH, HEIGHT, DisplayFolder());
    changed.set("TL_HARNESS_LATER", "later");
    changed.set("PATH", (DisplayFolder() / "no-programs-here").string());
    changed.set("TMPDIR", (DisplayFolder() / "no-such-folder").string());

    const std::optional<std::string> said =
        display.Xdotool({"exec", "--sync", "/bin/sh", "-c", "echo later=$TL_HARNESS_LATER display=$DISPLAY"});
    ASSERT_TRUE(said);
    EXPECT_EQ(*said, "later= display=" + display.name() + "\n");
}

/// The presence keeper's nudges, from a thread of its own, while the test's thread sets and unsets variables, so
/// that the C library grows and moves the environment's table: a run that read the process's environment would read
/// it as it is rewritten.
TEST(XvfbDisplayTest, XdotoolRunsFromAnotherThreadWhileTheEnvironmentChanges) {
    constexpr int NUDGES = 20;
    constexpr int VARIABLES = 200;
    const XvfbDisplay display(WIDTH, HEIGHT, DisplayFolder());
    std::atomic<int> failed = 0;
    std::atomic<bool> done = false;
    std::thread keeper([&] {
        for (int nudge = 0; nudge < NUDGES; ++nudge) {
            if (!display.Xdotool({"mousemove_relative", "--", "3", "0", "mousemove_relative", "--", "-3", "0"})) {
                ++failed;
            }
        }
        done = true;
    });
    for (int round = 0; !done; ++round) {
        for (int variable = 0; variable < VARIABLES; ++variable) {
            const std::string name = "TL_HARNESS_CHURN_" + std::to_string(variable);
            if (round % 2 == 0) {
                setenv(name.c_str(), std::to_string(round).c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    keeper.join();
    for (int variable = 0; variable < VARIABLES; ++variable) {
        unsetenv(("TL_HARNESS_CHURN_" + std::to_string(variable)).c_str());
    }
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace tl::test
