// The programs that a play scenario starts never outlive it: neither when it ends them nor when it dies itself.
#include "support/play/LoggedProgram.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace tl::test {
namespace {

constexpr int GONE_TIMEOUT_MS = 10000;

std::filesystem::path LogFolder() {
    return std::filesystem::current_path() / "build" / "play" / "harness";
}

// Whether a process is still alive: one that is gone or only waits to be reaped (a zombie) is not.
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    const size_t state = line.rfind(')') + 2;
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

bool GoneWithin(pid_t pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Alive(pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(LoggedProgramTest, StoppingAProgramEndsWhatItStartedToo) {
    LoggedProgram shell("sh", {"-c", "sleep 600 & echo started $!; wait"}, {}, LogFolder() / "shell.log");
    ASSERT_TRUE(shell.WaitForLine("started ", 10000)) << shell.Text();
    const std::string text = shell.Text();
    const pid_t sleeper = std::stoi(text.substr(text.find("started ") + 8));
    ASSERT_TRUE(Alive(sleeper));
    shell.Stop(5000);
    EXPECT_TRUE(GoneWithin(sleeper, GONE_TIMEOUT_MS)) << "the shell's own child outlived it";
}

TEST(LoggedProgramTest, AProgramDiesWithTheTestProgramThatStartedIt) {
    // A stand-in for a test program: it starts a long program, tells its pid, and is killed as a crash would be.
    int pidPipe[2];
    ASSERT_EQ(pipe(pidPipe), 0);
    const pid_t testProgram = fork();
    ASSERT_GE(testProgram, 0);
    if (testProgram == 0) {
        close(pidPipe[0]);
        LoggedProgram sleeper("sleep", {"600"}, {}, LogFolder() / "orphan.log");
        const pid_t pid = sleeper.pid();
        [[maybe_unused]] const ssize_t written = write(pidPipe[1], &pid, sizeof(pid));
        pause();
        _exit(0);
    }
    close(pidPipe[1]);
    pid_t sleeper = -1;
    const ssize_t got = read(pidPipe[0], &sleeper, sizeof(sleeper));
    close(pidPipe[0]);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof(sleeper)));
    ASSERT_TRUE(Alive(sleeper));
    kill(testProgram, SIGKILL);
    waitpid(testProgram, nullptr, 0);
    EXPECT_TRUE(GoneWithin(sleeper, GONE_TIMEOUT_MS)) << "the program outlived the test program that started it";
}

TEST(LoggedProgramTest, AMissingProgramFailsToStart) {
    EXPECT_THROW(LoggedProgram("no-such-program-anywhere", {}, {}, LogFolder() / "missing.log"), std::runtime_error);
}

}  // namespace
}  // namespace tl::test
