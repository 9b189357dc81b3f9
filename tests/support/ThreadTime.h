#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace tl::test {

/// How much of the machine a thread has had since it started, in milliseconds: how long it ran on a core, and how
/// long it stood ready to run while every core it may use was busy with others. The second is none where the system
/// keeps no scheduler statistics.
struct ThreadTime {
    double ranMs = 0;
    std::optional<double> queuedMs;
};

/// The thread `thread` of the process `process` (a process's main thread has its process's id); none when it has
/// ended or the system does not say.
std::optional<ThreadTime> ThreadTimeOf(pid_t process, pid_t thread);

/// What a thread had of the machine from `start` to `end`, two readings of its times.
ThreadTime TimeBetween(const ThreadTime& start, const ThreadTime& end);

/// Prints, once at the end of a game's life in a played test, how a game's main thread fared against the `aliveMs`
/// that the game lived: "[ cpu      ] Bob's game's main thread ran 35.4 s and waited 12.1 s for a core of its
/// 150.2 s". A main thread that waits long for a core is starved by the tests beside it: its frames, and whatever a
/// test waits for, come late.
void PrintMainThreadTime(const std::string& game, const std::optional<ThreadTime>& used, double aliveMs);

}  // namespace tl::test
