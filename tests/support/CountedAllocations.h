#pragma once

#include <cstdint>

namespace tl::test {

/// Heap allocations made so far by this test program, so that a test can show that a steady pass makes none.
/// A program that calls it gets the counting global operator new of the test support library.
int64_t CountedAllocations();

}  // namespace tl::test
