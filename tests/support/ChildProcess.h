#pragma once

#include <sys/types.h>

namespace tl::test {

/// In a child just forked from a test program, before it becomes another program: has the kernel kill it when the
/// thread that forked it ends, however the test program ends (a crash, its watchdog's exit, the runner's SIGKILL), so
/// that no backend or game outlives the test. A child whose parent is already gone ends at once. Only calls that
/// are safe between fork and exec.
void DieWithTheTestProgram(pid_t testProgram);

/// Whether a process is still alive: one that is gone or only waits to be reaped (a zombie) is not.
bool ProcessAlive(pid_t pid);

/// Whether the process is gone within `timeoutMs`.
bool ProcessGoneWithin(pid_t pid, int timeoutMs);

}  // namespace tl::test
