#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/gpu/GpuContext.h"

namespace tl::test {

class ProgramWorld;

/// What a scenario counts to show that the game leaves nothing behind: the live objects by class and the objects on
/// the GPU.
struct LiveCounts {
    std::map<std::string, int64_t> objects;
    GpuObjectCounts gpu;

    static LiveCounts Now(const ProgramWorld& world);
    std::string Describe() const;
    int64_t total() const;
};

/// Whether nothing that a measure counts is still on its way: no transfer runs, no resource loads, and no picture or
/// model waits or loads in the job runner's queues.
bool NothingInFlight();

/// The classes whose counts changed, with their change, largest first in the text.
std::string Changes(const LiveCounts& before, const LiveCounts& after);

}  // namespace tl::test
