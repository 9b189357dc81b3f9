#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace tl::measure {

/// What holds a running process's resident memory, by mapping: the heap, the anonymous mappings (the allocator's
/// large blocks, and the software GL driver's textures and buffers), each library and each other file, read from
/// the kernel's map of the process (/proc/PID/smaps).
struct MemoryHolder {
    std::string name;
    double residentMb = 0;
    int mappings = 0;
};

class MemoryHolders final {
public:
    /// The holders of the process now, the largest first; none when its map cannot be read.
    static std::vector<MemoryHolder> Of(pid_t pid);
};

}  // namespace tl::measure
