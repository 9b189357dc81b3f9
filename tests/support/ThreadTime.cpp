/*
 * Reads a thread's running and waiting time from Linux's /proc, subtracts one reading from
 * another, and prints a summary. The scheduler's statistics are tried first, since they count in
 * nanoseconds and include the time queued. Where they cannot be read, clock ticks give the running
 * time alone, and the queued time stays empty through the later steps.
 */
#include "support/ThreadTime.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tl::test {
namespace {

constexpr double NS_A_MS = 1e6;
constexpr double MS_A_SECOND = 1000.0;

std::string TaskFile(pid_t process, pid_t thread, const char* name) {
    return "/proc/" + std::to_string(process) + "/task/" + std::to_string(thread) + "/" + name;
}

// The scheduler's own account: the nanoseconds run on a core, those spent ready in a run queue, the slices run.
std::optional<ThreadTime> FromSchedulerStatistics(pid_t process, pid_t thread) {
    std::ifstream file(TaskFile(process, thread, "schedstat"));
    unsigned long long ranNs = 0;
    unsigned long long queuedNs = 0;
    // Both numbers must parse, or the caller falls back to ticks. A reading of 2500000 ns becomes
    // 2.5 ms.
    if (!(file >> ranNs >> queuedNs)) {
        return std::nullopt;
    }
    return ThreadTime{static_cast<double>(ranNs) / NS_A_MS, static_cast<double>(queuedNs) / NS_A_MS};
}

// The clock ticks of user and system time: the 14th and 15th fields, which follow the name in brackets, which may
// hold spaces.
std::optional<ThreadTime> FromTicks(pid_t process, pid_t thread) {
    std::ifstream stat(TaskFile(process, thread, "stat"));
    std::string text;
    // The last closing bracket is sought because the name may hold brackets itself.
    if (!std::getline(stat, text) || text.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    // The text after the bracket starts at the 3rd field, so skipping 11 passes the 3rd to the
    // 13th and leaves the 14th next.
    constexpr int FIELDS_BEFORE_TIMES = 11;
    std::string skipped;
    for (int field = 0; field < FIELDS_BEFORE_TIMES && fields >> skipped; ++field) {
    }
    long long userTicks = 0;
    long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) {
        return std::nullopt;
    }
    // At 100 ticks a second, 250 ticks make 2500 ms.
    return ThreadTime{static_cast<double>(userTicks + systemTicks) * MS_A_SECOND /
                          static_cast<double>(sysconf(_SC_CLK_TCK)),
                      std::nullopt};
}

}  // namespace

std::optional<ThreadTime> ThreadTimeOf(pid_t process, pid_t thread) {
    if (process <= 0 || thread <= 0) {
        return std::nullopt;
    }
    if (std::optional<ThreadTime> scheduled = FromSchedulerStatistics(process, thread)) {
        return scheduled;
    }
    return FromTicks(process, thread);
}

ThreadTime TimeBetween(const ThreadTime& start, const ThreadTime& end) {
    ThreadTime between{end.ranMs - start.ranMs, std::nullopt};
    // If either reading lacks a queued time, the difference is left unknown rather than counted
    // from zero.
    if (start.queuedMs && end.queuedMs) {
        between.queuedMs = *end.queuedMs - *start.queuedMs;
    }
    return between;
}

void PrintMainThreadTime(const std::string& game, const std::optional<ThreadTime>& used, double aliveMs) {
    if (!used) {
        return;
    }
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(1);
    line << "[ cpu      ] " << game << "'s main thread ran " << used->ranMs / MS_A_SECOND << " s";
    if (used->queuedMs) {
        line << " and waited " << *used->queuedMs / MS_A_SECOND << " s for a core";
    }
    line << " of its " << aliveMs / MS_A_SECOND << " s\n";
    std::fputs(line.str().c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace tl::test
