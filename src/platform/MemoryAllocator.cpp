#include "platform/MemoryAllocator.h"

#include <malloc.h>

#include "base/Log.h"

namespace tl {

void MemoryAllocator::KeepLargeBlocksApart() {
    // A fixed limit also keeps the allocator from moving it.
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK_BYTES)) != 1) {
        LogInfo("the allocator keeps its own limit for large blocks");
    }
}

}  // namespace tl
