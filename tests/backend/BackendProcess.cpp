#include "BackendProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tl::test {

BackendProcess::BackendProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorLog) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::string program = ProgramPath().string();
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (!errorLog.empty()) {
        // Appending: whatever else adds to the log while the program runs (a test's own lines) is not written over.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    }
    int failed = posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    mOutput = pipeEnds[0];
    if (failed != 0) {
        close(mOutput);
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
