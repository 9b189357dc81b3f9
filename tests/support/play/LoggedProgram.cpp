/*
 * Runs a program as a child process whose output goes to a log file, and answers questions about
 * it from that file and from the process's state. The queries on lines first take in what the log
 * has gained, through `readNewLines`, and then search the lines kept in memory. The end of a
 * started program is noticed in `reap`, which keeps the exit status, since the system hands it out
 * only once. Waits poll both sources, so they end early when the program does. `WaitUntil` also
 * remembers a stalled program and cuts later waits short.
 */
#include "support/play/LoggedProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/ChildProcess.h"
#include "support/ThreadTime.h"

namespace tl::test {
namespace {

constexpr int POLL_INTERVAL_MS = 50;
/// A program whose main thread ran for less than this share of a wait did not go on through it: it stood (in a lock,
/// in a buffer swap that waits for starved threads). One that draws frames, however slowly, runs for more, even
/// quietly, without writing a line.
constexpr double STALLED_RUN_SHARE = 0.01;

// The pointers lead into the strings themselves, so `texts` must outlive them and stay unchanged
// until the program is started. The null at the end is how `execve` finds the end of a list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// In the forked child, before it becomes the program: only calls that are safe between fork and exec. The child
// leads a process group of its own, so that a signal to the group reaches what it starts; forked to die with the
// test program, however that ends, it leaves no game, backend or X server behind a crashed test. Its program's file
// was found beforehand, so that it reads nothing of the environment that it was forked with.
[[noreturn]] void RunInChild(const std::string& file, const std::vector<char*>& argv, const std::vector<char*>& envp,
                             int input, int output, int startFailure) {
    setpgid(0, 0);
    // The copies that `dup2` makes stay open through `execve`, while the descriptors they were
    // made from close there by `O_CLOEXEC`.
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execve(file.c_str(), argv.data(), envp.data());
    // Reached only when `execve` failed, as it does not return otherwise. `_exit` then leaves
    // without running the exit handlers or flushing the buffers that the child inherited from the
    // test program.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(startFailure, &error, sizeof(error));
    _exit(127);
}

}  // namespace

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return folder;
}

LoggedProgram::LoggedProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const ProgramEnvironment& environment, const std::filesystem::path& logFile)
    : mLogFile(logFile), mStartedAt(std::chrono::steady_clock::now()) {
    const std::optional<std::filesystem::path> file = environment.find(program);
    if (!file) {
        throw std::runtime_error("cannot start " + program.string() + ": it is on no folder of the PATH");
    }
    std::filesystem::create_directories(logFile.parent_path());
    std::vector<std::string> argvTexts = {program.string()};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    // The texts and pointer lists are complete before the fork, so the child needs no memory
    // allocation to use them.
    const std::string fileText = file->string();
    std::vector<std::string> envTexts = environment.variables();
    std::vector<char*> argv = PointersTo(argvTexts);
    std::vector<char*> envp = PointersTo(envTexts);
    const int output = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // The child writes here only when it could not become the program; a successful start closes it unwritten.
    int startFailure[2] = {-1, -1};
    if (output < 0 || input < 0 || pipe2(startFailure, O_CLOEXEC) != 0) {
        for (const int descriptor : {output, input}) {
            if (descriptor >= 0) {
                close(descriptor);
            }
        }
        throw std::runtime_error("cannot start " + program.string() + ": no log file or pipe");
    }
    mPid = ForkDyingWithTheTestProgram([&] { RunInChild(fileText, argv, envp, input, output, startFailure[1]); });
    // The parent's copy of the writing end must be closed before the read below: while it is open,
    // the pipe never reports its end, and a successful start would block here for good.
    close(startFailure[1]);
    close(output);
    close(input);
    int childError = 0;
    // Blocks until the child has settled its fate. A successful `execve` closes the pipe and the
    // read gives 0; a failed one sends an error number and the read gives more than 0.
    const bool failed = mPid < 0 || read(startFailure[0], &childError, sizeof(childError)) > 0;
    close(startFailure[0]);
    if (failed) {
        if (mPid > 0) {
            waitpid(mPid, nullptr, 0);
        }
        mExited = true;
        throw std::runtime_error("cannot start " + program.string());
    }
}

LoggedProgram::~LoggedProgram() {
    if (!mExited && mPid > 0) {
        // The negative number addresses the process group. The group exists by now, since the
        // constructor returns only after the child got past `setpgid` and became the program.
        kill(-mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
}

std::optional<double> LoggedProgram::MainThreadRunMs() const {
    if (const std::optional<ThreadTime> used = MainThreadTime()) {
        return used->ranMs;
    }
    return std::nullopt;
}

std::optional<ThreadTime> LoggedProgram::MainThreadTime() const {
    // On Linux the main thread's id equals the process id. Once the process is reaped the system
    // may give that number to another, so it is not asked about any more.
    return mExited ? std::nullopt : ThreadTimeOf(mPid, mPid);
}

double LoggedProgram::AliveMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStartedAt).count();
}

// Asks `arrived` before it looks at the clock or the process, so a condition that already holds
// counts even when the program has ended or the timeout is 0.
LoggedProgram::WaitEnd LoggedProgram::WaitUntil(const std::function<bool()>& arrived, int timeoutMs, int pollMs) {
    const auto start = std::chrono::steady_clock::now();
    const size_t linesAtStart = LinesWritten();
    const std::optional<double> runAtStart = MainThreadRunMs();
    mLastWaitRunMs.reset();
    while (!arrived()) {
        // A new line lifts the stall in the middle of a wait, which then has its full `timeoutMs`
        // again, still counted from its own start.
        if (mStalledAtLines && LinesWritten() > *mStalledAtLines) {
            mStalledAtLines.reset();
        }
        if (!Running()) {
            return WaitEnd::Ended;
        }
        const int bound = mStalledAtLines ? std::min(timeoutMs, mStalledWaitMs) : timeoutMs;
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(bound)) {
            const std::optional<double> runAtEnd = MainThreadRunMs();
            // Without a reading at both ends the share is unknown, and `stood` below is then true:
            // silence alone decides.
            mLastWaitRunMs = runAtStart && runAtEnd ? std::optional<double>(*runAtEnd - *runAtStart) : std::nullopt;
            // A quiet program that went on running is not stalled: the wait ran out, and the next gets its length.
            const bool stood = !mLastWaitRunMs || *mLastWaitRunMs < STALLED_RUN_SHARE * bound;
            // With the default bounds, a silent wait of 30000 ms in which the main thread ran 120
            // ms marks a stall, as 120 is below 1% of 30000, which is 300. The next such wait ends
            // after 5000 ms. A wait asked for less than 10000 ms sets no mark, but one set earlier
            // still makes it end as `Stalled`.
            if (timeoutMs >= mStallAfterMs && LinesWritten() == linesAtStart && stood) {
                mStalledAtLines = linesAtStart;
            }
            return mStalledAtLines ? WaitEnd::Stalled : WaitEnd::RanOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return WaitEnd::Arrived;
}

bool LoggedProgram::Stalled() {
    return mStalledAtLines && LinesWritten() == *mStalledAtLines && Running();
}

void LoggedProgram::setStallBounds(int stallAfterMs, int stalledWaitMs) {
    mStallAfterMs = stallAfterMs;
    mStalledWaitMs = stalledWaitMs;
}

bool LoggedProgram::WaitForLine(const std::string& wanted, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        readNewLines();
        for (size_t index = mWaitedUpTo; index < mLines.size(); ++index) {
            if (mLines[index].find(wanted) != std::string::npos) {
                // The next wait starts behind this line: after a match at index 2 it looks from 3
                // on, so two equal lines satisfy two waits, one each.
                mWaitedUpTo = index + 1;
                return true;
            }
        }
        if (!Running() || std::chrono::steady_clock::now() > deadline) {
            readNewLines();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_INTERVAL_MS));
    }
}

bool LoggedProgram::WaitForAnyLine(const std::string& wanted, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (CountLines(wanted) == 0) {
        if (!Running() || std::chrono::steady_clock::now() > deadline) {
            // Counts once more, as the program may have written the line between the last count
            // and its end.
            return CountLines(wanted) > 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_INTERVAL_MS));
    }
    return true;
}

void LoggedProgram::SkipWrittenLines() {
    readNewLines();
    mWaitedUpTo = mLines.size();
}

bool LoggedProgram::LookAfterLine(size_t first, const std::string& text) {
    readNewLines();
    for (size_t index = first; index < mLines.size(); ++index) {
        if (mLines[index].find(text) != std::string::npos) {
            // This may move the place backwards as well as forwards.
            mWaitedUpTo = index + 1;
            return true;
        }
    }
    return false;
}

std::optional<std::string> LoggedProgram::LastLine(const std::string& text) {
    readNewLines();
    for (auto line = mLines.rbegin(); line != mLines.rend(); ++line) {
        if (line->find(text) != std::string::npos) {
            return *line;
        }
    }
    return std::nullopt;
}

int LoggedProgram::CountLines(const std::string& text) {
    return CountLinesFrom(0, text);
}

int LoggedProgram::CountLinesFrom(size_t first, const std::string& text) {
    readNewLines();
    int count = 0;
    for (size_t index = first; index < mLines.size(); ++index) {
        // A line counts once, however often the text occurs in it.
        count += mLines[index].find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

size_t LoggedProgram::LinesWritten() {
    readNewLines();
    return mLines.size();
}

std::vector<std::string> LoggedProgram::Errors() {
    readNewLines();
    std::vector<std::string> errors;
    for (const std::string& line : mLines) {
        // The first two match by a level word between spaces; the other two match the headings
        // that the address and undefined behaviour sanitizers print.
        if (line.find(" error ") != std::string::npos || line.find(" critical ") != std::string::npos ||
            line.find("ERROR: ") != std::string::npos || line.find("runtime error:") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::string LoggedProgram::Tail(size_t count) {
    readNewLines();
    std::string text;
    // The comparison keeps the unsigned subtraction from wrapping: for 20 lines out of 30 it
    // starts at 10, for 20 out of 5 at 0.
    for (size_t index = mLines.size() > count ? mLines.size() - count : 0; index < mLines.size(); ++index) {
        text += mLines[index] + "\n";
    }
    return text;
}

std::string LoggedProgram::Text() {
    readNewLines();
    return Tail(mLines.size());
}

bool LoggedProgram::Running() {
    return !reap(WNOHANG);
}

void LoggedProgram::Signal(int signalNumber) {
    // Until it is reaped, even an ended program keeps its process id, so the signal cannot reach a
    // stranger. Afterwards nothing is sent.
    if (!mExited) {
        // The whole group: whatever the program started goes with it.
        kill(-mPid, signalNumber);
    }
}

// For a program that has already ended this sends nothing and returns the stored status. A program
// that dies of SIGTERM itself also gives -1, so that value does not tell which signal ended it.
int LoggedProgram::Stop(int timeoutMs) {
    Signal(SIGTERM);
    if (const std::optional<int> status = WaitForExit(timeoutMs)) {
        return *status;
    }
    Signal(SIGKILL);
    reap(0);
    return -1;
}

std::optional<int> LoggedProgram::WaitForExit(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_INTERVAL_MS));
    }
    return mExitStatus;
}

// Opens the log anew and reads from the byte where the last read stopped. An unfinished line waits
// in `mPending`, where no search sees it: "ab\ncd" yields the line "ab", and a later "e\n"
// completes "cde".
void LoggedProgram::readNewLines() {
    std::ifstream file(mLogFile, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(mReadOffset));
    std::string chunk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    mReadOffset += chunk.size();
    mPending += chunk;
    for (size_t end = mPending.find('\n'); end != std::string::npos; end = mPending.find('\n')) {
        mLines.push_back(mPending.substr(0, end));
        mPending.erase(0, end + 1);
    }
}

// Whether the program has ended; `options` 0 waits for it.
bool LoggedProgram::reap(int options) {
    if (mExited) {
        return true;
    }
    int status = 0;
    // With `WNOHANG` the call returns 0 at once while the program runs; with 0 it blocks until the
    // end.
    if (waitpid(mPid, &status, options) != mPid) {
        return false;
    }
    mExited = true;
    // A program ended by a signal has no exit code and is stored as -1.
    mExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

}  // namespace tl::test
