#include "support/ChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace tl::test {

namespace {

constexpr int PARENT_GONE_STATUS = 127;
constexpr int NOT_BECOME_STATUS = 127;
constexpr std::chrono::milliseconds GONE_POLL{20};

// In a child just forked: has the kernel kill it when the thread that forked it ends. A child whose parent is already
// gone ends at once.
void DieWithTheTestProgram(pid_t testProgram) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died between the fork and the line above, which no signal would then tell.
    if (getppid() != testProgram) {
        _exit(PARENT_GONE_STATUS);
    }
}

/// A fork that a test's thread asks for, and what came of it.
struct ForkRequest {
    const std::function<void()>* inChild = nullptr;
    /// The asking thread's, which the child starts with as it would had that thread forked.
    sigset_t signalMask{};
    pid_t parent = 0;
    pid_t child = -1;
    bool done = false;
};

/// The thread that forks the test program's children. The kernel's death signal follows the thread that forked a
/// child, not its process: a child forked by a test's helper thread would die when that thread ends. This thread
/// lives as long as the test program.
class ForkingThread {
public:
    /// This process's. A child forked from a test program without exec (a stand-in for one) has none of its parent's
    /// threads, and starts its own.
    static ForkingThread& OfThisProcess() {
        static std::mutex creating;
        static ForkingThread* current = nullptr;
        static pid_t owner = 0;
        const std::lock_guard lock(creating);
        if (owner != getpid()) {
            // Never destroyed: the thread waits for requests until the program ends, also while statics go.
            current = new ForkingThread();
            owner = getpid();
        }
        return *current;
    }

    pid_t Fork(const std::function<void()>& inChild) {
        ForkRequest request;
        request.inChild = &inChild;
        request.parent = getpid();
        pthread_sigmask(SIG_BLOCK, nullptr, &request.signalMask);
        std::unique_lock lock(mMutex);
        mWaiting.push_back(&request);
        mChanged.notify_all();
        mChanged.wait(lock, [&request] { return request.done; });
        return request.child;
    }

private:
    ForkingThread() {
        std::thread([this] { Serve(); }).detach();
    }

    [[noreturn]] void Serve() {
        while (true) {
            std::unique_lock lock(mMutex);
            mChanged.wait(lock, [this] { return !mWaiting.empty(); });
            ForkRequest& request = *mWaiting.front();
            mWaiting.pop_front();
            lock.unlock();
            const pid_t child = fork();
            if (child == 0) {
                RunChild(request);
            }
            lock.lock();
            request.child = child;
            request.done = true;
            mChanged.notify_all();
        }
    }

    // In the child: only calls that are safe between fork and exec.
    [[noreturn]] static void RunChild(const ForkRequest& request) {
        pthread_sigmask(SIG_SETMASK, &request.signalMask, nullptr);
        DieWithTheTestProgram(request.parent);
        (*request.inChild)();
        _exit(NOT_BECOME_STATUS);
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<ForkRequest*> mWaiting;
};

}  // namespace

pid_t ForkDyingWithTheTestProgram(const std::function<void()>& inChild) {
    return ForkingThread::OfThisProcess().Fork(inChild);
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
