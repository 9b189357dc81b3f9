#include "BackendProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/ChildProcess.h"

extern char** environ;

namespace tl::test {
namespace {

constexpr int NOT_STARTED_STATUS = 127;

// In the forked child: only calls that are safe between fork and exec.
[[noreturn]] void RunInChild(const std::vector<char*>& argv, int output, int errorLog, int startFailure) {
    dup2(output, STDOUT_FILENO);
    if (errorLog >= 0) {
        dup2(errorLog, STDERR_FILENO);
    }
    execve(argv[0], argv.data(), environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(startFailure, &error, sizeof(error));
    _exit(NOT_STARTED_STATUS);
}

}  // namespace

BackendProcess::BackendProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorLog) {
    std::string program = ProgramPath().string();
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Appending: whatever else adds to the log while the program runs (a test's own lines) is not written over.
    const int log =
        errorLog.empty() ? -1 : open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    int pipeEnds[2] = {-1, -1};
    // The child writes here only when it could not become the program; a successful start closes it unwritten.
    int startFailure[2] = {-1, -1};
    if ((!errorLog.empty() && log < 0) || pipe2(pipeEnds, O_CLOEXEC) != 0 || pipe2(startFailure, O_CLOEXEC) != 0) {
        for (const int descriptor : {log, pipeEnds[0], pipeEnds[1]}) {
            if (descriptor >= 0) {
                close(descriptor);
            }
        }
        throw std::runtime_error("cannot start " + program + ": no log file or pipe");
    }
    // The program dies with the test program, so that a test ended by its watchdog or a crash leaves no backend
    // behind on its ports.
    mPid = ForkDyingWithTheTestProgram([&] { RunInChild(argv, pipeEnds[1], log, startFailure[1]); });
    for (const int descriptor : {pipeEnds[1], log, startFailure[1]}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    mOutput = pipeEnds[0];
    int childError = 0;
    const bool failed = mPid < 0 || read(startFailure[0], &childError, sizeof(childError)) > 0;
    close(startFailure[0]);
    if (failed) {
        if (mPid > 0) {
            waitpid(mPid, nullptr, 0);
        }
        mExited = true;
        close(mOutput);
        mOutput = -1;
        throw std::runtime_error("cannot start " + program);
    }
}

BackendProcess::~BackendProcess() {
    if (!mExited && mPid > 0) {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
    if (mOutput >= 0) {
        close(mOutput);
    }
}

std::filesystem::path BackendProcess::ProgramPath() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaloom-backend";
}

std::optional<std::string> BackendProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        size_t end = mPending.find('\n');
        if (end != std::string::npos) {
            std::string line = mPending.substr(0, end);
            mPending.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd waiting{mOutput, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char chunk[512];
        ssize_t count = read(mOutput, chunk, sizeof(chunk));
        if (count <= 0) {
            return std::nullopt;
        }
        mPending.append(chunk, static_cast<size_t>(count));
    }
}

std::string BackendProcess::ReadRest(int timeoutMs) {
    std::string rest;
    while (auto line = ReadLine(timeoutMs)) {
        rest += *line + "\n";
    }
    rest += mPending;
    mPending.clear();
    return rest;
}

void BackendProcess::Signal(int signalNumber) {
    kill(mPid, signalNumber);
}

std::optional<int> BackendProcess::WaitForExit(int timeoutMs) {
    constexpr auto pollDelay = std::chrono::milliseconds(10);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Asks at least once, so that a timeout of 0 tells whether the program has ended.
    do {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            mExited = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(pollDelay);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace tl::test
