// The allocator's large blocks, as the game sets it up.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>

#include "platform/MemoryAllocator.h"

namespace tl::test {
namespace {

constexpr size_t MB = 1024 * 1024;

// Left to itself, the allocator would grow its heap for the next large blocks once a larger one had been freed.
TEST(MemoryAllocatorTest, ALargeBlockHasAMappingOfItsOwnAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator holds the blocks";
#endif
    MemoryAllocator::KeepLargeBlocksApart();
    void* volatile larger = std::malloc(mallinfo2().fordblks + 16 * MB);
    ASSERT_NE(larger, nullptr);
    std::free(larger);
    // More than all the room that the heap holds free, so that it cannot come from there.
    const size_t size = mallinfo2().fordblks + MB;
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* volatile block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    const size_t mapped = mallinfo2().hblkhd - mappedBefore;
    std::free(block);
    EXPECT_GE(mapped, size);
}

}  // namespace
}  // namespace tl::test
