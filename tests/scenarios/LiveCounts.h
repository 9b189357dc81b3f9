#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/gpu/GpuContext.h"

namespace tl::test {

class ProgramWorld;

/// What a scenario counts to show that the game leaves nothing behind: the live objects by class and the objects on
/// the GPU. Objects that a pool keeps for its next taker are left out: a shared pool holds the most that were ever
/// out of it at once, which may rise while one scene's listeners overlap the next's without anything being left.
struct LiveCounts {
    std::map<std::string, int64_t> objects;
    GpuObjectCounts gpu;
    /// The GPU's buffers, textures and programs by kind and label: whose a rise is.
    std::map<std::string, int64_t> gpuByLabel;
    /// The buffers of the 2D frame's batches, which the render support fills again every frame and keeps for reuse,
    /// as many and as large as the latest frames' drawing needed: a pool, left out of the compared buffers as pools
    /// of objects are.
    int32_t frameBatchBuffers = 0;

    /// The GPU's buffers outside the frame's batches: those that a scene left behind would be among them.
    int32_t buffersOutsideFrameBatches() const { return gpu.buffers - frameBatchBuffers; }

    static LiveCounts Now(const ProgramWorld& world);
    std::string Describe() const;
    int64_t total() const;
};

/// Puts every surface of the 3D scene's graph on the GPU, as a frame that culled nothing would. A scene builds a
/// surface's buffers when it first draws it, so what lives on the GPU otherwise depends on where the camera looked
/// since the scene came; after this it is the scene's own surfaces, whatever the view, and whatever else is left.
void UploadTheWholeScene();

/// Whether nothing that a measure counts is still on its way: no transfer runs, no resource loads, and no picture or
/// model waits or loads in the job runner's queues.
bool NothingInFlight();

/// The classes whose counts changed, with their change, largest first in the text; then the GPU's objects whose
/// counts changed, by label.
std::string Changes(const LiveCounts& before, const LiveCounts& after);

}  // namespace tl::test
