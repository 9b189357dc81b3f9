#pragma once

#include <optional>
#include <string>

namespace tl::test {

/// Every thread's stack of this program, taken from inside it: a signal asks each thread to walk its own stack, and
/// the frames are named by the modules' exported symbols, the test program's own by addr2line with their files and
/// lines. That costs a few megabytes, where a debugger that reads the whole game's symbols takes most of a gigabyte.
/// A frame that no symbol names shows its module and offset, for addr2line. The calling thread is left out; a thread
/// that blocks the signal, or is stuck where its walk cannot run, is listed as not answering.
std::optional<std::string> ThreadStacks();

/// Readies the walk (its signal's handler, and the unwinder loaded by a first walk), so that a later walk loads no
/// library from inside a signal handler. Idempotent.
void PrepareThreadStacks();

}  // namespace tl::test
