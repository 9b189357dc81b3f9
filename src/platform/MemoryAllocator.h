#pragma once

#include <cstddef>

namespace tl {

/// How the C library's allocator holds the game's memory.
class MemoryAllocator final {
public:
    /// Blocks of at least this many bytes get mappings of their own.
    static constexpr size_t LARGE_BLOCK_BYTES = 256 * 1024;

    /// A large block that the heap has no room for gets a mapping of its own instead of growing the heap, and goes
    /// back to the system when it is freed, so that the pictures, files and buffers that loading decodes and lets go
    /// leave no holes in the heap. Left to itself the allocator raises that limit to the largest block freed so far
    /// (up to 32 MB), and such blocks then grow the heap and stay in it once freed. Called once, first thing.
    static void KeepLargeBlocksApart();
};

}  // namespace tl
