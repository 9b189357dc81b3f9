#pragma once

#include <cstdint>

namespace tl::test {

/// Heap allocations made so far by this test program, so that a test can show that a steady pass makes none.
/// A program that calls it gets the counting global operator new of the test support library.
int64_t CountedAllocations();

/// The heap allocations made so far by the calling thread alone: a frame's own, without those of the threads that
/// run beside it (the sound device's mixer among them).
int64_t CountedAllocationsOnThisThread();

/// The bytes that the calling thread's heap allocations have asked for so far, freed or not.
int64_t CountedBytesOnThisThread();

}  // namespace tl::test
