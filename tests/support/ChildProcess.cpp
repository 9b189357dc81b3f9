#include "support/ChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace tl::test {

namespace {

constexpr int PARENT_GONE_STATUS = 127;
constexpr std::chrono::milliseconds GONE_POLL{20};

}  // namespace

void DieWithTheTestProgram(pid_t testProgram) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died between the fork and the line above, which no signal would then tell.
    if (getppid() != testProgram) {
        _exit(PARENT_GONE_STATUS);
    }
}

bool ProcessAlive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    const size_t state = line.rfind(')') + 2;
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

bool ProcessGoneWithin(pid_t pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ProcessAlive(pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(GONE_POLL);
    }
    return true;
}

}  // namespace tl::test
