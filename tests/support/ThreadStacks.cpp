#include "support/ThreadStacks.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

namespace tl::test {
namespace {

/// Frames shown a thread: the game's own calls lie within the first few of a stuck turn's.
constexpr int FRAMES_A_THREAD = 30;
/// The handler's own frame and the signal's return trampoline come first in a walk.
constexpr int HANDLER_FRAMES = 2;
constexpr std::chrono::milliseconds ANSWER_WAIT{500};
/// Beyond the real-time signals that the C library keeps for itself, and those that the game's libraries use.
constexpr int SIGNAL_ABOVE_RTMIN = 7;
constexpr pid_t NOBODY = 0;
constexpr pid_t CLAIMED = -1;

/// The one walk under way: the thread asked, and what it found.
struct Walk {
    std::atomic<pid_t> thread{NOBODY};
    void* frames[FRAMES_A_THREAD + HANDLER_FRAMES] = {};
    int count = 0;
    sem_t done;
};

Walk gWalk;
std::once_flag gPrepared;

int StackSignal() {
    return SIGRTMIN + SIGNAL_ABOVE_RTMIN;
}

pid_t OwnThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

/// Runs on the thread asked: walks its own stack into the walk, unless the asker has given up on it.
void WalkOwnStack(int) {
    const int savedErrno = errno;
    pid_t asked = OwnThreadId();
    if (gWalk.thread.compare_exchange_strong(asked, CLAIMED)) {
        gWalk.count = backtrace(gWalk.frames, FRAMES_A_THREAD + HANDLER_FRAMES);
        sem_post(&gWalk.done);
    }
    errno = savedErrno;
}

bool WaitForTheWalk() {
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(ANSWER_WAIT).count();
    until.tv_nsec += wait % 1000000000;
    until.tv_sec += wait / 1000000000 + until.tv_nsec / 1000000000;
    until.tv_nsec %= 1000000000;
    while (sem_timedwait(&gWalk.done, &until) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// The frames of one other thread, below its handler's; nothing when it did not answer.
std::optional<std::vector<void*>> FramesOf(pid_t thread) {
    gWalk.count = 0;
    gWalk.thread = thread;
    if (syscall(SYS_tgkill, getpid(), thread, StackSignal()) != 0) {
        gWalk.thread = NOBODY;
        return std::nullopt;
    }
    bool walked = WaitForTheWalk();
    pid_t stillAsked = thread;
    if (!walked && !gWalk.thread.compare_exchange_strong(stillAsked, NOBODY)) {
        // It began its walk just as the wait ran out.
        walked = WaitForTheWalk();
    }
    gWalk.thread = NOBODY;
    if (!walked) {
        return std::nullopt;
    }
    std::vector<void*> frames;
    for (int index = HANDLER_FRAMES; index < gWalk.count; ++index) {
        frames.push_back(gWalk.frames[index]);
    }
    return frames;
}

std::string ThreadName(pid_t thread) {
    std::ifstream comm("/proc/self/task/" + std::to_string(thread) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::vector<pid_t> OtherThreads() {
    std::vector<pid_t> threads;
    const pid_t own = OwnThreadId();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        const pid_t thread = static_cast<pid_t>(std::atol(entry.path().filename().c_str()));
        if (thread > 0 && thread != own) {
            threads.push_back(thread);
        }
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 ? demangled.get() : name;
}

/// Where the test program itself is loaded: the module that holds this file's code.
const void* ProgramBase() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&WalkOwnStack), &info);
    return info.dli_fbase;
}

/// A frame as it is shown: its function, and where its module holds it.
struct NamedFrame {
    std::string function;
    std::string place;
};

/// The next line that the program wrote, without its end; empty at the end of its output.
std::string LineOf(FILE* output) {
    std::string line;
    for (int letter = std::fgetc(output); letter != EOF && letter != '\n'; letter = std::fgetc(output)) {
        line.push_back(static_cast<char>(letter));
    }
    return line;
}

/// The test program's own frames by addr2line, which reads the symbols and lines of the test program alone: by offset,
/// the function and its file and line.
std::map<uintptr_t, NamedFrame> ProgramFrames(const std::vector<uintptr_t>& offsets) {
    std::map<uintptr_t, NamedFrame> named;
    if (offsets.empty()) {
        return named;
    }
    std::ostringstream command;
    command << "addr2line -f -C -e " << std::filesystem::read_symlink("/proc/self/exe").string();
    for (const uintptr_t offset : offsets) {
        command << " 0x" << std::hex << offset;
    }
    command << " 2>/dev/null";
    FILE* symbolizer = popen(command.str().c_str(), "r");
    if (!symbolizer) {
        return named;
    }
    for (const uintptr_t offset : offsets) {
        NamedFrame frame;
        frame.function = LineOf(symbolizer);
        frame.place = LineOf(symbolizer);
        named[offset] = frame;
    }
    pclose(symbolizer);
    return named;
}

/// A return address points past its call: the call's own line is one byte before. The interrupted frame, the first,
/// is where the thread stood.
uintptr_t CallSite(void* frame, size_t depth) {
    return reinterpret_cast<uintptr_t>(frame) - (depth == 0 ? 0 : 1);
}

struct ThreadFrames {
    pid_t thread;
    std::optional<std::vector<void*>> frames;
};

std::string Describe(const std::vector<ThreadFrames>& threads) {
    const void* programBase = ProgramBase();
    std::vector<uintptr_t> programOffsets;
    for (const ThreadFrames& thread : threads) {
        for (size_t depth = 0; thread.frames && depth < thread.frames->size(); ++depth) {
            Dl_info info{};
            if (dladdr((*thread.frames)[depth], &info) && info.dli_fbase == programBase) {
                programOffsets.push_back(CallSite((*thread.frames)[depth], depth) -
                                         reinterpret_cast<uintptr_t>(programBase));
            }
        }
    }
    const std::map<uintptr_t, NamedFrame> programFrames = ProgramFrames(programOffsets);
    std::ostringstream text;
    for (const ThreadFrames& thread : threads) {
        text << "Thread " << thread.thread << " \"" << ThreadName(thread.thread) << "\":\n";
        if (!thread.frames) {
            text << "#  (did not answer)\n";
            continue;
        }
        for (size_t depth = 0; depth < thread.frames->size(); ++depth) {
            const uintptr_t address = CallSite((*thread.frames)[depth], depth);
            Dl_info info{};
            const bool known = dladdr(reinterpret_cast<void*>(address), &info) != 0;
            const uintptr_t base = known ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
            const std::string module = known && info.dli_fname ? std::filesystem::path(info.dli_fname).filename() : "?";
            text << "#" << depth << "  ";
            const auto own = programFrames.find(address - base);
            if (known && info.dli_fbase == programBase && own != programFrames.end() && own->second.function != "??") {
                text << own->second.function;
                // A frame of a library built without lines, linked into the test program, has no place of its own.
                text << (own->second.place.ends_with(":?") ? " in " + module : " at " + own->second.place);
            } else if (known && info.dli_sname) {
                text << Demangled(info.dli_sname) << " in " << module;
            } else {
                text << "?? in " << module << " +0x" << std::hex << (address - base) << std::dec;
            }
            text << "\n";
        }
    }
    return text.str();
}

}  // namespace

void PrepareThreadStacks() {
    std::call_once(gPrepared, [] {
        sem_init(&gWalk.done, 0, 0);
        struct sigaction action {};
        action.sa_handler = WalkOwnStack;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(StackSignal(), &action, nullptr);
        void* warmUp[1];
        backtrace(warmUp, 1);
    });
}

std::optional<std::string> ThreadStacks() {
    PrepareThreadStacks();
    std::vector<ThreadFrames> threads;
    bool anyAnswered = false;
    for (const pid_t thread : OtherThreads()) {
        threads.push_back({thread, FramesOf(thread)});
        anyAnswered = anyAnswered || threads.back().frames.has_value();
    }
    if (!anyAnswered) {
        return std::nullopt;
    }
    return Describe(threads);
}

}  // namespace tl::test
