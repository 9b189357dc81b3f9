// The programs that a play scenario starts never outlive it: neither when it ends them nor when it dies itself.
#include "support/play/LoggedProgram.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "support/ChildProcess.h"
#include "support/ScopedEnvironment.h"
#include "support/play/ProgramEnvironment.h"

namespace tl::test {
namespace {

constexpr int GONE_TIMEOUT_MS = 10000;

std::filesystem::path LogFolder() {
    return std::filesystem::current_path() / "build" / "play" / "harness";
}

TEST(LoggedProgramTest, StoppingAProgramEndsWhatItStartedToo) {
    LoggedProgram shell("sh", {"-c", "sleep 600 & echo started $!; wait"}, {}, LogFolder() / "shell.log");
    ASSERT_TRUE(shell.WaitForLine("started ", 10000)) << shell.Text();
    const std::string text = shell.Text();
    const pid_t sleeper = std::stoi(text.substr(text.find("started ") + 8));
    ASSERT_TRUE(ProcessAlive(sleeper));
    shell.Stop(5000);
    EXPECT_TRUE(ProcessGoneWithin(sleeper, GONE_TIMEOUT_MS)) << "the shell's own child outlived it";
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
    ASSERT_TRUE(ProcessAlive(sleeper));
    kill(testProgram, SIGKILL);
    waitpid(testProgram, nullptr, 0);
    EXPECT_TRUE(ProcessGoneWithin(sleeper, GONE_TIMEOUT_MS)) << "the program outlived the test program that started it";
}

/// Short stall bounds for the waits' tests: a wait of 400 ms or more through which nothing is written leaves the
/// program stalled, and a stalled program's waits last 100 ms.
constexpr int STALL_AFTER_MS = 400;
constexpr int STALLED_WAIT_MS = 100;
constexpr int POLL_MS = 10;
/// Far more than a cut-short wait takes even on a busy machine, and far less than a whole one.
constexpr int CUT_SHORT_MS = 1500;
constexpr int WHOLE_WAIT_MS = 3000;

/// How long `WaitUntil` took for something that never comes, in ms, and how it ended.
std::pair<int64_t, LoggedProgram::WaitEnd> WaitForNothing(LoggedProgram& program, int timeoutMs) {
    const auto start = std::chrono::steady_clock::now();
    const LoggedProgram::WaitEnd end = program.WaitUntil([] { return false; }, timeoutMs, POLL_MS);
    const auto took = std::chrono::steady_clock::now() - start;
    return {std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), end};
}

TEST(LoggedProgramTest, AProgramSilentThroughAWholeStepCutsItsNextWaitsShortUntilItWritesAgain) {
    // It writes a line, falls silent and still, writes again when told (a line through a pipe that it waits on),
    // then stays silent and still for good.
    const std::filesystem::path go = LogFolder() / "stall-go";
    std::filesystem::create_directories(LogFolder());
    std::filesystem::remove(go);
    ASSERT_EQ(mkfifo(go.c_str(), 0600), 0);
    LoggedProgram program("sh", {"-c", "echo up; read word < " + go.string() + "; echo again; sleep 600"}, {},
                          LogFolder() / "stall.log");
    program.setStallBounds(STALL_AFTER_MS, STALLED_WAIT_MS);
    ASSERT_TRUE(program.WaitForLine("up", GONE_TIMEOUT_MS));

    // A look shorter than a step leaves no stall, however silent the program.
    EXPECT_EQ(WaitForNothing(program, STALL_AFTER_MS / 2).second, LoggedProgram::WaitEnd::RanOut);
    // A step's whole wait without a line: stalled, and the next step fails at once.
    EXPECT_EQ(WaitForNothing(program, STALL_AFTER_MS).second, LoggedProgram::WaitEnd::Stalled);
    const auto [cutShort, stalled] = WaitForNothing(program, WHOLE_WAIT_MS);
    EXPECT_EQ(stalled, LoggedProgram::WaitEnd::Stalled);
    EXPECT_LT(cutShort, CUT_SHORT_MS) << "a stalled program's wait should be cut short";
    EXPECT_TRUE(program.Stalled()) << "what the other players' waits ask";

    // Once it writes again, a wait is whole again.
    std::ofstream(go) << "go\n";
    ASSERT_TRUE(program.WaitForLine("again", GONE_TIMEOUT_MS));
    EXPECT_FALSE(program.Stalled());
    const auto [whole, ranOut] = WaitForNothing(program, WHOLE_WAIT_MS);
    EXPECT_EQ(ranOut, LoggedProgram::WaitEnd::Stalled) << "silent through the whole wait, so stalled again";
    EXPECT_GE(whole, WHOLE_WAIT_MS);
    program.Stop(GONE_TIMEOUT_MS);
    EXPECT_FALSE(program.Stalled()) << "an ended program is not stalled";
}

TEST(LoggedProgramTest, AQuietProgramThatRunsOnIsNotTakenForStalled) {
    // It writes a line, then works on without a word, as a game that draws frames and has nothing to say.
    LoggedProgram program("sh", {"-c", "echo up; while :; do :; done"}, {}, LogFolder() / "quiet.log");
    program.setStallBounds(STALL_AFTER_MS, STALLED_WAIT_MS);
    ASSERT_TRUE(program.WaitForLine("up", GONE_TIMEOUT_MS));
    const auto [whole, ranOut] = WaitForNothing(program, WHOLE_WAIT_MS);
    EXPECT_EQ(ranOut, LoggedProgram::WaitEnd::RanOut);
    EXPECT_GE(whole, WHOLE_WAIT_MS);
    EXPECT_FALSE(program.Stalled());
    ASSERT_TRUE(program.lastWaitRunMs());
    EXPECT_GT(*program.lastWaitRunMs(), 0) << "its main thread ran through the wait";
    program.Stop(GONE_TIMEOUT_MS);
}

TEST(LoggedProgramTest, AMainThreadsTimeIsWhatItHadOfTheProgramsLife) {
    LoggedProgram busy("sh", {"-c", "echo up; while :; do :; done"}, {}, LogFolder() / "busy.log");
    LoggedProgram idle("sh", {"-c", "echo up; sleep 30"}, {}, LogFolder() / "idle.log");
    ASSERT_TRUE(busy.WaitForLine("up", GONE_TIMEOUT_MS));
    ASSERT_TRUE(idle.WaitForLine("up", GONE_TIMEOUT_MS));
    constexpr int LIVED_MS = 1000;
    std::this_thread::sleep_for(std::chrono::milliseconds(LIVED_MS));
    // Its run and its wait for a core are parts of its life that never overlap.
    constexpr double READING_SLACK_MS = 50;
    for (LoggedProgram* program : {&busy, &idle}) {
        const std::optional<ThreadTime> used = program->MainThreadTime();
        ASSERT_TRUE(used);
        EXPECT_LE(used->ranMs + used->queuedMs.value_or(0), program->AliveMs() + READING_SLACK_MS);
    }
    EXPECT_GT(busy.MainThreadTime()->ranMs, 0) << "a busy program runs whenever it gets a core";
    EXPECT_LT(idle.MainThreadTime()->ranMs, idle.AliveMs() / 2) << "a sleeping one hardly runs";
    busy.Stop(GONE_TIMEOUT_MS);
    EXPECT_FALSE(busy.MainThreadTime()) << "an ended program has no main thread";
    idle.Stop(GONE_TIMEOUT_MS);
}

TEST(LoggedProgramTest, AWaitEndsWhenItsThingComesOrTheProgramEnds) {
    LoggedProgram program("sh", {"-c", "echo one; sleep 0.2; echo two"}, {}, LogFolder() / "ends.log");
    EXPECT_EQ(program.WaitUntil([&] { return program.CountLines("two") > 0; }, GONE_TIMEOUT_MS, POLL_MS),
              LoggedProgram::WaitEnd::Arrived);
    const auto [took, end] = WaitForNothing(program, GONE_TIMEOUT_MS);
    EXPECT_EQ(end, LoggedProgram::WaitEnd::Ended);
    EXPECT_LT(took, GONE_TIMEOUT_MS) << "an ended program's wait should end with it";
}

// A drive still held as a portal takes the robot reads on into the next scene: the caller's next wait must still see
// what that scene wrote first.
TEST(LoggedProgramTest, AWaitCanLookAgainAfterALineThatALaterWaitReadPast) {
    LoggedProgram program("sh", {"-c", "echo drives off; echo scene changes; echo scene entered; echo lets go"}, {},
                          LogFolder() / "look-after.log");
    ASSERT_TRUE(program.WaitForLine("lets go", GONE_TIMEOUT_MS)) << program.Text();
    EXPECT_FALSE(program.WaitForLine("scene entered", 0)) << "the wait for the later line read past it";
    ASSERT_TRUE(program.LookAfterLine(0, "scene changes"));
    EXPECT_TRUE(program.WaitForLine("scene entered", 0));
    EXPECT_FALSE(program.LookAfterLine(0, "never written"));
    EXPECT_FALSE(program.WaitForLine("scene entered", 0)) << "a line not found leaves the place where it was";
}

/// A program starts with the whole environment that it is given, and is found on that environment's PATH: what the
/// process's own environment says by then counts for nothing, so a thread can start one while another changes that.
TEST(LoggedProgramTest, AProgramStartsWithTheEnvironmentItIsGivenAndIsFoundOnItsPath) {
    ScopedEnvironment changed;
    changed.set("TL_HARNESS_LATER", std::nullopt);
    const ProgramEnvironment earlier = ProgramEnvironment().with({{"TL_HARNESS_GIVEN", "given"}});
    changed.set("TL_HARNESS_LATER", "later");
    changed.set("PATH", (LogFolder() / "no-programs-here").string());

    LoggedProgram shell("sh", {"-c", "echo given=$TL_HARNESS_GIVEN later=$TL_HARNESS_LATER"}, earlier,
                        LogFolder() / "environment.log");
    ASSERT_EQ(shell.WaitForExit(GONE_TIMEOUT_MS), 0) << shell.Text();
    EXPECT_EQ(shell.Text(), "given=given later=\n");
    EXPECT_THROW(LoggedProgram("sh", {"-c", "true"}, {}, LogFolder() / "no-path.log"), std::runtime_error)
        << "a program is looked for on the PATH of the environment that it starts with";
}

TEST(LoggedProgramTest, AMissingProgramFailsToStart) {
    EXPECT_THROW(LoggedProgram("no-such-program-anywhere", {}, {}, LogFolder() / "missing.log"), std::runtime_error);
}

}  // namespace
}  // namespace tl::test
