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
    /// The part that the process wrote (for a file: its relocated data), which only the process holds; the rest of
    /// a file's pages are read from it, shared with every process that maps it, and given back under pressure.
    double writtenMb = 0;
    int mappings = 0;
};

/// The resident set of a process by kind of page, from the kernel's status of the process.
struct ResidentKinds {
    /// The heap, the anonymous mappings and the written pages of files.
    double anonymousMb = 0;
    /// Pages read from files: the libraries' code and constants, and files mapped to be read.
    double fileMb = 0;
    double sharedMemoryMb = 0;
};

class MemoryHolders final {
public:
    /// The holders of the process now, the largest first; none when its map cannot be read.
    static std::vector<MemoryHolder> Of(pid_t pid);
    /// The process's resident set now, by kind; all nought when its status cannot be read.
    static ResidentKinds KindsOf(pid_t pid);
};

}  // namespace tl::measure
