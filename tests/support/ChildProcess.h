#pragma once

#include <sys/types.h>

#include <functional>

namespace tl::test {

/// Forks a child of the test program that the kernel kills however the test program ends (a crash, its watchdog's
/// exit, the runner's SIGKILL), so that no backend or game outlives the test, and runs `inChild` in it, which becomes
/// another program or exits: only calls that are safe between fork and exec. Whichever thread asks, the fork is made
/// on one that lives as long as the test program, and the child starts with the asking thread's signal mask. The
/// child's pid, or -1 when none could be made.
pid_t ForkDyingWithTheTestProgram(const std::function<void()>& inChild);

/// Whether a process is still alive: one that is gone or only waits to be reaped (a zombie) is not.
bool ProcessAlive(pid_t pid);

/// Whether the process is gone within `timeoutMs`.
bool ProcessGoneWithin(pid_t pid, int timeoutMs);

}  // namespace tl::test
