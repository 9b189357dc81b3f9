#pragma once

#include <cstdint>

namespace tl::test {

/// Heap allocations made so far by this test program, so that a test can show that a steady pass makes none.
/// A program that uses it includes support/CountedAllocations.inl in exactly one of its files, which replaces
/// the global operator new.
int64_t CountedAllocations();

}  // namespace tl::test
